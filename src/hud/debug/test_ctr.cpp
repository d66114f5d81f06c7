/*
 * Wires buttons to small experiments. The arithmetic ones read text fields, build core::Long3
 * values and log the result; the JSON one sends a record through text and back and logs that; the
 * others move a node and change a label's font.
 */
#include "hud/debug/test_ctr.h"

#include "base/format.h"
#include "base/json_mapping.h"
#include "base/log.h"
#include "base/text.h"
#include "core/numbers/long3.h"
#include "core/settings/game_setting.h"
#include "core/utils/random_utils.h"
#include "engine/ui/text_field.h"

namespace ladle::hud {
namespace {

// Its defaults are the test data: a decimal, an integer and a double, so the log shows how three
// kinds of number come through JSON.
struct TestRecord {
  base::Decimal num = base::Decimal::Parse("0.15");
  int num2 = 10;
  double num3 = 0.17;
};
BOOST_DESCRIBE_STRUCT(TestRecord, (), (num, num2, num3))

void LogBigNumber(const core::Long3& number) {
  base::Log(base::LogLevel::Info, base::Format("{0} {1}  {2}", number.x, number.y, number.ToDisplayString()));
}

}  // namespace

void TestCtr::OnCreate() {
  OnClick("btAdd", [this] { Click(Operation::Add); });
  OnClick("btSubtract", [this] { Click(Operation::Subtract); });
  OnClick("btMultiply", [this] { Click(Operation::Multiply); });
  OnClick("btDivide", [this] { Click(Operation::Divide); });
  OnClick("btByInt", [this] { Click2(Divisor::Int); });
  OnClick("btByFloat", [this] { Click2(Divisor::Float); });
  OnClick("btByDouble", [this] { Click2(Divisor::Double); });
  OnClick("btByInt64", [this] { Click2(Divisor::Int64); });
  OnClick("btJson", Test2);
  OnClick("btMove", &TestCtr::RandomMove);
  OnClick("btFont", &TestCtr::ClickChangeFont);
}

const std::string& TestCtr::Typed(std::string_view field) const {
  return Find<engine::TextField>(field).Text();
}

void TestCtr::Click(Operation type) {
  const core::Long3 a(Typed("inputField1"));
  const core::Long3 b(Typed("inputField2"));
  switch (type) {
    case Operation::Add:
      return LogBigNumber(a + b);
    case Operation::Subtract:
      return LogBigNumber(a - b);
    case Operation::Multiply:
      return LogBigNumber(a * b);
    case Operation::Divide:
      return LogBigNumber(a / b);
  }
}

void TestCtr::Click2(Divisor type) {
  // Generic, so that the divisor reaches the division in its own type. A text that did not parse
  // gives an empty optional, and then nothing is logged.
  const auto divideBy = [this](const auto& divisor) {
    if (divisor) LogBigNumber(core::Long3(Typed("inputField1")) / *divisor);
  };
  const std::string& text = Typed("inputField3");
  switch (type) {
    case Divisor::Int:
      return divideBy(base::TryParseInt(text));
    case Divisor::Float:
      // The text is read as a double and then narrowed, so 0.1 divides as the nearest float; an
      // empty optional stays empty.
      return divideBy(std::optional<float>(base::TryParseDouble(text)));
    case Divisor::Double:
      return divideBy(base::TryParseDouble(text));
    case Divisor::Int64:
      return divideBy(base::TryParseInt64(text));
  }
}

void TestCtr::Test2() {
  const std::string record = base::ToJson(TestRecord{});
  // The same text is read twice, as free JSON here and as a TestRecord below, so the log sets both
  // readings side by side.
  const base::Json freeForm = base::Json::Parse(record);
  const std::string object = base::Json::Object().Set("test", 0.15).ToString();
  const auto test = base::FromJson<TestRecord>(record);
  base::Log(base::LogLevel::Info,
            base::Format("{0}   jd2.num={1} jd2.num3={2}  json={3}  jd3={4}  test.num={5}  test.num2={6}  "
                         "test.num3={7}",
                         record, freeForm["num"].ToString(), freeForm["num3"].ToString(), object,
                         base::Json::Parse(object)["test"].ToString(), test.num, test.num2, test.num3));
}

void TestCtr::RandomMove() {
  Find("player").SetLocalPosition(core::Utils::GetRandomBoxLocation(Find("boxCollider2D").LocalRect()));
}

void TestCtr::ClickChangeFont() {
  const auto& fonts = core::Settings().fonts;
  if (fonts.empty()) return;
  // Steps before use and wraps: with three fonts the clicks give 1, 2, 0. An empty list has to
  // return above, as a remainder by zero is undefined.
  index_ = (index_ + 1) % fonts.size();
  auto& fontText = Find<engine::Label>("fontText");
  engine::TextFormat format = fontText.Format();
  format.font = fonts[index_].font;
  fontText.SetFormat(format);
}

}  // namespace ladle::hud
