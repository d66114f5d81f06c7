// The home scene: the room, the bar of furniture groups, the bar of a group's variants with their prices,
// the counters of tickets and gems, and the way back to the restaurant.
#pragma once

#include <vector>

#include "progression/home/adorns.h"
#include "shell/windows/view.h"

namespace ladle::progression {

class HomeMgr;

// A group's button in the bar. Attribute: type, the group.
class SelectAdornTypeCtr : public shell::View {
 public:
  int type() const { return type_; }
  void SelectAdornType(int sType);

 protected:
  void Load(const engine::Attributes& attributes) override { type_ = attributes.Int("type"); }

 private:
  void OnSelect();
  void DisSelect();

  int type_ = 0;
  bool isSelect_ = false;
};

// A variant's slot in the selection bar. Attribute: id.
class ItemSelectAdornCtr : public shell::View {
 public:
  void SetData(AdornMgr& adornMgr);
  void UpdateHud();
  void Click_Select();

 protected:
  void Load(const engine::Attributes& attributes) override { id_ = attributes.Int("id"); }
  void Bind() override;

 private:
  void Click_Buy();
  void CreatEff() const;

  int id_ = 0;
  engine::Handle<AdornMgr> adornMgr_;
};

class HomeMgr : public shell::View {
 public:
  void SelectAdornType(int type);
  void RefreshItemSelectAdornCtrs();
  // The offer of furniture tickets: by itself at most once a run, or when the player is short of them.
  void AutoShowFurTicketPack(bool isAuto);
  // A puff of smoke at a piece just bought.
  void CreatEffYan(engine::Vec2 position);

 protected:
  void OnCreate() override;
  void Bind() override;
  void OnStart() override;
  void OnDestroy() override;

 private:
  void ShowSelectAdorn(bool isShow);
  void SetCameraFollow(engine::Vec2 target);
  void Click_Select();
  void Click_CancelSelectAdorn();
  void Click_Back();
  void ShowCurrencies();

  int selectAdornIndex_ = -1;
  bool isPlayerAway_ = false;
  engine::Vec2 roomHome_;
  std::vector<AdornMgr*> adornMgrs_;
  std::vector<SelectAdornTypeCtr*> selectAdornTypeCtrs_;
  std::vector<ItemSelectAdornCtr*> itemSelectAdornCtrs_;
};

// The same for whoever shows a piece's spot: the home's own manager while the scene is open.
engine::Handle<HomeMgr> CurrentHomeMgr();

}  // namespace ladle::progression
