// A class of the native layer, as the game sees it: methods that are called by name.
#pragma once

#include <cstddef>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include "engine/native/native_value.h"

namespace ladle::engine {

class NativeClass {
 public:
  virtual ~NativeClass() = default;

  // Throws NativeError when there is no such method, or the arguments do not suit it.
  virtual NativeValue Call(std::string_view method, const NativeArgs& args) = 0;
};

// A native class made of typed functions, which checks the arguments of each call against them:
//
//   Define("vibrate", [](int milliseconds) { ... });
//   Define("isAdReady", [this] { return ready_; });
//
// A parameter of type NativeValue takes any value.
class NativeMethods : public NativeClass {
 public:
  template <class Function>
  void Define(std::string name, Function function) {
    methods_[std::move(name)] = Checked(std::function(std::move(function)));
  }

  NativeValue Call(std::string_view method, const NativeArgs& args) override;

 private:
  using Method = std::function<NativeValue(const NativeArgs&)>;

  template <class T>
  static const T& Argument(const NativeValue& value) {
    if constexpr (std::is_same_v<T, NativeValue>) {
      return value;
    } else {
      return NativeCast<T>(value);
    }
  }

  template <class Result, class... Params>
  static Method Checked(std::function<Result(Params...)> function) {
    return [function = std::move(function)](const NativeArgs& args) {
      if (args.size() != sizeof...(Params)) throw NativeError("the number of arguments is wrong");
      return [&]<std::size_t... Index>(std::index_sequence<Index...>)->NativeValue {
        if constexpr (std::is_void_v<Result>) {
          function(Argument<std::remove_cvref_t<Params>>(args[Index])...);
          return {};
        } else {
          return function(Argument<std::remove_cvref_t<Params>>(args[Index])...);
        }
      }
      (std::index_sequence_for<Params...>());
    };
  }

  std::map<std::string, Method, std::less<>> methods_;
};

}  // namespace ladle::engine
