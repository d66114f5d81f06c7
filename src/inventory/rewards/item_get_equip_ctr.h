// The card of one item that a box or a reward brings: a wearable, blueprint, egg, pet, pet food or oxygen.
// Windows copy it from a hidden template, set it up and reveal it.
#pragma once

#include <functional>
#include <string>

#include "core/settings/setting_rows.h"
#include "shell/windows/view.h"

namespace ladle::inventory {

class ItemGetEquipCtr : public shell::View {
 public:
  using Callback = std::function<void()>;

  // Each set-up leaves the card invisible, at scale 0, ready to be revealed.
  void SetData(const std::string& equipIcon, const core::EquipQualitySprites& res, bool isBlueprint);
  void SetDataForEgg(const std::string& equipIcon, const core::EquipQualitySprites& res);
  void SetLv(int lv);
  void SetDataPetFood(const std::string& equipIcon, int val, const core::EquipQualitySprites& res);
  void SetDataOxygen(int val, const core::EquipQualitySprites& res);
  // The extra key that an adventure's win may bring.
  void SetDataForAdventureKey(const std::string& keyIcon, const core::EquipQualitySprites& res);

  // Where `Show` moves the card to, in its parent's space.
  void SetEndPos(engine::Vec2 position) { endPos_ = position; }

  // Pops the card up as it moves to its end position; the callback runs when it has faded in.
  void Show(Callback callback = {});
  // Pops it up where it stands, with a sound.
  void Show2(Callback callback = {});
  // Pops it up again in a layout.
  void Showing();
  void FadeOut(Callback callback = {});

 protected:
  void Bind() override;

 private:
  void Hide();
  void SetBacks(const core::EquipQualitySprites& res, const std::string& equipIcon);
  void SetQualityText(const std::string& key);

  engine::Vec2 endPos_;
};

}  // namespace ladle::inventory
