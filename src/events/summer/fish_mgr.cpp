/*
 * Keeps a steady number of fish swimming across an area. The manager clones a hidden template at
 * random places at the start, then gives each clone a direction and a pointer back to itself. Each
 * fish moves itself every frame, and once past the far side it asks the manager for a replacement
 * and destroys itself, so the count holds.
 */
#include "events/summer/fish_mgr.h"

#include "base/random.h"
#include "base/text.h"
#include "engine/draw/rig.h"
#include "engine/runtime/runtime.h"
#include "engine/scene/attributes.h"
#include "engine/scene/node.h"

namespace ladle::events {
namespace {

constexpr float kExtraOdds = 0.2f;
// How far outside the swim area a new fish starts.
constexpr float kSpawnMargin = 60;

int RandomDir() { return engine::Rng().Value() < 0.5f ? -1 : 1; }

}  // namespace

void FishCtr::Load(const engine::Attributes& attributes) {
  speedMin_ = attributes.Float("speedMin", speedMin_);
  speedMax_ = attributes.Float("speedMax", speedMax_);
  skinNames_ = base::Split(attributes.Text("skinNames", ""), ' ');
}

// Speed and skin are drawn once per fish. The integer range leaves out its upper bound, so the
// list's size is a valid limit for the index.
void FishCtr::OnStart() {
  speed_ = engine::Rng().Range(speedMin_, speedMax_);
  if (!skinNames_.empty())
    SetFishSkin(
        skinNames_[static_cast<std::size_t>(engine::Rng().Range(0, static_cast<int>(skinNames_.size())))]);
}

void FishCtr::SetFishSkin(const std::string& skin) { GetNode().Get<engine::Rig>()->SetSkin(skin); }

// The art faces left: a fish going right is mirrored.
void FishCtr::SetDir(int dir) {
  dir_ = dir;
  isInit_ = true;
  GetNode().SetScale({static_cast<float>(-dir), 1});
}

void FishCtr::Update() {
  // Zero means that no direction has been given yet, so the fish waits in place.
  if (dir_ == 0) return;
  engine::Node& node = GetNode();
  const engine::Vec2 at = node.AnchoredPosition();
  node.SetAnchoredPosition({at.x + static_cast<float>(dir_) * speed_ * engine::Time().Delta(), at.y});
  if (!isInit_ || !manager_) return;
  const float edge = manager_->Edge() + kSpawnMargin;
  // Only the side the fish is heading for counts; otherwise one entering from the far side could
  // be removed at once. With an area 800 wide, fish are removed beyond 460 from the centre.
  if ((dir_ == -1 && at.x < -edge) || (dir_ == 1 && at.x > edge)) {
    manager_->SpawnFish();
    node.Destroy();
  }
}

void FishMgr::Load(const engine::Attributes& attributes) {
  spawnCountMin_ = attributes.Int("spawnCountMin", spawnCountMin_);
  spawnCountMax_ = attributes.Int("spawnCountMax", spawnCountMax_);
}

void FishMgr::OnStart() {
  Find("preFish").SetActive(false);
  const engine::Vec2 half = GetNode().Size() * 0.5f;
  const int count = engine::Rng().Range(spawnCountMin_, spawnCountMax_);
  for (int i = 0; i < count; ++i)
    Spawn(engine::Rng().Range(-half.x, half.x), engine::Rng().Range(-half.y, half.y), RandomDir());
  if (engine::Node* extra = GetNode().TryFind("goFish")) extra->SetActive(engine::Rng().Value() < kExtraOdds);
}

float FishMgr::Edge() const { return GetNode().Size().x * 0.5f; }

void FishMgr::SpawnFish() {
  const float y = engine::Rng().Range(-GetNode().Size().y * 0.5f, GetNode().Size().y * 0.5f);
  const int dir = RandomDir();
  // A fish going left starts at the right and the reverse. Half the margin puts it out of the area
  // but short of the removal limit: 430 against 460 for a width of 800.
  Spawn(dir == -1 ? Edge() + kSpawnMargin * 0.5f : -Edge() - kSpawnMargin * 0.5f, y, dir);
}

FishCtr& FishMgr::Spawn(float x, float y, int dir) {
  engine::Node& fish = Find("preFish").Clone(&GetNode(), true);
  fish.SetAnchoredPosition({x, y});
  auto* ctr = fish.Get<FishCtr>();
  ctr->SetManager(this);
  ctr->SetDir(dir);
  return *ctr;
}

}  // namespace ladle::events
