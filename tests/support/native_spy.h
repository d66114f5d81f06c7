// Listens in place of the native layer's analytics, and to the bus and the requests for windows.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/native/native_names.h"
#include "core/notify/change_notify.h"
#include "core/requests/native_requests.h"
#include "core/requests/requests.h"
#include "core/requests/tip_requests.h"
#include "engine/native/native_layer.h"
#include "engine/runtime/assets.h"
#include "engine/runtime/host.h"

namespace ladle::test {

// Belongs to the runtime on which it was made.
class NativeSpy {
 public:
  NativeSpy() {
    engine::Service<engine::NativeLayer>().Register(core::kAnalyticsClass, analytics_);
    // With no texts in it, each tip shows its key.
    engine::Assets().Put("GameAsset/LanguageAsset.json", "{}");
    host_.Keep(core::ChangeNotify::Subscribe([this](core::ChangeNotifys kind) { ++notices[kind]; }));
    host_.Keep(core::HandleRequest<core::TipWindowRequest>([this](auto& tip) { tips.push_back(tip.text); }));
    host_.Keep(core::HandleRequest<core::ToastRequest>([this](auto& tip) { tips.push_back(tip.text); }));
    host_.Keep(
        core::HandleRequest<core::ChooseSaveRequest>([this](auto& offer) { offers.push_back(offer.json); }));
  }

  // The calls of one analytics method since the last look, each as its values between bars.
  std::vector<std::string> Take(const std::string& method) {
    return std::exchange(analytics_->calls[method], {});
  }
  // The same for attribution milestones, each by its analytics name.
  std::vector<std::string> TakeMilestones() {
    std::vector<std::string> names = Take("OnAdjustEvent");
    for (std::string& name : names) name.erase(0, name.find('|') + 1);
    return names;
  }

  std::map<core::ChangeNotifys, int> notices;
  std::vector<std::string> tips;
  std::vector<std::string> offers;

 private:
  struct Analytics : engine::NativeClass {
    engine::NativeValue Call(std::string_view method, const engine::NativeArgs& args) override {
      std::string values;
      for (const auto& value : args) values += "|" + engine::ToText(value);
      calls[std::string(method)].push_back(values.substr(1));
      return {};
    }
    std::map<std::string, std::vector<std::string>> calls;
  };

  std::shared_ptr<Analytics> analytics_ = std::make_shared<Analytics>();
  engine::Host host_;
};

}  // namespace ladle::test
