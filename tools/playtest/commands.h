// Every command, by group. docs/playtest.md describes them.
#pragma once

#include "playtest/script.h"

namespace ladle::playtest {

// Each function here appends one group of commands to the list it is given, and AllCommands
// gathers them into the list that scripts are parsed against.
void AddAutoplayCommands(Commands& commands);
void AddInputCommands(Commands& commands);
void AddLookCommands(Commands& commands);
void AddMonkeyCommand(Commands& commands);
void AddNativeCommands(Commands& commands);
void AddPrefCommands(Commands& commands);
void AddReachCommand(Commands& commands);
void AddRewardCommand(Commands& commands);
void AddShortCutCommands(Commands& commands);
void AddShowCommands(Commands& commands);
void AddTimeCommands(Commands& commands);
void AddWindowCommands(Commands& commands);

// A new group needs a declaration above and a call here; without the call, scripts cannot use its
// commands. The calls follow the order of the declarations, which makes a gap easy to spot.
inline Commands AllCommands() {
  Commands commands;
  AddAutoplayCommands(commands);
  AddInputCommands(commands);
  AddLookCommands(commands);
  AddMonkeyCommand(commands);
  AddNativeCommands(commands);
  AddPrefCommands(commands);
  AddReachCommand(commands);
  AddRewardCommand(commands);
  AddShortCutCommands(commands);
  AddShowCommands(commands);
  AddTimeCommands(commands);
  AddWindowCommands(commands);
  return commands;
}

}  // namespace ladle::playtest
