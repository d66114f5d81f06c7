/*
 * Finds each widget by its path anew at every call, so none is cached here; a click's connection
 * is handed to Keep, which holds it for the component.
 */
#include "shell/windows/view.h"

#include <utility>

#include "engine/draw/image.h"
#include "engine/draw/label.h"
#include "engine/ui/button.h"

namespace ladle::shell {

void View::OnClick(std::string_view button, std::function<void()> handler) {
  Keep(Find<engine::Button>(button).onClick.Connect(std::move(handler)));
}

void View::SetText(std::string_view label, std::string_view text) const {
  Find<engine::Label>(label).SetText(text);
}

void View::SetSprite(std::string_view image, std::string_view sprite) const {
  Find<engine::Image>(image).SetSprite(sprite);
}

}  // namespace ladle::shell
