// A game over the real assets, with the shell registered and an empty canvas.
#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/components.h"
#include "engine/input/input.h"
#include "engine/scene/stage.h"
#include "engine/templates/templates.h"
#include "shell/register.h"
#include "shell/widgets/ui_utils.h"
#include "support/log_capture.h"
#include "support/notes.h"
#include "support/test_game.h"

namespace ladle::test {

// Tests derive from this to build widgets from XML, press them and check what followed. Notes is a
// protected base, so they can record events in order and compare them as one text.
class ShellTest : public testing::Test, protected Notes {
 protected:
  ShellTest() {
    engine::RegisterComponents();
    shell::RegisterShell();
    canvas = engine::InstantiateText("<Canvas/>", engine::StageRoot());
  }

  engine::Node& Make(std::string_view xml) { return engine::InstantiateText(xml, *canvas); }

  void Hold(engine::Vec2 point, double seconds) {
    engine::Input().PointerDown(point);
    game.Run(seconds);
    engine::Input().PointerUp(point);
    // One more frame lets the release take effect before the caller checks anything.
    game.Runtime().Frame();
  }

  void Tap(engine::Vec2 point) { Hold(point, 0); }
  void Tap(const engine::Node& node) { Tap(shell::Utils::ScreenCenterOf(node)); }

  // Declared before the game, so it captures from the game's start until after its end.
  LogCapture log;
  TestGame game{{.assetFolder = BUILT_ASSETS}};
  engine::Handle<engine::Node> canvas;
};

}  // namespace ladle::test
