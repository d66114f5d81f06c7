/*
 * Carries traffic both ways between the game and the native classes. Calls go straight through
 * Invoke to a registered class and return its value. Answers take the slow way: Send puts them in
 * an inbox under a mutex, and Deliver later raises the signal stored under "receiver.method". Only
 * the inbox is locked, so the class and listener maps belong to the main thread.
 */
#include "engine/native/native_layer.h"

#include <utility>

#include <fmt/core.h>

#include "base/log.h"

namespace ladle::engine {
namespace {

std::string MethodPath(std::string_view owner, std::string_view method) {
  return fmt::format("{}.{}", owner, method);
}

}  // namespace

bool NativeLayer::HasClass(std::string_view className) const { return classes_.contains(className); }

base::Subscription NativeLayer::Listen(std::string_view receiver, std::string_view method,
                                       Listener listener) {
  return listeners_[MethodPath(receiver, method)].Connect(std::move(listener));
}

void NativeLayer::Register(std::string className, std::shared_ptr<NativeClass> nativeClass) {
  classes_.insert_or_assign(std::move(className), std::move(nativeClass));
}

// The map's transparent comparison serves find and contains, but erasing by a view needs C++23,
// hence the string.
void NativeLayer::Unregister(std::string_view className) { classes_.erase(std::string(className)); }

void NativeLayer::Send(std::string receiver, std::string method, std::string message) {
  const std::scoped_lock lock(inboxMutex_);
  inbox_.push_back({std::move(receiver), std::move(method), std::move(message)});
}

void NativeLayer::Deliver() {
  // Swapping the inbox out frees the lock before any listener runs. A listener may therefore call
  // Send, which would otherwise lock the same mutex twice; its message waits for the next Deliver.
  std::vector<Message> messages;
  {
    const std::scoped_lock lock(inboxMutex_);
    messages.swap(inbox_);
  }
  for (const Message& message : messages) Deliver(message);
}

NativeValue NativeLayer::Invoke(std::string_view className, std::string_view method, const NativeArgs& args) {
  try {
    const auto found = classes_.find(className);
    if (found == classes_.end()) throw NativeError("there is no such class");
    // Held for the call, during which the class may be replaced.
    const std::shared_ptr<NativeClass> nativeClass = found->second;
    return nativeClass->Call(method, args);
  } catch (const NativeError& error) {
    // Puts the call's path before the reason, as in "Ads.show: there is no such method". Other
    // exception types pass through unchanged.
    throw NativeError(fmt::format("{}: {}", MethodPath(className, method), error.what()));
  }
}

void NativeLayer::Deliver(const Message& message) {
  const std::string path = MethodPath(message.receiver, message.method);
  const auto found = listeners_.find(path);
  // Entries are not erased here, so one can remain with no listener connected.
  if (found == listeners_.end() || found->second.Empty()) {
    base::LogWarning("Nobody listens for the native message {}", path);
    return;
  }
  try {
    found->second.Raise(message.text);
  } catch (const std::exception& error) {
    base::LogError("{}: {}", path, error.what());
  }
}

}  // namespace ladle::engine
