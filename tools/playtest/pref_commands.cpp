// Writing, printing and checking preferences.
#include "playtest/commands.h"
#include "playtest/session.h"

namespace ladle::playtest {
namespace {

// Empty where there is none.
std::string StoredText(Session& session, const std::string& key) {
  session.Game();
  const engine::PrefValue* value = engine::Prefs().Value(key);
  return value ? std::visit([](const auto& held) { return fmt::format("{}", held); }, *value) : "";
}

void SetIntPref(Session& session, const Arguments& arguments) {
  session.EditPrefs([&](engine::PrefStore& prefs) {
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
  if (stored != arguments.Text(1)) Fail("it is \"{}\"", stored);
}

}  // namespace

void AddPrefCommands(Commands& commands) {
  commands.push_back({"set int KEY N", SetIntPref});
  commands.push_back({"set text KEY TEXT", SetTextPref});
  commands.push_back({"pref KEY", PrintPref});
  commands.push_back({"expect pref KEY VALUE", ExpectPref});
}

}  // namespace ladle::playtest
