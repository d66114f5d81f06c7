// A button that is on or off, and the group in which only one is on.
#pragma once

#include "base/signal.h"
#include "engine/ui/button.h"

namespace ladle::engine {

// Of the toggles below it, but for those of a nearer group, at most one is on, and a click cannot turn that
// one off.
class ToggleGroup : public Component {};

// Shows its descendant "on" or "off", where it has them. Attribute: on.
class Toggle : public Button {
 public:
  base::Signal<bool> onChanged;

  bool IsOn() const { return on_; }

  // In a group, the one that was on hears of it first.
  void SetOn(bool on) { Set(on, true); }
  void SetOnSilently(bool on) { Set(on, false); }

  void OnPointerClick(const PointerEvent& event) override;

 protected:
  void Load(const Attributes& attributes) override;
  void CopyFrom(const Component& original, const CloneMap& clones) override;
  void Bind() override { ShowState(); }

 private:
  void Set(bool on, bool notify);
  void ShowState() const;

  bool on_ = false;
};

}  // namespace ladle::engine
