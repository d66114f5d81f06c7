// What is asked of the loading screens and the debug tools, and what they ask of others.
#pragma once

namespace ladle::core {

// Opens the window of cheats.
struct DebugRequest {};

// Shows or hides the in-game console.
struct DebugConsoleRequest {
  bool show = true;
};

// The task lists were rolled anew, so their window needs new rows.
struct RebuildTaskRowsRequest {};

}  // namespace ladle::core
