/*
 * Builds each widget from a scrap of XML on the fixture's canvas, drives it with pointer, keys or
 * passing time, and reads back its text, position or the notes taken. Noted returns the notes
 * joined by spaces and starts afresh, so each check sees only what came since the last. Input is
 * followed by a frame before its effect is checked.
 */
#include "core/notify/change_notify.h"
#include "engine/draw/mesh_effect.h"
#include "engine/tween/motions.h"
#include "engine/ui/grid.h"
#include "engine/ui/text_field.h"
#include "shell/audio/audio_mgr.h"
#include "shell/feedback/tips_mgr.h"
#include "shell/feedback/ui_fly_mgr.h"
#include "shell/shell_test.h"
#include "shell/widgets/my_button.h"
#include "shell/widgets/nested_scroll_rect.h"

namespace ladle::shell {
namespace {

using WidgetsTest = test::ShellTest;

TEST_F(WidgetsTest, AHeldButtonRepeatsAndItsReleaseAddsNoClick) {
  MyButton& button = Make(R"(<Button useLongClick="true"/>)").Find<MyButton>("");
  int clicks = 0;
  int clicksAtRelease = 0;
  button.Keep(button.onClick.Connect([&] { ++clicks; }));
  button.AddTouchUpListener([&] { clicksAtRelease = clicks; });
  // Too short to repeat, so it gives one click. The second hold must add at least four.
  Hold({}, 0.3);
  EXPECT_EQ(clicks, 1);
  Hold({}, 1);
  EXPECT_GT(clicks, 4);
  // The listener saved the count at the release; a click added afterwards would make the two
  // differ.
  EXPECT_EQ(clicks, clicksAtRelease);
}

TEST_F(WidgetsTest, AButtonPressedWhileItSlidesStillArrives) {
  engine::Node& button = Make(R"(<MyButton size="400"/>)");
  engine::LocalMoveXTo(button, 100, 1);
  // The press must not stop the move already running on the same node.
  Tap(button);
  game.Run(1);
  EXPECT_EQ(button.LocalPosition().x, 100);
}

TEST_F(WidgetsTest, ANestedStripKeepsLevelDragsAndTurnsPages) {
  engine::Node& outer = Make(R"(<ScrollView size="600"><Node anchor="top" size="600 2000">
    <NestedScrollRect name="strip" axis="horizontal" anchor="top" size="600"><Node anchor="left" size="2000 600"/></NestedScrollRect>
  </Node></ScrollView>)");
  auto& strip = outer.Find<NestedScrollRect>("strip");
  strip.Keep(strip.onPageTurn.Connect(
      [this](PageTurn turn) { Note(turn == PageTurn::DragRight ? "right" : "other"); }));
  // The first drag is mostly level and moves only the strip, by its full -250. The second is
  // mostly upright and goes through to the outer list, without turning a page.
  for (const engine::Vec2 end : {engine::Vec2{-250, 10}, engine::Vec2{10, 25}}) {
    engine::Input().PointerDown({});
    engine::Input().PointerUp(end);
    game.Runtime().Frame();
  }
  EXPECT_EQ(Noted(), "right");
  EXPECT_EQ(strip.Content().AnchoredPosition().x, -250);
  EXPECT_EQ(outer.Child(0).AnchoredPosition().y, 25);
}

TEST_F(WidgetsTest, NavigatingCentresAnItemAsFarAsTheListAllows) {
  engine::Node& list = Make(R"(<List size="200" gap="0"><Node height="300"/><Node name="mid" height="100"/>
    <Node height="300"/><Node name="end" height="10"/></List>)");
  auto& view = list.Find<engine::ScrollView>("");
  // The items are 710 high in a view of 200. The middle of "mid" is 350 down, so scrolling by 250
  // centres it. Centring "end" would take 605, but the list stops at 510, its bottom.
  Utils::ScrollRectNavigate(view, list.Find("mid"), true);
  game.Run(0.3);
  EXPECT_NEAR(list.Find("mid").Position().y, 0, 0.01);
  Utils::ScrollRectNavigate(view, list.Find("end"), false);
  EXPECT_EQ(view.NormalizedPosition().y, 0);
}

TEST_F(WidgetsTest, AGridIsCentredAndACounterEndsOnItsValue) {
  // Three cells and two gaps take 940 of the 1000, which leaves 30 on each side.
  EXPECT_EQ(Make(R"(<Grid with="AutoGridLayoutSize" width="1000" cell="300" gap="20"/>)")
                .Get<engine::Grid>()
                ->Padding()
                .left,
            30);
  engine::Label& label = Make("<Label/>").Find<engine::Label>("");
  // This is 2^53 + 1, which a double cannot hold: a counter that ended on an interpolated double
  // would show ...992.
  Utils::DoGroupedValueChange(label, 0, 9'007'199'254'740'993);
  game.Run(2.5);
  EXPECT_EQ(label.Text(), "9,007,199,254,740,993");
}

TEST_F(WidgetsTest, AFieldEditsWholeCharactersWithinItsLimitAndKeepsBackspaceToItself) {
  auto& field = Make(R"(<InputField limit="4"/>)").Find<engine::TextField>("");
  engine::InputSystem& input = engine::Input();
  field.Keep(input.backPressed.Connect(Noting("back")));
  field.Keep(field.onEndEdit.Connect([this](const std::string& text) { Note(text); }));
  EXPECT_FALSE(field.Find("focus").IsActive());
  Tap(field.GetNode());
  EXPECT_TRUE(field.Find("focus").IsActive());
  input.TypeText("aé厨\nxyz");
  // Typing leaves "aé厨x": the line break is dropped and the limit cuts the rest. Left and
  // Backspace remove 厨, Copy takes "aéx", and at the start only its first letter still fits,
  // giving "aaéx". Enter ends the edit, so the last Backspace is no longer the field's and goes
  // out as back.
  for (const auto key : {engine::Key::Left, engine::Key::Backspace, engine::Key::Copy, engine::Key::Home,
                         engine::Key::Paste, engine::Key::Enter, engine::Key::Backspace}) {
    input.PressKey(key);
  }
  game.Runtime().Frame();
  EXPECT_EQ(Noted(), "aaéx back");
  EXPECT_FALSE(field.Find("focus").IsActive());
}

TEST_F(WidgetsTest, ADigitsFieldTakesTheDigitsAloneWhetherTypedOrPasted) {
  auto& field = Make(R"(<InputField limit="4" digits="true"/>)").Find<engine::TextField>("");
  Tap(field.GetNode());
  // Nine characters for a limit of four: the others are dropped before the limit counts, or only
  // "12" would remain.
  engine::Input().TypeText("1a-2 ３4.5");
  game.Runtime().Frame();
  EXPECT_EQ(field.Text(), "1245") << "a full-width digit is not one of them";
  field.SetText("x7y");
  EXPECT_EQ(field.Text(), "7");
}

TEST_F(WidgetsTest, AnInputMethodShowsItsCompositionAtTheCaretAndKeepsTheKeysUntilItCommits) {
  auto& field = Make(R"(<InputField/>)").Find<engine::TextField>("");
  engine::InputSystem& input = engine::Input();
  Tap(field.GetNode());
  input.TypeText("ab");
  input.PressKey(engine::Key::Left);
  input.ComposeText("ni");
  // The composition is still open, so this key belongs to the input method and must not delete the
  // "a" before the caret.
  input.PressKey(engine::Key::Backspace);
  game.Runtime().Frame();
  EXPECT_EQ(field.Find<engine::Label>("text").Text(), "anib");
  EXPECT_EQ(field.Text(), "ab");

  // Committing puts 你 between "a" and "b" and ends the composition, so the next Backspace is the
  // field's again and removes it whole.
  input.TypeText("你");
  input.PressKey(engine::Key::Backspace);
  game.Runtime().Frame();
  EXPECT_EQ(field.Text(), "ab");
  EXPECT_EQ(field.Find<engine::Label>("text").Text(), "ab");
}

TEST_F(WidgetsTest, OutlinesPutTheirCopiesUnderTheOriginal) {
  // The 122 of the last case fits 41 by 3 samples without the centre, which means half counts held
  // to 20 and 1 rather than the 50 and 0 written.
  const std::pair<const char*, std::size_t> cases[] = {
      {"<Outline8/>", 8},
      {"<CircleOutline/>", 27},
      {R"(<BoxOutline halfSampleCountX="50" halfSampleCountY="0"/>)", 122}};
  for (const auto& [xml, copies] : cases) {
    engine::Mesh mesh(6);
    engine::ApplyMeshEffects(Make(xml), mesh);
    EXPECT_EQ(mesh.size(), 6 * (copies + 1));
    // Later vertices are drawn over earlier ones, so the unmoved original has to come last and a
    // shifted copy first.
    EXPECT_TRUE(mesh.back().color == engine::kWhite && mesh.front().position != engine::Vec2{});
  }
}

TEST_F(WidgetsTest, AGradientIsHalfWayAtItsCentre) {
  engine::Mesh mesh{{.position = {0, 0}}, {.position = {0, 25}}, {.position = {0, 100}}};
  // The mesh is 100 high, so a centre of 0.25 lies at y 25. The vertex there gets the half-way
  // colour although it is only a quarter of the way up.
  engine::ApplyMeshEffects(Make(R"(<UICustomTextGradient center="0.25"/>)"), mesh);
  for (const engine::MeshVertex& vertex : mesh) Note(std::to_string(std::lround(vertex.color.r * 255)));
  EXPECT_EQ(Noted(), "0 127 255");
}

TEST_F(WidgetsTest, IconsFlyHomeAndLeaveTheCounterAtRest) {
  canvas->Add<engine::Component>().Keep(
      core::ChangeNotify::Subscribe(core::ChangeNotifys::GemChange, Noting("gem")));
  // There is no UIFlyMgr node yet, so nothing can fly and the change is announced at once.
  UIFlyMgr::CreateGemsFly({});
  EXPECT_EQ(Noted(), "gem");

  const engine::Node& counter = Make(R"(<FlyTarget flyPlace="Gems" pos="0 800"/>)");
  // Inactive, so the icons must not choose it as their goal.
  Make(R"(<FlyTarget name="ofAClosedWindow" flyPlace="Gems" active="false"/>)");
  const engine::Node& sky = Make("<UIFlyMgr/>");
  UIFlyMgr::CreatFlyRes(ResType::Gem, {}, 100);
  UIFlyMgr::CreateGemsFly({});
  EXPECT_EQ(sky.ChildCount(), 31);
  // While the icons are in the air the change is held back; it is noted once they have landed.
  EXPECT_EQ(Noted(), "");
  game.Run(2.5);
  EXPECT_EQ(Noted(), "gem");
  EXPECT_EQ(sky.ChildCount(), 0);
  EXPECT_EQ(counter.Scale().x, 1);
}

TEST_F(WidgetsTest, AToastStaysUntilItCanBeRead) {
  const engine::Node& tips = Make("<TipsMgr/>");
  TipsMgr::CreateTips("Not enough gold");
  TipsMgr::CreateTips("No browser could open the page. It is at /usr/share/little-ladle/pages/privacy.html");
  EXPECT_EQ(tips.ChildCount(), 2);
  // The time a toast stays grows with its text: the short one is gone after 1.6 seconds, the long
  // one is still there at 4.1 and gone by 5.1.
  game.Run(1.6);
  EXPECT_EQ(tips.ChildCount(), 1);
  game.Run(2.5);
  EXPECT_EQ(tips.ChildCount(), 1);
  game.Run(1);
  EXPECT_EQ(tips.ChildCount(), 0);
}

TEST_F(WidgetsTest, MusicChangesWhileSwitchedOffButNotWhileMuted) {
  engine::Audio& audio = engine::Service<engine::Audio>();
  audio.Open(engine::Assets().PathOf("audio"), nullptr);
  AudioMgr::isMusicOn.Set(false);
  // Nothing sounds while music is off, but the choice is remembered: Bgm_1_0 is what plays after
  // the switch back on.
  AudioMgr::PlayMusic(MusicName::Bgm_1_0);
  EXPECT_EQ(audio.GetMusicState(), engine::Audio::MusicState::Stopped);

  AudioMgr::isMusicOn.Set(true);
  AudioMgr::ResamePlayMusic();
  AudioMgr::SetMute(true);
  // Under mute the request is ignored, and the earlier piece stays current and playing.
  AudioMgr::PlayMusic(MusicName::Bgm_2_0);
  EXPECT_EQ(audio.Music(), "Bgm_1_0");
  EXPECT_EQ(audio.GetMusicState(), engine::Audio::MusicState::Playing);
}

}  // namespace
}  // namespace ladle::shell
