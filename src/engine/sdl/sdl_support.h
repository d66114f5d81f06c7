// Ownership of SDL's subsystems and objects.
#pragma once

#include <cstdint>
#include <memory>

namespace ladle::engine {

// Keeps one of SDL's subsystems running. Throws when it cannot start.
class SdlSubsystem {
 public:
  SdlSubsystem(std::uint32_t flag, const char* failure);
  SdlSubsystem(const SdlSubsystem&) = delete;
  SdlSubsystem& operator=(const SdlSubsystem&) = delete;
  ~SdlSubsystem();

 private:
  std::uint32_t flag_;
};

template <class T>
using SdlPointer = std::unique_ptr<T, void (*)(T*)>;

// Throws `failure` together with SDL's own reason.
[[noreturn]] void ThrowSdlError(const char* failure);

}  // namespace ladle::engine
