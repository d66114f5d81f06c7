// The native class that the game's bridge calls. The desktop's services define its methods; tests can make
// any of those go wrong.
#pragma once

#include <functional>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <utility>

#include "engine/native/native_class.h"

namespace ladle::desktop {

enum class Fault {
  None,
  Fail,     // it answers with its failure, or throws if it has none
  Stall,    // it does its work, but no answer is ever sent
  Rubbish,  // each answer, and a result that is a text, is nonsense
};

class BridgeClass : public engine::NativeClass {
 public:
  // Whom the game's answers are sent to.
  static constexpr char kReceiver[] = "NativeBridge";

  // Sends one of the game's callbacks, to arrive on a later frame.
  using Reply = std::function<void(std::string callback, std::string text)>;

  template <class Function>
  void Define(std::string name, Function function) {
    methods_.Define(std::move(name), std::move(function));
  }
  // With what the method does in its place under `Fault::Fail`.
  template <class Function, class Failure>
  void Define(std::string name, Function function, Failure failure) {
    failures_.Define(name, std::move(failure));
    canFail_.insert(name);
    Define(std::move(name), std::move(function));
  }

  // Answers the call that is under way, now or, through the reply that is kept, later.
  void Answer(std::string callback, std::string text) const {
    KeepReply()(std::move(callback), std::move(text));
  }
  Reply KeepReply() const;

  void SetFault(std::string method, Fault fault) { faults_[std::move(method)] = fault; }
  Fault FaultOf(std::string_view method) const;

  engine::NativeValue Call(std::string_view method, const engine::NativeArgs& args) override;

  // Run before the game's first call, from when on it is known to listen.
  std::function<void()> onFirstCall;

 private:
  engine::NativeMethods methods_;
  engine::NativeMethods failures_;
  std::set<std::string, std::less<>> canFail_;
  std::map<std::string, Fault, std::less<>> faults_;
  Fault running_ = Fault::None;
};

}  // namespace ladle::desktop
