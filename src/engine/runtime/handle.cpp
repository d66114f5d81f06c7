/*
 * Throws for every Handle that is followed while absent.
 */
#include "engine/runtime/handle.h"

#include <stdexcept>

namespace ladle::engine {

void ThrowAbsentHandle() { throw std::logic_error("used an object that is absent or destroyed"); }

}  // namespace ladle::engine
