/*
 * Keeps one flag in an engine service and hands it out by reference.
 */
#include "core/guide/guide_flags.h"

#include "engine/runtime/service.h"

namespace ladle::core::guide {
namespace {

struct FirstTip {
  bool isDue = false;
};

}  // namespace

bool& guideFirsTip() { return engine::Service<FirstTip>().isDue; }

}  // namespace ladle::core::guide
