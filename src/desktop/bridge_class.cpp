/*
 * Dispatches the game's native calls by name and bends them to the fault set for the method. Call
 * notes the fault before the method runs, and each reply taken meanwhile keeps a copy, so that
 * late answers still follow their own call.
 */
#include "desktop/bridge_class.h"

#include <variant>

#include "engine/native/native_layer.h"
#include "engine/runtime/service.h"

namespace ladle::desktop {
namespace {

constexpr char kRubbish[] = "}{|\xFF|-";

}  // namespace

BridgeClass::Reply BridgeClass::KeepReply() const {
  return [fault = running_](std::string callback, std::string text) {
    if (fault == Fault::Stall) return;
    if (fault == Fault::Rubbish) text = kRubbish;
    engine::Service<engine::NativeLayer>().Send(kReceiver, std::move(callback), std::move(text));
  };
}

Fault BridgeClass::FaultOf(std::string_view method) const {
  const auto found = faults_.find(method);
  return found == faults_.end() ? Fault::None : found->second;
}

engine::NativeValue BridgeClass::Call(std::string_view method, const engine::NativeArgs& args) {
  // Emptied before it runs, so that it cannot run twice. It comes before the fault is looked up,
  // so its answers do not carry this call's fault.
  if (const auto greet = std::exchange(onFirstCall, nullptr)) greet();
  running_ = FaultOf(method);
  if (running_ == Fault::Fail) {
    if (!canFail_.contains(method)) throw engine::NativeError("it was made to fail");
    return failures_.Call(method, args);
  }
  engine::NativeValue result = methods_.Call(method, args);
  // A result of another type, such as a bool, passes unchanged.
  if (running_ == Fault::Rubbish && std::holds_alternative<std::string>(result))
    result = std::string(kRubbish);
  return result;
}

}  // namespace ladle::desktop
