// Writing, printing and checking preferences.
#include <algorithm>
#include <memory>

#include "base/text.h"
#include "core/data/data_mgr.h"
#include "playtest/commands.h"
#include "playtest/session.h"

namespace ladle::playtest {
namespace {

// Empty where there is none.
std::string StoredText(Session& session, const std::string& key) {
  session.Game();
  const engine::PrefValue* value = engine::Prefs().Value(key);
  // A number 5 and a text "5" both come out as 5, and a stored empty text looks the same as a
  // missing key.
  return value ? std::visit([](const auto& held) { return fmt::format("{}", held); }, *value) : "";
}

void SetIntPref(Session& session, const Arguments& arguments) {
  session.EditPrefs([&](engine::PrefStore& prefs) {
    // The parser has already held this word to a whole number that fits an int, so the trip
    // through double loses nothing: 12 becomes 12.0 and then 12.
    prefs.SetInt(arguments.Text(0), static_cast<int>(arguments.Number(1)));
  });
}

void SetTextPref(Session& session, const Arguments& arguments) {
  session.EditPrefs([&](engine::PrefStore& prefs) { prefs.SetString(arguments.Text(0), arguments.Text(1)); });
}

void PrintPref(Session& session, const Arguments& arguments) {
  fmt::print("{}\n", StoredText(session, arguments.Text(0)));
}

void ExpectPref(Session& session, const Arguments& arguments) {
  const std::string stored = StoredText(session, arguments.Text(0));
  // VALUE is the rest of the line, spaces and all. With nothing written after the key, this passes
  // for a key that is missing.
  if (stored != arguments.Text(1)) Fail("it is \"{}\"", stored);
}

// For a record that holds more than a script can pin down, such as times.
void ExpectStored(Session& session, const Arguments& arguments) {
  const std::string stored = StoredText(session, arguments.Text(0));
  if (stored.find(arguments.Text(1)) == std::string::npos) Fail("it is \"{}\"", stored);
}

using StoredTexts = std::map<std::string, std::string>;

// All that the game would find if it were started again now.
StoredTexts SaveAndRead(Session& session) {
  session.Game();
  // Saving first brings the stored preferences up to what the game holds, so that two readings can
  // be compared.
  core::DataMgr::SaveGame();
  StoredTexts texts;
  for (const std::string& key : engine::Prefs().Keys()) texts[key] = StoredText(session, key);
  return texts;
}

void ExpectUnchanged(Session& session, StoredTexts before, const std::vector<std::string>& exceptions) {
  if (before.empty()) Fail("nothing was remembered");
  StoredTexts now = SaveAndRead(session);
  // Keys that have gone since get an empty text here, so that the one loop finds them too. With
  // a=1, b=2 before and a=1, c=3 now, it reports that b was "2" and is "", and that c was "" and
  // is "3".
  for (const auto& [key, text] : before) now.try_emplace(key);
  std::string changes;
  for (const auto& [key, text] : now) {
    // Looking up a key that is new adds an empty text to the map, which is why it is taken by
    // value.
    if (text == before[key] || std::ranges::count(exceptions, key)) continue;
    changes += fmt::format("\n{} was \"{}\" and is \"{}\"", key, before[key], text);
  }
  if (!changes.empty()) Fail("the save has changed:{}", changes);
}

}  // namespace

void AddPrefCommands(Commands& commands) {
  commands.push_back({"set int KEY N", SetIntPref});
  commands.push_back({"set text KEY TEXT", SetTextPref});
  commands.push_back({"pref KEY", PrintPref});
  commands.push_back({"expect pref KEY VALUE", ExpectPref});
  commands.push_back({"expect stored KEY TEXT", ExpectStored});

  // Shared by both commands and by their copies. It starts empty, which is how ExpectUnchanged can
  // tell that nothing was remembered.
  const auto remembered = std::make_shared<StoredTexts>();
  commands.push_back(
      {"remember", [=](Session& session, const Arguments&) { *remembered = SaveAndRead(session); }});
  commands.push_back({"expect unchanged but TEXT", [=](Session& session, const Arguments& arguments) {
                        ExpectUnchanged(session, *remembered, base::Split(arguments.Text(0), ' '));
                      }});
}

}  // namespace ladle::playtest
