// A member of the club: their name, worn items, role, city and season's gift, with leaving for the player's
// own row and removing for the president's view of another's.
#pragma once

#include <optional>

#include "clubs/my_club_info.h"
#include "core/staff/bean_helper.h"
#include "shell/windows/view.h"

namespace ladle::clubs {

class ViewMemberInfoCtr : public shell::View {
 public:
  void ShowWindow(const MyPlayerInfo& member);
  void CloseWindow();

 protected:
  void Bind() override;

 private:
  // Hat, clothing, hand, second hand, ring, necklace; null past them.
  const std::optional<core::EquipAttr>* ItemIn(int slot) const;
  void ClickEquip(int slot) const;

  MyPlayerInfo member_;
  core::BeanHelper beanMember_;
};

}  // namespace ladle::clubs
