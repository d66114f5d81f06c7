/*
 * Opens a legal page by raising urlRequested, and tells the player by a toast if urlFailed
 * answers. The settings hold either a URL or the path of an asset, which is turned into a file
 * URL. The UnopenedPages service remembers the last page asked for, so that a failure can be
 * matched with it.
 */
#include "shell/startup/legal_pages.h"

#include <cctype>
#include <filesystem>
#include <string>
#include <string_view>

#include <fmt/format.h>

#include "base/signal.h"
#include "core/settings/game_setting.h"
#include "engine/runtime/app_events.h"
#include "engine/runtime/assets.h"
#include "engine/runtime/service.h"
#include "shell/feedback/tips_mgr.h"
#include "shell/texts/text.h"

namespace ladle::shell {
namespace {

std::string FileUrl(const std::filesystem::path& file) {
  constexpr std::string_view kPlainMarks = "/-_.~";
  std::string url = "file://";
  for (const unsigned char c : std::filesystem::absolute(file).lexically_normal().string()) {
    const bool isPlain = std::isalnum(c) || kPlainMarks.find(static_cast<char>(c)) != kPlainMarks.npos;
    url += isPlain ? std::string(1, static_cast<char>(c)) : fmt::format("%{:02X}", c);
  }
  return url;
}

// Tells the player where to find a page that nothing could show: the file itself, for one of our own.
struct UnopenedPages {
  std::string url;
  std::string place;
  // Declared last, so that url and place exist before the handler can run.
  base::Subscription failures = engine::Events().urlFailed.Connect([this](const std::string& failed) {
    TipsMgr::CreateTips(Text("k_pageNotOpened", failed == url ? place : failed));
  });
};

}  // namespace

void OpenLegalPage(LegalPage page) {
  const core::GameSetting& settings = core::Settings();
  const std::string& address = page == LegalPage::Privacy ? settings.privacyPage : settings.termsPage;
  const bool isUrl = address.find("://") != address.npos;
  UnopenedPages& pages = engine::Service<UnopenedPages>();
  pages.place = isUrl ? address : engine::Assets().PathOf(address);
  pages.url = isUrl ? address : FileUrl(engine::Assets().PathOf(address));
  // Comes last, as the handler needs both fields even if the failure is reported during this call.
  engine::Events().urlRequested.Raise(pages.url);
}

}  // namespace ladle::shell
