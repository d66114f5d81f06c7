/*
 * Moves a play head through its clips and reports what it passes. Clips are held by pointer, so
 * they must outlive the track and its cues.
 */
#include "engine/rig/rig_track.h"

namespace ladle::engine {
namespace {

constexpr float kCrossFadeSeconds = 0.1f;

}  // namespace

void RigTrack::Play(const RigClip& clip, bool loop) {
  queue_.clear();
  Begin({&clip, loop});
}

void RigTrack::Queue(const RigClip& clip, bool loop) {
  if (finished_) return Play(clip, loop);
  queue_.push_back({&clip, loop});
}

void RigTrack::Begin(const Head& head) {
  // A clip that never got to run was never seen, so there is nothing of it to fade from.
  if (current_.time > 0) {
    fading_ = current_;
    blend_ = 0;
  }
  current_ = head;
  finished_ = false;
}

void RigTrack::Advance(float seconds, std::vector<RigCue>& passed) {
  // Half a fade takes 0.05 seconds. A clip that begins further down starts at blend 0 and gains
  // from the next call on.
  blend_ = Clamp01(blend_ + seconds / kCrossFadeSeconds);
  while (!finished_ && seconds > 0) {
    const RigClip& clip = *current_.clip;
    const float from = current_.time;
    const float to = from + seconds / clip.length;
    const bool reachesEnd = to >= 1;
    for (const RigClip::Event& event : clip.events) {
      // A step from 0.25 to 0.5 takes an event at 0.25 and leaves one at 0.5 to the next step. An
      // event at 1 has no next step, hence `reachesEnd`.
      if (event.time >= from && (event.time < to || reachesEnd)) passed.push_back({&clip, &event});
    }
    current_.time = std::min(to, 1.f);
    if (!reachesEnd) return;

    passed.push_back({&clip, nullptr});
    // From 0.75 in a clip of 2 seconds, the end costs 0.5; a step of 0.8 leaves 0.3 for what
    // follows.
    seconds -= (1 - from) * clip.length;
    if (!queue_.empty()) {
      Begin(queue_.front());
      queue_.erase(queue_.begin());
    } else if (current_.loop) {
      current_.time = 0;
    } else {
      finished_ = true;
    }
  }
}

}  // namespace ladle::engine
