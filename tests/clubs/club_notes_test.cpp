#include "clubs/windows/club_notes.h"

#include <gmock/gmock.h>

#include "support/native_spy.h"
#include "support/test_game.h"

namespace ladle::clubs {
namespace {

using club_client::DVMessage;
using club_client::DVSystemMessage;

// With no texts loaded, a line shows its key.
TEST(ClubNotes, OthersNotesShowOnlyWhenTheirKeyIsTheirKinds) {
  test::TestGame game;
  const test::NativeSpy spy;
  const auto note = [](const std::string& content) { return NoteText(DVMessage(content)); };
  EXPECT_EQ(note(R"({"n":"Ada","t":"0","k":"k_msgSalvaged","c":400})"), "k_msgSalvaged");
  EXPECT_EQ(note(R"({"n":"Ada","t":"1","k":"k_msgJoined"})"), "k_msgJoined");
  for (const char* other :
       {R"({"n":"Ada","t":"0","k":"k_vaultFree","c":400})", R"({"n":"Ada","t":"7","k":"k_x"})",
        R"({"n":"Ada","k":"k_msgJoined"})", "hello", "[1,2]", ""}) {
    EXPECT_EQ(note(other), std::nullopt) << other;
  }
  EXPECT_EQ(NoteText(DVSystemMessage("u", 102, "gone", R"({"userName":"Bo"})")), "k_msgKickOut");
  EXPECT_EQ(NoteText(DVSystemMessage("u", 103, "gone", "not json")), "k_msgLeaved");
  EXPECT_EQ(NoteText(DVSystemMessage("u", 500, "removed", "{}")), std::nullopt);
}

}  // namespace
}  // namespace ladle::clubs
