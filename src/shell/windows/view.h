// A component that runs a piece of UI, with short ways to wire the widgets of its template.
#pragma once

#include <functional>
#include <string_view>

#include "engine/scene/node.h"

namespace ladle::shell {

class View : public engine::Component {
 protected:
  // `button` is a path, as for Find.
  void OnClick(std::string_view button, std::function<void()> handler);

  template <class Self>
  void OnClick(std::string_view button, void (Self::*handler)()) {
    OnClick(button, [this, handler] { (static_cast<Self*>(this)->*handler)(); });
  }

  void SetText(std::string_view label, std::string_view text) const;
  void SetSprite(std::string_view image, std::string_view sprite) const;
  void SetShown(std::string_view node, bool shown) const { Find(node).SetActive(shown); }
};

}  // namespace ladle::shell
