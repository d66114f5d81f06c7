/*
 * Works out a figure's bones and slots for one moment from its tracks. Each call starts from rest,
 * lays the tracks over one another in order, and then places the bones from parent to child. Bone
 * channels fade between a track's two clips, while slots follow the current clip alone.
 */
#include "engine/rig/rig_pose.h"

namespace ladle::engine {

void RigPose::Solve(const RigData& rig, std::span<const RigTrack> tracks, const Affine& root) {
  // In the order of BoneChannel, whose values index these numbers: 0 for what is added, 1 for what
  // multiplies.
  constexpr Channels kAtRest{0, 0, 0, 1, 1, 1};
  channels_.assign(rig.bones.size(), kAtRest);
  slots_.assign(rig.slots.size(), {});
  clipPose_ = kPlainPose;
  drawOrder_ = {};
  for (const RigTrack& track : tracks) {
    if (!track.Current().clip) continue;
    MoveBones(track);
    ShowSlots(track.Current());
  }

  bones_.resize(rig.bones.size());
  for (std::size_t i = 0; i < bones_.size(); ++i) {
    const RigBone& rest = rig.bones[i];
    const auto [x, y, turn, scaleX, scaleY, alpha] = channels_[i];
    // Parents come earlier in the list, so theirs is already solved in this pass.
    const Bone parent = rest.parent < 0 ? Bone{root} : bones_[rest.parent];
    // Clips still have the file's y down and clockwise turns, hence the two minus signs; the rest
    // pose is already y up.
    const Affine local =
        Affine::From(rest.offset + Vec2{x, -y}, rest.rotation - turn, rest.scale * Vec2{scaleX, scaleY});
    bones_[i] = {parent.placement * local, parent.alpha * alpha};
  }
}

void RigPose::Sample(const RigTrack::Head& head, std::vector<Channels>& channels) {
  // Channels without a curve keep what earlier tracks gave them.
  for (const auto& [target, curve] : head.clip->boneCurves) {
    channels[target.first][static_cast<int>(target.second)] = curve.At(head.time);
  }
}

void RigPose::MoveBones(const RigTrack& track) {
  if (track.Blend() >= 1) return Sample(track.Current(), channels_);
  // Both clips start from the same values, so a channel that just one of them moves fades to or
  // from what lies beneath: from 3 to 1 at blend 0.25 it is 2.5.
  fading_ = channels_;
  Sample(track.Fading(), fading_);
  Sample(track.Current(), channels_);
  for (std::size_t bone = 0; bone < channels_.size(); ++bone) {
    std::ranges::transform(fading_[bone], channels_[bone], channels_[bone].begin(),
                           [&track](float from, float to) { return Lerp(from, to, track.Blend()); });
  }
}

void RigPose::ShowSlots(const RigTrack::Head& head) {
  const RigClip& clip = *head.clip;
  // The plain pose counts as no wish, which leaves an earlier track's pose standing.
  if (clip.pose != kPlainPose) clipPose_ = clip.pose;
  if (!clip.drawOrder.empty()) drawOrder_ = clip.drawOrder;
  for (const auto& [slot, curve] : clip.slotAlphas) slots_[slot].alpha = curve.At(head.time);
  for (const auto& [slot, keys] : clip.slotPoses) {
    for (const RigClip::PoseKey& key : keys) {
      // The last key reached wins: with keys at 0 and 0.5, time 0.7 takes the second. Before the
      // first key the slot's pose is untouched.
      if (key.time <= head.time) slots_[slot].pose = key.pose;
    }
  }
}

}  // namespace ladle::engine
