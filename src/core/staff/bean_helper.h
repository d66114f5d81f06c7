// An invited helper, or a candidate for the job, with the equipment whose skills they bring.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <boost/describe/class.hpp>

#include "core/codes/equip_codes.h"
#include "core/records/equip_attr.h"

namespace ladle::core {

struct BeanHelper {
  // Percentages: no item, then each quality from Common to Ultimate.
  using OddsRow = std::array<int, 6>;
  static constexpr std::array<OddsRow, 4> Odds = {{
      {4, 40, 47, 5, 3, 1},
      {0, 34, 52, 10, 3, 1},
      {0, 0, 20, 55, 20, 5},
      {0, 0, 0, 50, 30, 20},
  }};

  // Rolls the sex and the equipment. The odds improve with the refreshes since the last hire.
  void InitEquip(std::string_view hName, bool useHeightOdds);
  // The same with the best odds.
  void InitEquipHeight(std::string_view hName);

  // The items whose skills count, which the second hand's do not.
  std::vector<const EquipAttr*> equipAttrs() const;

  std::string name;
  int sex = 0;  // 0 male, 1 female
  std::optional<EquipAttr> hat;
  std::optional<EquipAttr> clothing;
  std::optional<EquipAttr> hand;
  std::optional<EquipAttr> hand2;
  std::optional<EquipAttr> ring;
  std::optional<EquipAttr> necklace;
};
BOOST_DESCRIBE_STRUCT(BeanHelper, (), (name, sex, hat, clothing, hand, hand2, ring, necklace))

}  // namespace ladle::core
