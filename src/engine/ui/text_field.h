// One line of text that the player can edit.
#pragma once

#include <string>
#include <string_view>

#include "base/signal.h"
#include "engine/draw/label.h"
#include "engine/ui/button.h"

namespace ladle::engine {

// It shows its text, literally, in the descendant label "text", which holds a node "caret"; a
// descendant "placeholder", if it has one, while it is empty; and one named "focus", if it has one, while it
// is being edited. Attributes: limit, in characters; digits, true for a field that takes the digits 0 to 9
// alone.
class TextField : public Button, public KeyTarget {
 public:
  base::Signal<const std::string&> onChanged;  // by the player
  base::Signal<const std::string&> onEndEdit;

  const std::string& Text() const { return text_; }
  void SetText(std::string_view text);

  bool IsEditing() const;
  void BeginEditing();

  void OnPointerDown(const PointerEvent& event) override;
  void OnKey(Key key) override;
  void OnText(std::string_view text) override;
  void OnComposition(std::string_view text) override;
  void OnFocusLost() override;

 protected:
  void Load(const Attributes& attributes) override;
  void CopyFrom(const Component& original, const CloneMap& clones) override;
  void Bind() override;
  void OnDisable() override;

 private:
  // The bytes from `begin` to `end` give way to as much of `text` as the limit allows.
  void Replace(std::size_t begin, std::size_t end, std::string_view text);
  void Edit(std::size_t begin, std::size_t end, std::string_view text = {});
  void MoveCaret(std::size_t byte);
  void Show();
  Routine Blink();

  std::string text_;
  std::string composition_;
  std::size_t caret_ = 0;
  bool allSelected_ = false;
  int limit_ = 0;
  bool digitsOnly_ = false;
  Handle<Label> label_;
  Handle<Node> caretNode_;
};

}  // namespace ladle::engine
