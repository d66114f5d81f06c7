// The phases of a frame. The engine's systems subscribe to the one they work in.
#pragma once

#include "base/signal.h"

namespace ladle::engine {

struct FrameLoop {
  base::Signal<> begin;     // scenes load and unload
  base::Signal<> input;     // the pointer and the keys are delivered
  base::Signal<> update;    // followed by delayed calls and routines
  base::Signal<> animate;   // tweens
  base::Signal<> late;      // followed by the routines that wait for the end of the frame
  base::Signal<> end;       // destroyed objects go
  base::Signal<> shutdown;  // every node goes, while the services still stand
};

}  // namespace ladle::engine
