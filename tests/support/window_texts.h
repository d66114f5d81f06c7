// What a window shows a player, read in every language: no raw key, nothing left unfilled or clipped.
#pragma once

#include <string>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/codes/game_language.h"
#include "engine/draw/label.h"
#include "engine/scene/node.h"

namespace ladle::test {

// Lists the languages to try and checks each label below a window's root. Failures are reported
// with the label's path and text and do not stop the loop, so one run shows them all.
inline constexpr core::GameLanguage kLanguages[] = {core::GameLanguage::English,
                                                    core::GameLanguage::ChineseSimplified,
                                                    core::GameLanguage::ChineseTraditional,
                                                    core::GameLanguage::French,
                                                    core::GameLanguage::German,
                                                    core::GameLanguage::Spanish,
                                                    core::GameLanguage::Portuguese,
                                                    core::GameLanguage::Italian,
                                                    core::GameLanguage::Russian,
                                                    core::GameLanguage::Japanese,
                                                    core::GameLanguage::Korean};

// Climbs from the node to the root and stops at the first inactive one. The root counts as shown
// even if it is inactive itself. The node must be the root or lie below it, as the climb relies on
// a parent at each step.
inline bool IsShownWithin(const engine::Node& node, const engine::Node& root) {
  return &node == &root || (node.IsActive() && IsShownWithin(*node.Parent(), root));
}

// A view that is hidden may still lack its arguments, and its share of a layout.
inline void ExpectSoundTexts(const engine::Node& root, bool hiddenToo = false) {
  for (engine::Label* label : root.GetAll<engine::Label>()) {
    const std::string text = label->PlainText();
    const std::string where = label->GetNode().Path() + ": " + text;
    // The k_ must start the text or follow something other than a letter: "k_title" and "(k_title"
    // are caught, "task_1" is not. This comes before the visibility test, so hidden labels are
    // checked for raw keys too.
    EXPECT_THAT(text, testing::Not(testing::ContainsRegex("(^|[^A-Za-z])k_"))) << "raw key in " << where;
    if (!hiddenToo && !IsShownWithin(label->GetNode(), root)) continue;
    // Leaving the brace open finds "{0}" as well as a form with a format, such as "{0:N1}".
    EXPECT_EQ(text.find("{0"), text.npos) << "unfilled " << where;
    EXPECT_FALSE(label->Overflows()) << "overflow in " << where;
  }
}

}  // namespace ladle::test
