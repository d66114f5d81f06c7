// A developer's bench for big numbers, JSON and fonts, which answers in the log. The game never shows it:
// give playtest "show TestCtr".
#pragma once

#include <string>
#include <string_view>

#include "shell/windows/view.h"

namespace ladle::hud {

class TestCtr : public shell::View {
 protected:
  void OnCreate() override;

 private:
  enum class Operation { Add, Subtract, Multiply, Divide };
  enum class Divisor { Int, Float, Double, Int64 };

  void Click(Operation type);
  void Click2(Divisor type);
  static void Test2();
  void RandomMove();
  void ClickChangeFont();

  const std::string& Typed(std::string_view field) const;

  std::size_t index_ = 0;
};

}  // namespace ladle::hud
