/*
 * Builds the window's controls in Initialized: rows that lead to restaurants, the settings, and
 * the buttons that call cheats. After that the handlers work on their own, reading a text field or
 * the drop-down when clicked rather than when wired. Showing the window brings the slider in line
 * with the game's speed and holds the list still until WindowShowed.
 */
#include "hud/debug/debug_window.h"

#include <cmath>

#include "base/format.h"
#include "core/calendar/adventure_mgr.h"
#include "core/data/data_mgr.h"
#include "core/native/native_bridge.h"
#include "core/summer/bean_summer_task_mgr.h"
#include "core/tables/data_city.h"
#include "core/tables/data_scenes.h"
#include "engine/runtime/frame_time.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/slider.h"
#include "engine/ui/text_field.h"
#include "engine/ui/toggle.h"
#include "hud/debug/cheats.h"
#include "hud/debug/drop_down.h"
#include "hud/debug/item_debug_go_map.h"

namespace ladle::hud {
namespace {

// The slider goes in whole steps from the normal speed to this.
constexpr float kTopGameSpeed = 10;

}  // namespace

void DebugWindow::Initialized() {
  AddMapRows();
  WireSettings();
  WireCheats();
}

// Clones the row template for the restaurants that have a scene record. SetData names, labels and
// activates the clone, counting from 1: city 0, scene 2 reads "1_3".
void DebugWindow::AddMapRows() {
  const engine::Node& preGoMap = Find("preGoMap");
  const core::DataScenes& scenes = core::DataMgr::dataScenes();
  for (const core::GameDatas::City& city : core::DataMgr::dataCity().city()) {
    if (city.Group < 0) continue;
    for (int scene = 0; scene < scenes.GetCitySceneCount(city.Group); ++scene) {
      if (scenes.GetScene(city.Group, scene))
        preGoMap.Clone().Find<ItemDebugGoMap>("").SetData(city.Group, scene);
    }
  }
}

void DebugWindow::WireSettings() {
  using core::NativeBridge;
  auto& skipSdk = Find<engine::Toggle>("toggleSkipSdk");
  // The toggle says the reverse of the setting: on means the SDK is not used. It is set silently,
  // so that filling it in does not write the setting back.
  skipSdk.SetOnSilently(!NativeBridge::IsUseSdk());
  Keep(skipSdk.onChanged.Connect([](bool skip) { NativeBridge::SetUseSdk(!skip); }));

  auto& localTime = Find<engine::Toggle>("toggleUseLocalTImeSdk");
  localTime.SetOnSilently(NativeBridge::IsUseLocalTime());
  Keep(localTime.onChanged.Connect(&NativeBridge::SetUseLocalTime));

  Keep(Find<engine::Slider>("sliderGameSpeed").onChanged.Connect([this](float share) {
    // A share of 0 gives speed 1 and a share of 1 gives 10. In between, 0.25 makes 3.25, so 3, and
    // 0.5 makes 5.5, so 6, as std::round takes halves away from zero.
    engine::Time().SetScale(std::round(std::lerp(1.0f, kTopGameSpeed, share)));
    ShowGameSpeed();
  }));
}

void DebugWindow::WireCheats() {
  OnSubmit("btAddCoins", "ifCoins", cheats::AddCoins);
  OnSubmit("btAddGems", "ifGems", cheats::AddGems);
  OnSubmit("btAddFood", "ifFood", cheats::AddFood);
  OnSubmit("btAddMerchantGems", "ifMerchantGems", cheats::AddMerchantGems);
  OnSubmit("btAddOxygen", "ifOxygenNum", cheats::AddOxygen);
  OnSubmit("btAddBait", "ifBaitNum", cheats::AddBait);
  OnSubmit("btAddEquip", "ifEquipId", cheats::AddEquip);
  OnClick("btAddBox", [this] { cheats::AddBox(Find<DropDown>("ddAddBox").Value()); });
  OnClick("btEnterEndless", [this] { StartRoutine(Click_EnterEndless()); });

  OnClick("btTuhao", cheats::ShowInvestor);
  OnClick("btRobot", cheats::ShowRobot);
  OnClick("btResetSkillTime", cheats::ResetSkillTime);
  OnClick("btResetFreeBoxCd", cheats::ResetFreeBoxCd);
  OnClick("btResetFreeBoxCount", cheats::ResetFreeBoxCount);
  OnClick("btResetSignIn", cheats::ResetSignIn);
  OnClick("btResetTask", cheats::ResetTask);
  OnClick("btResetHelperState", cheats::ResetHelperState);
  OnClick("btAdventureLevelToMax", core::AdventureMgr::DebugSetLevelToMax);
  OnClick("btResetDiveMeter", cheats::ResetDiveMeter);
  OnClick("btSummerTaskAllDone", core::BeanSummerTaskMgr::DebugSetTaskToMax);
  OnClick("btResetSummerTask", core::BeanSummerTaskMgr::DebugResetTaskProgress);
  OnClick("btTestCloudSave", cheats::TestCloudSave);
  OnClick("btDeleteSave", cheats::DeleteSave);
}

void DebugWindow::OnSubmit(std::string_view button, std::string_view field, void (*cheat)(std::string_view)) {
  // Looks the field up once and keeps a reference, so the field must live as long as the button's
  // handler. The text is read anew at each click.
  OnClick(button, [&input = Find<engine::TextField>(field), cheat] { cheat(input.Text()); });
}

// At the end of the frame, so that the floor never sees the chapter that replaces its own.
engine::Routine DebugWindow::Click_EnterEndless() {
  co_await engine::EndOfFrame();
  // The field is read after the wait, so the cheat gets the text as it stands then.
  cheats::EnterEndless(Find<engine::TextField>("ifEndlessCount").Text());
}

void DebugWindow::ShowGameSpeed() const {
  SetText("tGameSpeed", base::Format("游戏运行速度:{0}", engine::Time().Scale()));
}

void DebugWindow::OnShowSetData(const Request& /*request*/) {
  // The reverse of the slider's sum: speed 4 gives 3 / 9, a third, which the slider's handler
  // turns back into 4.
  if (const float speed = engine::Time().Scale(); speed > 1)
    Find<engine::Slider>("sliderGameSpeed").SetValue((speed - 1) / (kTopGameSpeed - 1));
  ShowGameSpeed();
  auto& scrollRect = Find<engine::ScrollView>("scrollRect");
  scrollRect.SetNormalizedPosition({0, 1});
  // Neither axis scrolls until WindowShowed frees the second one, so the list stays where it was
  // just put.
  scrollRect.SetAxes(false, false);
}

void DebugWindow::WindowShowed() { Find<engine::ScrollView>("scrollRect").SetAxes(false, true); }

}  // namespace ladle::hud
