// A running engine with its components registered and nothing loaded.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/components.h"
#include "engine/runtime/runtime.h"
#include "engine/scene/stage.h"
#include "engine/templates/templates.h"
#include "support/log_capture.h"

namespace ladle::test {

class EngineTest : public testing::Test {
 protected:
  EngineTest() { engine::RegisterComponents(); }

  static engine::Node& Make(std::string_view xml) {
    return engine::InstantiateText(xml, engine::StageRoot());
  }

  // What has been noted since the last call, joined by spaces.
  std::string Noted() { return std::exchange(notes_, {}); }
  void Note(std::string_view note) { notes_.append(notes_.empty() ? "" : " ").append(note); }
  auto Noting(std::string note) {
    return [this, note](auto...) { Note(note); };
  }

 private:
  std::string notes_;

 protected:
  LogCapture log;
  engine::Runtime runtime;
};

}  // namespace ladle::test
