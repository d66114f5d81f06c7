// The customer-support desk: a service of the native layer, with its own screens. The game signs the player
// in to it with a few facts of their progress, keeps its language in step, opens it, and learns from it
// whether support has written something that the player has not read. Its events come as answers of the
// native layer, on the main thread.
#pragma once

#include <string>

#include "core/codes/game_language.h"

namespace ladle::core {

class AIHelpMgr {
 public:
  static constexpr char kEntranceId[] = "E001";
  static constexpr char kEntranceId2[] = "E002";

  // Brings the service up. Its events are listened to from then on.
  static void Start();

  // The support screen, from the settings, with the player's facts and language first.
  static void ShowAIHelp();
  static void ShowAIHelpForPeople();
  // Does nothing before the player has signed in.
  static void SetAIHelpUserData();
  static void SetAIHelpLanguage();
  static void LoginOut();

  // What the service calls a language.
  static std::string LanguageCode(GameLanguage language);
  // The facts about the player's progress that go with the user, as a JSON text.
  static std::string CustomData();
};

}  // namespace ladle::core
