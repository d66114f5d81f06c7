/*
 * Edits UTF-8 text through byte offsets. Keys and typed text go through Edit, which raises
 * onChanged if the text differs; SetText goes straight to Replace and raises nothing. Both end in
 * MoveCaret and then Show, which redraws everything from the fields. Text still being composed is
 * kept apart and only spliced into the label.
 */
#include "engine/ui/text_field.h"

#include <algorithm>

#include "engine/input/input.h"
#include "engine/view/view_state.h"

namespace ladle::engine {
namespace {

// Continuation bytes have the top bits 10: in C3 A9, one character, only C3 passes.
bool StartsCharacter(char byte) { return (byte & 0xC0) != 0x80; }

std::size_t CharacterBefore(std::string_view text, std::size_t byte) {
  while (byte > 0 && !StartsCharacter(text[--byte])) continue;
  return byte;
}

// Size is tested again after the step, so the end is never read past; at the end the offset stays
// put.
std::size_t CharacterAfter(std::string_view text, std::size_t byte) {
  while (byte < text.size() && ++byte < text.size() && !StartsCharacter(text[byte])) continue;
  return byte;
}

}  // namespace

void TextField::Load(const Attributes& attributes) {
  Button::Load(attributes);
  limit_ = attributes.Int("limit");
  digitsOnly_ = attributes.Bool("digits");
}

void TextField::CopyFrom(const Component& original, const CloneMap& clones) {
  Button::CopyFrom(original, clones);
  text_ = static_cast<const TextField&>(original).text_;
}

void TextField::Bind() {
  label_ = Find<Label>("text");
  label_->SetLiteral(true);
  caretNode_ = label_->Find("caret");
  Show();
}

// Copied first because the view may be of text_ itself, which Replace erases before inserting.
void TextField::SetText(std::string_view text) { Replace(0, text_.size(), std::string(text)); }

bool TextField::IsEditing() const { return Input().Focused() == this; }

void TextField::BeginEditing() {
  Input().Focus(this);
  Show();
}

void TextField::OnPointerDown(const PointerEvent& event) {
  Button::OnPointerDown(event);
  if (!IsInteractable()) return;
  Input().Focus(this);
  composition_.clear();
  // Takes any composition out of the label, so that ByteAt counts in bytes of text_ alone.
  label_->SetText(text_);
  MoveCaret(text_.empty() ? 0 : label_->ByteAt(ToScreen(label_->GetNode()).Inverse().Apply(event.position)));
}

void TextField::OnKey(Key key) {
  // While an input method composes, the keys are its own.
  if (!composition_.empty()) return;
  TextEntry& entry = Input().GetTextEntry();
  switch (key) {
    case Key::Escape:
    case Key::Enter:
      // Escape keeps the edits just as Enter does.
      return Input().Focus(nullptr);
    case Key::Backspace:
      // At the start both offsets are 0 and nothing goes. With everything selected, Edit ignores
      // the range and clears the text.
      return Edit(CharacterBefore(text_, caret_), caret_);
    case Key::Delete:
      return Edit(caret_, CharacterAfter(text_, caret_));
    case Key::Left:
      return MoveCaret(CharacterBefore(text_, caret_));
    case Key::Right:
      return MoveCaret(CharacterAfter(text_, caret_));
    case Key::Home:
      return MoveCaret(0);
    case Key::End:
      return MoveCaret(text_.size());
    case Key::Copy:
      return entry.SetClipboard(text_);
    case Key::Paste:
      return OnText(entry.Clipboard());
    case Key::Cut:
      entry.SetClipboard(text_);
      return Edit(0, text_.size());
    case Key::SelectAll:
      allSelected_ = !text_.empty();
      return Show();
  }
}

void TextField::OnText(std::string_view text) { Edit(caret_, caret_, text); }

void TextField::OnComposition(std::string_view text) {
  composition_ = text;
  Show();
}

void TextField::OnFocusLost() {
  composition_.clear();
  MoveCaret(text_.size());
  onEndEdit.Raise(std::string(text_));
}

void TextField::OnDisable() {
  if (IsEditing()) Input().Focus(nullptr);
}

void TextField::Edit(std::size_t begin, std::size_t end, std::string_view text) {
  const std::string before = text_;
  allSelected_ ? Replace(0, text_.size(), text) : Replace(begin, end, text);
  // Compared by content, so input that was wholly filtered out raises nothing. Listeners get a
  // copy, which stays intact if one of them sets the text.
  if (text_ != before) onChanged.Raise(std::string(text_));
}

void TextField::Replace(std::size_t begin, std::size_t end, std::string_view text) {
  text_.erase(begin, end - begin);
  // Counted after the erasure, so replaced characters make room under the limit.
  auto length = std::ranges::count_if(text_, StartsCharacter);
  for (const char byte : text) {
    // Without the cast, bytes above 127 would be negative where char is signed, and be dropped as
    // control characters.
    if (static_cast<unsigned char>(byte) < ' ') continue;
    if (digitsOnly_ && (byte < '0' || byte > '9')) continue;
    // Only a first byte can end the loop, so no character is cut in half. A limit of 0 means none.
    if (StartsCharacter(byte) && ++length > limit_ && limit_ > 0) break;
    text_.insert(begin++, 1, byte);
  }
  composition_.clear();
  MoveCaret(begin);
}

void TextField::MoveCaret(std::size_t byte) {
  caret_ = std::min(byte, text_.size());
  allSelected_ = false;
  Show();
}

void TextField::Show() {
  label_->SetText(std::string(text_).insert(caret_, composition_));
  if (Node* placeholder = GetNode().TryFind("placeholder")) placeholder->SetActive(label_->Text().empty());
  // Ends the previous blink before another starts, so two never run at once and the caret shows
  // steadily after each edit.
  StopAllRoutines();
  caretNode_->SetActive(IsEditing());
  if (Node* focus = GetNode().TryFind("focus")) focus->SetActive(IsEditing());
  if (!IsEditing()) return;

  // With everything selected the caret widens into a veil over the text.
  Rect area = label_->CaretRect(allSelected_ ? text_.size() : caret_ + composition_.size());
  // Stretches the caret's rectangle at the end of the text back to the start.
  if (allSelected_) area = area.Including(label_->CaretRect(0).min);
  caretNode_->SetSize(area.Size());
  caretNode_->SetLocalPosition(area.Center());
  if (auto* look = caretNode_->Get<Graphic>()) look->SetAlpha(allSelected_ ? 0.25f : 1);
  if (!allSelected_) StartRoutine(Blink());
}

Routine TextField::Blink() {
  while (true) {
    co_await RealSeconds(0.5f);
    caretNode_->SetActive(!caretNode_->IsActive());
  }
}

}  // namespace ladle::engine
