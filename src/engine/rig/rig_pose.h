// Where a rig's bones are at one moment, and what its slots show. It is worked out only for drawing.
#pragma once

#include <array>
#include <span>
#include <vector>

#include "engine/math/affine.h"
#include "engine/rig/rig_data.h"
#include "engine/rig/rig_track.h"

namespace ladle::engine {

class RigPose {
 public:
  struct Bone {
    Affine placement;
    float alpha = 1;
  };

  struct Slot {
    PoseId pose = kPlainPose;
    float alpha = 1;
  };

  // A later track overrides what its clip keys. `root` places the whole rig.
  void Solve(const RigData& rig, std::span<const RigTrack> tracks, const Affine& root);

  const std::vector<Bone>& Bones() const { return bones_; }
  const std::vector<Slot>& Slots() const { return slots_; }
  // For the slots that lack their own pose.
  PoseId ClipPose() const { return clipPose_; }
  // The slot that is drawn in this place, counted from the back.
  int SlotAt(int place) const { return drawOrder_.empty() ? place : drawOrder_[place]; }

 private:
  // By `BoneChannel`, in the file's directions.
  using Channels = std::array<float, 6>;

  static void Sample(const RigTrack::Head& head, std::vector<Channels>& channels);
  void MoveBones(const RigTrack& track);
  void ShowSlots(const RigTrack::Head& head);

  std::vector<Channels> channels_;
  std::vector<Channels> fading_;
  std::vector<Bone> bones_;
  std::vector<Slot> slots_;
  PoseId clipPose_ = kPlainPose;
  std::span<const int> drawOrder_;
};

}  // namespace ladle::engine
