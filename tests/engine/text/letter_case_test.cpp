/*
 * Checks that LowerCase lowers Latin, accented and Cyrillic capitals and returns text without
 * case, or empty text, unchanged.
 */
#include "engine/text/letter_case.h"

#include <gtest/gtest.h>

namespace ladle::engine {
namespace {

TEST(LetterCaseTest, LowersEveryScriptThatHasCase) {
  EXPECT_EQ(LowerCase("Rare"), "rare");
  EXPECT_EQ(LowerCase("Épique"), "épique");
  EXPECT_EQ(LowerCase("Редкий"), "редкий");
  EXPECT_EQ(LowerCase("稀有"), "稀有");
  EXPECT_EQ(LowerCase(""), "");
}

}  // namespace
}  // namespace ladle::engine
