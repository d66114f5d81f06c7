/*
 * Drives windows through opening, closing, the back key, the fishing game and a change of
 * language, and judges them by the words they leave behind. ProbeWindow writes a word from each of
 * its hooks into the test that its request points to, and the tests compare those words, joined by
 * spaces, with the order they expect. Reading the notes empties them, so an expectation covers
 * just what came since the last reading. Tests run the game for set times, which lets them step in
 * halfway through an animation.
 */
#include <string>
#include <thread>
#include <vector>

#include "base/log.h"
#include "core/notify/change_notify.h"
#include "shell/feedback/tip_window.h"
#include "shell/feedback/tips_mgr.h"
#include "shell/feedback/waitting_window.h"
#include "shell/shell_test.h"
#include "shell/startup/framework_init.h"
#include "shell/windows/back_key.h"
#include "shell/windows/fishing_view.h"
#include "shell/windows/panel_anim_ctr.h"
#include "support/log_capture.h"

namespace ladle::shell {
namespace {

// The notes are held by a plain pointer, so the test must outlive the window's use of the request,
// which goes on until WindowHided.
struct ProbeRequest {
  test::Notes* notes;
  std::string word = "data";
};

class ProbeWindow : public BaseWindow<ProbeWindow, ProbeRequest> {
  void OnShowSetData(const Request& request) override { request.notes->Note(request.word); }
  void RefreshHud() override { GetRequest().notes->Note("refresh"); }
  void WindowShowed() override { GetRequest().notes->Note("showed"); }
  void OnBeforeHide() override { GetRequest().notes->Note("beforeHide"); }
  void WindowHided() override { GetRequest().notes->Note("hided"); }
};

class WindowTest : public test::ShellTest {
 protected:
  WindowTest() {
    engine::Templates().Register<ProbeWindow>("Probe");
    // A component on the canvas keeps the handler, so that it goes on answering after the
    // constructor has returned.
    canvas->Add<engine::Component>().Keep(core::HandleRequest<QuitRequest>(Noting("quit")));
  }

  engine::Node& OpenProbe(const std::string& attributes = {}) {
    engine::Node& window = Make(R"(<Dialog title="Probe" with="CanvasGroup Probe" )" + attributes + "/>");
    core::Open(ProbeRequest{this});
    return window;
  }

  std::string NotedAfter(double seconds) {
    game.Run(seconds);
    return Noted();
  }
};

TEST_F(WindowTest, TheStepsComeInOrderWithAndWithoutTheAnimation) {
  engine::Node& animated = OpenProbe();
  // This request comes while the window is still opening and is dropped: neither a second "data"
  // nor "again" is noted.
  core::Open(ProbeRequest{this, "again"});
  EXPECT_EQ(Noted(), "data refresh");
  EXPECT_FALSE(animated.IsActive());
  EXPECT_EQ(NotedAfter(0.3), "showed");
  Close<ProbeRequest>();
  EXPECT_EQ(NotedAfter(0.2), "beforeHide hided");

  OpenProbe(R"(useWindowAction="false")");
  EXPECT_EQ(NotedAfter(0.02), "data refresh showed");
  Close<ProbeRequest>();
  // Without the animation the closing is over before Close returns, and the two hooks come the
  // other way round.
  EXPECT_EQ(Noted(), "hided beforeHide");
}

TEST_F(WindowTest, ClosedAtOnceItNeverAppearsAndReopenedWhileClosingItStays) {
  engine::Node& window = OpenProbe();
  Close<ProbeRequest>();
  EXPECT_EQ(NotedAfter(1), "data refresh beforeHide hided");

  core::Open(ProbeRequest{this});
  game.Run(1);
  Close<ProbeRequest>();
  core::Open(ProbeRequest{this});
  // Had the first closing run to its end, "hided" would stand between "beforeHide" and "data".
  EXPECT_THAT(NotedAfter(1), testing::EndsWith("beforeHide data refresh showed"));
  EXPECT_TRUE(window.IsActive());
}

TEST_F(WindowTest, ReopenedInTheLastFrameOfClosingItIsNotToldThatItHid) {
  engine::Node& window = OpenProbe();
  NotedAfter(1);
  Close<ProbeRequest>();
  // The timer sits on the window itself and fires 0.095 s after the close, while the window is
  // still on its way out.
  window.Get<ProbeWindow>()->Invoke(0.095f, [this] { core::Open(ProbeRequest{this}); });
  EXPECT_EQ(NotedAfter(1), "beforeHide data refresh showed");
}

TEST_F(WindowTest, TheShadeClosesItButThePanelDoesNotAndWhileClosingItTakesNoInput) {
  engine::Node& window = OpenProbe();
  game.Run(1);
  Tap(window.Find("Panel"));
  EXPECT_TRUE(IsShowed<ProbeRequest>());

  auto& close = window.Find<engine::Button>("btClose");
  close.Keep(close.onClick.Connect(Noting("click")));
  Tap({0, 900});
  Tap(close.GetNode());
  // A click taken during the closing would be noted after "showed" and break this ending.
  EXPECT_THAT(NotedAfter(1), testing::EndsWith("showed beforeHide hided"));
}

TEST_F(WindowTest, TheBackKeyClosesTopFirstThenOffersToQuitUnlessLockedOrBlocked) {
  engine::Node& probe = OpenProbe();
  Make("<TipWindow/>");
  Make("<WaittingWindow/>");
  TipsMgr::ShowTipsWindow("hello");
  core::Open(WaittingRequest{});
  NotedAfter(1);
  BackKey::CloseAllWindows();
  // The waiting window stops the back key, so the tip stays until the CancelPurchase notice below
  // has cleared the way.
  EXPECT_TRUE(IsShowed<core::TipWindowRequest>());

  core::ChangeNotify::OnDataChangeHandle(core::ChangeNotifys::CancelPurchase);
  game.Run(1);
  BackKey::CloseAllWindows();
  EXPECT_TRUE(!IsShowed<core::TipWindowRequest>() && IsShowed<ProbeRequest>());

  BackKey::SetWindowLock(probe);
  BackKey::CloseAllWindows();
  // The lock holds off the back key but not the direct Close below. Once that has closed the
  // probe, the key finds nothing left and asks to quit.
  EXPECT_EQ(NotedAfter(1), "");
  Close<ProbeRequest>();
  NotedAfter(1);
  BackKey::CloseAllWindows();
  EXPECT_EQ(Noted(), "quit");
}

TEST_F(WindowTest, ASubPanelIgnoresTapsWhileClosingShownAgainEndsAtItsScaleAndTheBackKeyClosesIt) {
  // The scale of 2 tells a panel that returns to its own size from one that ends at 1 or wherever
  // the interrupted closing had shrunk it to.
  engine::Node& node = Make(R"(<CanvasGroup with="PanelAnimCtr" active="false">
                                 <Node name="Panel" scale="2"><Button name="btOk" size="200"/></Node>
                               </CanvasGroup>)");
  PanelAnimCtr& panel = *node.Get<PanelAnimCtr>();
  auto& ok = node.Find<engine::Button>("btOk");
  ok.Keep(ok.onClick.Connect(Noting("ok")));
  panel.ShowWindow(false);
  game.Run(1);
  Tap(ok.GetNode());
  panel.CloseWindow();
  Tap(ok.GetNode());
  EXPECT_EQ(Noted(), "ok");
  game.Run(0.05);
  panel.ShowWindow(true, Noting("open"));
  EXPECT_EQ(NotedAfter(1), "open");
  EXPECT_TRUE(node.IsActive() && node.Find("Panel").Scale().x == 2);

  BackKey::CloseAllWindows();
  // Silence means that the panel used up the key press; otherwise "quit" would be noted.
  EXPECT_EQ(NotedAfter(1), "");
  EXPECT_FALSE(node.IsActive());
}

// Windows shown over the fishing game go back where they were made as it closes, whether they are open or
// closing, and answer from there.
TEST_F(WindowTest, WindowsShownOverTheFishingGameOutliveIt) {
  engine::Node& fishing = Make("<Node/>");
  core::Flags().isInFishing = true;
  engine::Service<FishingUi>().uiView = fishing;
  engine::Node& window = OpenProbe();
  EXPECT_EQ(window.Parent(), &fishing);
  NotedAfter(1);
  Close<ProbeRequest>();
  CloseFishingView();
  EXPECT_EQ(window.Parent(), canvas.Get());
  core::Open(ProbeRequest{this, "again"});
  // The isInFishing flag is still set here, so the window has to stay on the canvas in spite of
  // it.
  EXPECT_EQ(window.Parent(), canvas.Get()) << "shown again after the game has gone";
  fishing.Destroy();
  core::Flags().isInFishing = false;
  EXPECT_THAT(NotedAfter(1), testing::EndsWith("beforeHide again refresh showed"));
}

TEST_F(WindowTest, AChangeOfLanguageRedrawsWhatIsOpen) {
  OpenProbe();
  const engine::Label& label = Make(R"(<Label text="k_tipTitle"/>)").Find<engine::Label>("");
  NotedAfter(1);
  core::DataMgr::SetGameLanguage(core::GameLanguage::German);
  // "refresh" comes without "data": the window redraws from the request it already has.
  EXPECT_EQ(label.Text() + ' ' + Noted(), "Hinweis refresh");
}

TEST_F(WindowTest, WorkFromAnotherThreadRunsInTheNextFrameWithWhatItQueuesItself) {
  FrameworkInit& framework = FrameworkInit::Launch();
  // Joining first makes sure that the action is queued before the check. It waits for a frame, and
  // that one frame also runs the action queued from inside it.
  std::thread([&] { framework.AddUIAction([&] { framework.AddUIAction(Noting("ran")); }); }).join();
  EXPECT_EQ(Noted(), "");
  game.Runtime().Frame();
  EXPECT_EQ(Noted(), "ran");
}

TEST_F(WindowTest, AnErrorIsReportedWithTheDeviceAndWhereItWasLogged) {
  FrameworkInit::Launch();
  const test::LogCapture log;
  base::LogError("Out of memory");
  game.Runtime().Frame();
  std::vector<std::string> reports = log.At(base::LogLevel::Info);
  std::erase_if(reports, [](const std::string& line) { return !line.starts_with("------> Error("); });
  // An ASSERT, because the lines below read reports[0] and must not run on an empty list.
  ASSERT_EQ(reports.size(), 1u);
  EXPECT_THAT(reports[0], testing::StartsWith("------> Error(Operating: Linux\nGameVersion: "));
  EXPECT_THAT(reports[0], testing::HasSubstr("\nOut of memory\n"));
  // The error is logged from this test's own body, so this text must change along with the test's
  // name.
  EXPECT_THAT(reports[0], testing::HasSubstr("AnErrorIsReportedWithTheDeviceAndWhereItWasLogged"));
}

}  // namespace
}  // namespace ladle::shell
