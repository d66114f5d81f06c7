/*
 * Joins product name and version into one subject, such as "Soup v:1.2".
 */
#include "core/native/native_bridge_base.h"

#include "engine/runtime/device.h"

namespace ladle::core {

std::string NativeBridgeBase::ContactSubject() {
  return engine::Device().productName + " v:" + engine::Device().version;
}

}  // namespace ladle::core
