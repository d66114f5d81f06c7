/*
 * Logs a caught exception, rethrowing it to find out its type.
 */
#include "engine/runtime/guard.h"

#include <exception>

#include "base/log.h"

namespace ladle::engine {

void LogCurrentException() {
  try {
    // Needs an exception in flight; without one, this ends the program.
    throw;
  } catch (const std::exception& error) {
    base::LogError("Exception: {}", error.what());
  } catch (...) {
    base::LogError("Exception of an unknown type");
  }
}

}  // namespace ladle::engine
