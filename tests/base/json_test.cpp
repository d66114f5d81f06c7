/*
 * Checks the JSON value and the mapping between JSON and described structs. Order covers the kinds
 * of field that the mapping knows, and its members are written in the order of their description,
 * those of the base first.
 */
#include <gmock/gmock.h>

#include "base/json_mapping.h"
#include "base/ordered_map.h"

namespace ladle::base {
namespace {

// The gap between the values shows that an enum is written as its number and not as its position.
enum class Size { Small = 1, Large = 3 };

struct Dish {
  int id = 0;
};
BOOST_DESCRIBE_STRUCT(Dish, (), (id))

struct Order : Dish {
  Size size = Size::Small;
  bool paid = false;
  std::int64_t stamp = 0;
  float rate = 0.1f;
  Decimal price = Decimal::Scaled(180, 2);
  DateTime time;
  std::string cost;
  std::optional<std::string> note;
  std::vector<Dish> sides;
  OrderedMap<int> tips;

  // Computed members come first in the text. They have no field, so reading skips them like any
  // unknown name.
  void WriteComputed(Json& object) const { object.Set("IsFree", price.IsZero()); }
};
BOOST_DESCRIBE_STRUCT(Order, (Dish), (size, paid, stamp, rate, price, time, cost, note, sides, tips))

TEST(JsonMapping, WritesInDeclaredOrderAndReadsItBack) {
  Order order;
  // This is 2^53 + 1, which a double cannot hold, so the number must not pass through one.
  order.stamp = 9'007'199'254'740'993;
  order.cost = "\"é\n";
  order.sides = {{4}};
  // The keys are added out of alphabetical order, as the map has to keep the order of insertion.
  order.tips["z"] = 1;
  order.tips["a"] = 2;
  const std::string text = ToJson(order);
  EXPECT_EQ(
      text,
      R"({"IsFree":false,"id":0,"size":1,"paid":false,"stamp":9007199254740993,"rate":0.1,"price":1.80,)"
      R"("time":"01/01/0001 00:00:00","cost":"\"é\n","note":null,"sides":[{"id":4}],"tips":{"z":1,"a":2}})");
  EXPECT_EQ(ToJson(FromJson<Order>(text)), text);
}

TEST(JsonMapping, KeepsDefaultsSkipsStrangersAndConvertsNumbersAndTexts) {
  // A null leaves the vector at its default, whereas a null for the id is refused in the next
  // test.
  const auto order =
      FromJson<Order>(R"({"id":" +12 ","old":[{}],"cost":2.5,"rate":"1.5","size":3.0,"sides":null})");
  EXPECT_EQ(order.id, 12);
  EXPECT_EQ(order.cost, "2.5");
  EXPECT_EQ(order.rate, 1.5f);
  EXPECT_EQ(order.size, Size::Large);
  EXPECT_EQ(order.price.ToString(), "1.80");
}

TEST(JsonMapping, AnyValueThatDoesNotConvertFailsTheWholeText) {
  for (const char* text :
       {"", "null", "[]", "{} x", R"({"id":"one"})", R"({"id":1.5})", R"({"id":3000000000})",
        R"({"id":null})", R"({"paid":1})", R"({"rate":"nan"})", R"({"sides":{}})", R"({"time":"never"})"}) {
    EXPECT_THROW(FromJson<Order>(text), FormatError) << text;
  }
  // The message names the path to the value, from the outermost member inwards.
  EXPECT_THAT([] { FromJson<Order>(R"({"sides":[{"id":true}]})"); },
              testing::ThrowsMessage<FormatError>(testing::StartsWith("sides: id: ")));
}

TEST(Json, KeepsOrderAndANumbersOwnText) {
  Json json = Json::Parse(R"({"b":1.80,"a":[1e3,"x"],"c":0})");
  // Setting a name that exists keeps its place, so b stays first.
  json.Set("b", json["a"][1]).Set("d", Json().Add(2)).Remove("c");
  EXPECT_EQ(json.ToString(), R"({"b":"x","a":[1e3,"x"],"d":[2]})");
  EXPECT_TRUE(json["missing"][5]["deeper"].IsNull());
}

TEST(Json, RefusesHostileText) {
  // A million open brackets must be refused without exhausting the stack.
  EXPECT_FALSE(Json::TryParse(std::string(1'000'000, '[')));
  // The length is given because the text holds a zero byte. Cut off there, it would be the valid
  // number 1.
  EXPECT_FALSE(Json::TryParse(std::string("1\0x", 3)));
}

}  // namespace
}  // namespace ladle::base
