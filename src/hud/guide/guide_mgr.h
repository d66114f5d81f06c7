// The tutorial's overlay, which dims the screen and lets taps through to one button only. The tutorial's
// flags are in core/guide/guide_flags.h.
#pragma once

#include "engine/scene/component.h"
#include "engine/scene/singleton.h"

namespace ladle::hud {

class GuideMgr : public engine::Component, public engine::Singleton<GuideMgr> {
 public:
  static bool IsShowGuide();
  // The button that the overlay leaves open, while it shows.
  static const engine::Node* Highlighted();

  // Each shows the overlay at the button while its step is pending, and hides it only from that button.
  // Upgrades are taught in the first restaurant alone: elsewhere, asking marks the step as done.
  void ShowGuideUpgradeTask(bool isShow, engine::Node& button);
  void ShowGuideEquipBox(bool isShow, engine::Node& button);

 protected:
  void Bind() override;
  void OnStart() override;
  void LateUpdate() override;

 private:
  void Highlight(bool isShow, engine::Node& button);

  engine::Node* viewUpgradeTask_ = nullptr;
  engine::Node* transUpgradeTaskRegion_ = nullptr;
  engine::Handle<engine::Node> button_;
};

}  // namespace ladle::hud
