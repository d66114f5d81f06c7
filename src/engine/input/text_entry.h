// The system's side of typing: clipboard and input methods.
#pragma once

#include <string>
#include <utility>

#include "engine/math/rect.h"

namespace ladle::engine {

// As it stands it keeps a clipboard to itself, which serves where there is no window.
class TextEntry {
 public:
  virtual ~TextEntry() = default;

  // Typing goes to a field at this place in screen space, until End.
  virtual void Begin(const Rect& /*field*/) {}
  virtual void End() {}

  virtual std::string Clipboard() const { return clipboard_; }
  virtual void SetClipboard(const std::string& text) { clipboard_ = text; }

 private:
  std::string clipboard_;
};

}  // namespace ladle::engine
