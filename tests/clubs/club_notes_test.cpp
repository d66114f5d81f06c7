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
  using enum ClubChatMessageKind;
  const auto note = [](const std::string& content) { return NoteOf(DVMessage(content)); };
  EXPECT_EQ(note(R"({"n":"Ada","t":"0","k":"k_msgSalvaged","c":400})"),
            (ClubNote{"k_msgSalvaged", Salvaged}));
  EXPECT_EQ(note(R"({"n":"Ada","t":"1","k":"k_msgJoined"})"), (ClubNote{"k_msgJoined", Joined}));
  for (const char* other :
       {R"({"n":"Ada","t":"0","k":"k_vaultFree","c":400})", R"({"n":"Ada","t":"7","k":"k_x"})",
        R"({"n":"Ada","k":"k_msgJoined"})", "hello", "[1,2]", ""}) {
    EXPECT_EQ(note(other), std::nullopt) << other;
  }
  EXPECT_EQ(NoteOf(DVSystemMessage("u", 102, "gone", R"({"userName":"Bo"})")),
            (ClubNote{"k_msgKickOut", KickOut}));
  EXPECT_EQ(NoteOf(DVSystemMessage("u", 103, "gone", "not json")), (ClubNote{"k_msgLeaved", Leaved}));
  EXPECT_EQ(NoteOf(DVSystemMessage("u", 500, "removed", "{}")), std::nullopt);
}

// Another member's note is input: a field that is not what it must be loses that note's row, and no more.
TEST(ClubNotes, ANoteWithABadFieldIsLeftOutAlone) {
  test::TestGame game;
  const test::NativeSpy spy;
  const auto note = [](const std::string& content) { return NoteOf(DVMessage(content)); };
  for (const char* bad :
       {R"({"n":"Ada","t":"0","k":"k_msgSalvaged","c":5.5})",
        R"({"n":"Ada","t":"0","k":"k_msgSalvaged","c":1e40})",
        R"({"n":"Ada","t":"0","k":"k_msgSalvaged","c":"many"})", R"({"n":"Ada","t":"0","k":"k_msgSalvaged"})",
        R"({"n":"Ada","t":1.5,"k":"k_msgJoined"})"}) {
    EXPECT_EQ(note(bad), std::nullopt) << bad;
  }
  // The kind is a number to the service's other clients, and a text as this game writes it.
  EXPECT_EQ(note(R"({"n":"Ada","t":0,"k":"k_msgSalvaged","c":400})"),
            (ClubNote{"k_msgSalvaged", ClubChatMessageKind::Salvaged}));
  EXPECT_EQ(note(R"({"n":"Ada","t":2,"k":"k_msgLeaved"})"),
            (ClubNote{"k_msgLeaved", ClubChatMessageKind::Leaved}));
}

// The chat delivers a note's extents in their escaped form, which the store unescapes.
TEST(ClubNotes, ANoteHeardLiveNamesItsMemberAsOneReadFromTheStore) {
  test::GameSetup setup;
  setup.assetFolder = BUILT_ASSETS;
  test::TestGame game(setup);
  const DVSystemMessage stored("u", 101, "Bo", R"({"userName":"Bo"})");
  DVSystemMessage heard;
  ASSERT_TRUE(heard.ParseJsonContent(stored.content));
  ASSERT_NE(heard.extents, stored.extents);
  const auto note = NoteOf(heard);
  ASSERT_TRUE(note.has_value());
  EXPECT_THAT(note->text, testing::HasSubstr("Bo"));
  EXPECT_EQ(note, NoteOf(stored));
}

}  // namespace
}  // namespace ladle::clubs
