// The inventory's windows over the real assets and tables, each made on an empty canvas.
#pragma once

#include <string>
#include <string_view>

#include "core/data/data_mgr.h"
#include "engine/draw/label.h"
#include "inventory/register.h"
#include "shell/shell_test.h"

namespace ladle::test {

// Windows tests build on this fixture, which registers the inventory before any test body runs, so
// that MakeWindow can instantiate its windows by name.
class InventoryTest : public ShellTest {
 protected:
  static constexpr double kSettleSeconds = 0.6;

  InventoryTest() { inventory::RegisterInventory(); }

  // The window goes onto the canvas that the shell fixture owns, and the caller gets a reference,
  // not ownership.
  engine::Node& MakeWindow(std::string_view name) { return engine::Instantiate(name, *canvas, true); }
  void Settle(double seconds = kSettleSeconds) { game.Run(seconds); }

  static bool Shows(engine::Node& window, std::string_view name) {
    return window.Find(name).IsActiveInHierarchy();
  }
  static std::string TextOf(engine::Node& window, std::string_view label) {
    return window.Find<engine::Label>(label).Text();
  }
  // The game runs on after the tap, so a check that follows sees the result and not the frame of
  // the tap.
  void Press(engine::Node& window, std::string_view button, double seconds = kSettleSeconds) {
    Tap(window.Find(button));
    Settle(seconds);
  }
  // Beside the starting item.
  static int Items() { return static_cast<int>(core::DataMgr::beanEquip().GetAllEquipBeans().size()) - 1; }

  // A test whose own checks pass still fails here if anything logged an error.
  void TearDown() override { EXPECT_THAT(log.Errors(), testing::IsEmpty()); }
};

}  // namespace ladle::test
