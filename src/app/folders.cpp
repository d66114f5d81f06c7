#include "app/folders.h"

#include <array>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>

namespace ladle::app {
namespace {

namespace fs = std::filesystem;

// The build names every template here, one a line, as the game has no other way to tell that one is missing.
constexpr char kTemplateList[] = "templates.list";

// One file of each kind that the content build makes or links, so that a folder which was copied in part
// is named at the start, not met as an empty screen or a missing table later on.
constexpr std::array kSampleAssets{
    "art/icons/app.svg",
    "audio/rendered.json",
    "Datas/City/City.json.gz",
    "GameAsset/LanguageAsset.json",
    "packs/installpack",
    "pages/terms.html",
    "particles/puff.xml",
    "rigs/person.xml",
    "templates/screens/loading_hud_scene.xml",
    kTemplateList,
};

void CheckComplete(const fs::path& folder) {
  const auto refuse = [&folder](const std::string& file) {
    throw std::runtime_error("the game's assets in " + folder.string() + " are incomplete: " + file +
                             " is missing");
  };
  for (const char* sample : kSampleAssets) {
    if (!fs::exists(folder / sample)) refuse(sample);
  }
  std::ifstream templates(folder / kTemplateList);
  for (std::string file; std::getline(templates, file);) {
    if (!file.empty() && !fs::exists(folder / file)) refuse(file);
  }
}

std::string XdgFolder(const char* variable, const char* belowHome) {
  constexpr char kName[] = "little-ladle";
  // A relative path in these variables is to be ignored.
  if (const char* base = std::getenv(variable); base && *base == '/') return fs::path(base) / kName;
  if (const char* home = std::getenv("HOME"); home && *home) return fs::path(home) / belowHome / kName;
  throw std::runtime_error("there is no home folder to save in; name a folder with --data");
}

}  // namespace

std::string FindAssetFolder() {
  const fs::path programFolder = fs::read_symlink("/proc/self/exe").parent_path();
  const fs::path installed = (programFolder / LADLE_INSTALLED_ASSETS).lexically_normal();
  const fs::path built = programFolder.parent_path() / "assets";
  for (const fs::path& folder : {built, installed}) {
    if (!fs::exists(folder / "art/palette.json")) continue;
    CheckComplete(folder);
    return folder;
  }
  throw std::runtime_error("the game's assets are in neither " + built.string() + " nor " +
                           installed.string());
}

std::string DefaultDataFolder() { return XdgFolder("XDG_DATA_HOME", ".local/share"); }
std::string DefaultLogFolder() { return XdgFolder("XDG_STATE_HOME", ".local/state"); }
std::string DefaultCacheFolder() { return XdgFolder("XDG_CACHE_HOME", ".cache"); }

}  // namespace ladle::app
