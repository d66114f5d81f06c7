// The furniture in the room: a spot for each group, and in it one object per variant, of which the room shows
// the previewed, the picked or the chosen one.
#pragma once

#include <vector>

#include "base/signal.h"
#include "core/records/bean_home.h"
#include "shell/windows/view.h"

namespace ladle::progression {

// What the home scene shows while it is open, beside what is stored: a piece not owned that is being
// looked at, and an owned one picked but not yet confirmed. -1 for none.
struct HomeSelection {
  core::AdornState previewState{.group = core::kNoAdorn};
  core::AdornState selectState{.group = core::kNoAdorn};

  // The piece that the spot shows: the preview, else the pick, else what is stored.
  int ShownIn(int group) const;
};
HomeSelection& Selection();

// One variant. Attribute: id.
class AdornCtr : public shell::View {
 public:
  void SetData(int group, int region);
  void SetState();
  int id() const { return id_; }

 protected:
  void Load(const engine::Attributes& attributes) override { id_ = attributes.Int("id"); }

 private:
  void SetSpriteTint(bool isActivate);

  int id_ = 0;
  int group_ = 0;
  int region_ = 0;
};

// One spot. Attributes: group, region.
class AdornMgr : public shell::View {
 public:
  int group() const { return group_; }
  int region() const { return region_; }
  AdornCtr* Variant(int id) const;
  void RefreshState();

 protected:
  void Load(const engine::Attributes& attributes) override;
  void OnStart() override;

 private:
  int group_ = 0;
  int region_ = 0;
  std::vector<AdornCtr*> adornCtr_;
  base::Subscription selectAdorn_;
};

}  // namespace ladle::progression
