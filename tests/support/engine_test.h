// A running engine with its components registered and nothing loaded.
#pragma once

#include <string_view>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/components.h"
#include "engine/runtime/runtime.h"
#include "engine/scene/stage.h"
#include "engine/templates/templates.h"
#include "support/log_capture.h"
#include "support/notes.h"

namespace ladle::test {

class EngineTest : public testing::Test, protected Notes {
 protected:
  // Members are built before this body runs, so the runtime already exists when the components are
  // registered.
  EngineTest() { engine::RegisterComponents(); }

  static engine::Node& Make(std::string_view xml) {
    return engine::InstantiateText(xml, engine::StageRoot());
  }

  // Declared before the runtime and so destroyed after it, which leaves the log in place while the
  // engine shuts down.
  LogCapture log;
  engine::Runtime runtime;
};

}  // namespace ladle::test
