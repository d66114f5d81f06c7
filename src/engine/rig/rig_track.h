// The play head of one track of a rig: the clip that runs, those queued after it, and the one fading out.
#pragma once

#include <vector>

#include "engine/rig/rig_data.h"

namespace ladle::engine {

// Something that a play head passed: one of a clip's events, or with no event the clip's end.
struct RigCue {
  const RigClip* clip;
  const RigClip::Event* event;
};

class RigTrack {
 public:
  struct Head {
    const RigClip* clip = nullptr;
    bool loop = false;
    float time = 0;  // As a fraction of the clip.
  };

  // Starts the clip at once and drops the queue.
  void Play(const RigClip& clip, bool loop);
  // Starts it when the clips before it have run to their ends; a loop ends with its current round.
  void Queue(const RigClip& clip, bool loop);
  // Adds to `passed`, in order, everything that the head passes, however long the step.
  void Advance(float seconds, std::vector<RigCue>& passed);

  // A clip played once stays on, at its last frame.
  const Head& Current() const { return current_; }
  const Head& Fading() const { return fading_; }
  // How far the current clip has taken over from the fading one, 0 to 1.
  float Blend() const { return blend_; }

 private:
  void Begin(const Head& head);

  Head current_;
  Head fading_;
  std::vector<Head> queue_;
  float blend_ = 1;
  bool finished_ = true;
};

}  // namespace ladle::engine
