/*
 * Shows the talk and hands each new message to the function given to Show, which stores it. The
 * sheet keeps its own copy of the lines, so a sent message appears without reading the file again.
 */
#include "desktop/support_sheet.h"

#include <utility>

#include <fmt/format.h>

#include "base/text.h"
#include "engine/draw/label.h"
#include "engine/input/input.h"
#include "engine/scene/node.h"
#include "engine/ui/button.h"
#include "engine/ui/text_field.h"

namespace ladle::desktop {

void SupportSheet::Bind() {
  Keep(Find<engine::Button>("btSend").onClick.Connect([this] { Send(); }));
  Keep(Find<engine::Button>("btClose").onClick.Connect([this] { Close(); }));
  Keep(Find<engine::Button>("ImgShieldBg").onClick.Connect([this] { Close(); }));
  // Typing over, the keyboard comes back here.
  Keep(Find<engine::TextField>("ifMessage").onEndEdit.Connect([this](const std::string&) {
    // Only if nobody holds the keyboard by now; a target that has taken it keeps it.
    if (!engine::Input().Focused()) HoldKeyboard();
  }));
}

void SupportSheet::Show(const std::vector<std::string>& talk, std::function<void(const std::string&)> send) {
  talk_ = talk;
  send_ = std::move(send);
  Find<engine::Label>("tTalk").SetText(fmt::format("{}", fmt::join(talk_, "\n\n")));
  HoldKeyboard();
}

void SupportSheet::Send() {
  auto& field = Find<engine::TextField>("ifMessage");
  const std::string message(base::Trim(field.Text()));
  // A message of blanks only is not sent, and the field keeps its text.
  if (message.empty() || !send_) return;
  send_(message);
  field.SetText("");
  talk_.push_back(message);
  Find<engine::Label>("tTalk").SetText(fmt::format("{}", fmt::join(talk_, "\n\n")));
}

}  // namespace ladle::desktop
