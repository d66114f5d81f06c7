// Where the game and the platform's native layer meet. The game calls a native class by class and method
// name. The native layer answers later, with a text for a named method of a named receiver.
//
// The running game's is `Service<NativeLayer>()`. Only `Send` may be called off the main thread.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "base/signal.h"
#include "engine/native/native_class.h"
#include "engine/native/native_value.h"

namespace ladle::engine {

class NativeLayer {
 public:
  using Listener = std::function<void(const std::string& message)>;

  // The game's side.

  // Throws NativeError when the class or method is missing or a type is wrong. What the method itself
  // throws reaches the caller too.
  template <class Result = void>
  Result Call(std::string_view className, std::string_view method, const NativeArgs& args = {}) {
    [[maybe_unused]] const NativeValue result = Invoke(className, method, args);
    if constexpr (!std::is_void_v<Result>) return NativeCast<Result>(result);
  }
  bool HasClass(std::string_view className) const;
  [[nodiscard]] base::Subscription Listen(std::string_view receiver, std::string_view method,
                                          Listener listener);

  // The native side.

  // Replaces any class of that name.
  void Register(std::string className, std::shared_ptr<NativeClass> nativeClass);
  void Unregister(std::string_view className);
  // Queues a message, so that an answer never arrives inside the call that asked for it.
  void Send(std::string receiver, std::string method, std::string message = {});

  // The frame loop's side.

  // Delivers, in order, what was sent before this call. A message that nobody listens for is logged and
  // dropped; an exception in a listener is logged as an error and the rest are still delivered.
  void Deliver();

 private:
  struct Message {
    std::string receiver;
    std::string method;
    std::string text;
  };

  NativeValue Invoke(std::string_view className, std::string_view method, const NativeArgs& args);
  void Deliver(const Message& message);

  std::mutex inboxMutex_;
  std::vector<Message> inbox_;
  std::map<std::string, base::Signal<const std::string&>> listeners_;
  // Last, so that a class may still send while it is being destroyed.
  std::map<std::string, std::shared_ptr<NativeClass>, std::less<>> classes_;
};

}  // namespace ladle::engine
