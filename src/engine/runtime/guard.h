// Keeps one failing callback from taking the frame down with it.
#pragma once

namespace ladle::engine {

// Logs the exception that is being handled as an error.
void LogCurrentException();

template <class Step>
void Guarded(Step&& step) {
  try {
    step();
  } catch (...) {
    LogCurrentException();
  }
}

}  // namespace ladle::engine
