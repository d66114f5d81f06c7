/*
 * Finds a method by name and runs its stored wrapper, which checks the arguments before the typed
 * function runs.
 */
#include "engine/native/native_class.h"

namespace ladle::engine {

NativeValue NativeMethods::Call(std::string_view method, const NativeArgs& args) {
  const auto found = methods_.find(method);
  if (found == methods_.end()) throw NativeError("there is no such method");
  return found->second(args);
}

}  // namespace ladle::engine
