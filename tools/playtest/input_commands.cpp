// Tapping, dragging and typing.
#include "engine/input/input.h"
#include "playtest/commands.h"
#include "playtest/gestures.h"
#include "playtest/session.h"

namespace ladle::playtest {
namespace {

// Binds script commands to the gestures: a handler reads its arguments by position, and those that
// take a NAME let Aim turn it into a point, or fail, before anything is pressed.
void TapNamed(Session& session, const Arguments& arguments) { Tap(session, Aim(session, arguments.Text(0))); }

void HoldNamed(Session& session, const Arguments& arguments) {
  Hold(session, Aim(session, arguments.Text(0)), arguments.Number(1));
}

void DragNamed(Session& session, const Arguments& arguments) {
  const engine::Vec2 by{static_cast<float>(arguments.Number(1)), static_cast<float>(arguments.Number(2))};
  Drag(session, Aim(session, arguments.Text(0)), by);
}

void TypeIntoField(Session& session, const Arguments& arguments) {
  session.Game();
  // Without a focused field the text would have nowhere to go, so the step fails instead of
  // passing unnoticed.
  if (!engine::Input().Focused()) Fail("no text field has the keyboard");
  engine::Input().TypeText(arguments.Text(0));
  session.Frame();
}

}  // namespace

// Words in capitals are the arguments, counted from 0: in "drag NAME DX DY", NAME is Text(0), DX
// is Number(1) and DY is Number(2).
void AddInputCommands(Commands& commands) {
  commands.push_back({"tap NAME", TapNamed});
  commands.push_back({"hold NAME SECONDS", HoldNamed});
  commands.push_back({"drag NAME DX DY", DragNamed});
  commands.push_back({"type TEXT", TypeIntoField});
  commands.push_back({"back", [](Session& session, const Arguments&) { PressBack(session); }});
}

}  // namespace ladle::playtest
