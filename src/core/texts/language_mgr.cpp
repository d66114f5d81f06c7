/*
 * Serves the game's texts from one language asset held in a service, beside the signal that tells
 * texts to read themselves again. Each lookup passes through one accessor, which loads the asset
 * when it is absent, so dropping the asset makes the next lookup read the file afresh. Reloading
 * raises no signal, and raising the signal reloads nothing.
 */
#include "core/texts/language_mgr.h"

#include <optional>

#include "core/data/data_mgr.h"
#include "core/texts/language_object.h"
#include "engine/runtime/assets.h"
#include "engine/runtime/service.h"

namespace ladle::core {
namespace {

struct LanguageState {
  std::optional<LanguageObject> asset;
  base::Signal<> refresh;
};

const std::optional<LanguageObject>& LanguageAsset() {
  auto& asset = engine::Service<LanguageState>().asset;
  if (!asset) {
    // A file that cannot be read leaves the optional empty: GetText then gives the red error text,
    // HasKey gives false, and the next lookup tries again.
    if (const auto json = engine::Assets().Read("GameAsset/LanguageAsset.json")) asset.emplace(*json);
  }
  return asset;
}

}  // namespace

std::string LanguageMgr::GetText(std::string_view key) { return GetText(DataMgr::gameLanguage(), key); }

std::string LanguageMgr::GetText(GameLanguage language, std::string_view key) {
  const auto& asset = LanguageAsset();
  return asset ? asset->GetTxt(key, language) : "<color=#FF0000>LanguageTxt Null!!!</color>";
}

bool LanguageMgr::HasKey(std::string_view key) {
  const auto& asset = LanguageAsset();
  return asset && asset->HasKey(key);
}

base::Signal<>& LanguageMgr::refreshLanguage() { return engine::Service<LanguageState>().refresh; }

void LanguageMgr::Refresh() { refreshLanguage().Raise(); }

void LanguageMgr::ReloadLanguageData() { engine::Service<LanguageState>().asset.reset(); }

}  // namespace ladle::core
