/*
 * Puts together the desktop's native side and registers its classes under the names the game
 * calls, until destruction takes them out again. The store, the ads and the pack define their
 * methods on the shared bridge as they are constructed; the constructor's body adds those of the
 * device. The first call on the bridge sets off the greeting, which reports the region, the pack
 * and undelivered purchases before that call is carried out.
 */
#include "desktop/desktop_layer.h"

#include <utility>

#include <boost/algorithm/string/case_conv.hpp>

#include "base/log.h"
#include "desktop/pay_sheet.h"
#include "desktop/support_sheet.h"
#include "engine/native/native_layer.h"
#include "engine/runtime/device.h"
#include "engine/runtime/service.h"
#include "engine/templates/templates.h"

namespace ladle::desktop {
namespace {

constexpr char kBridgeClass[] = "com.littleladle.Bridge";
constexpr char kAnalyticsClass[] = "com.littleladle.Analytics";
constexpr char kSupportClass[] = "com.littleladle.Support";

// Takes any event, writes it to the log and sends it nowhere.
class LoggedAnalytics : public engine::NativeClass {
 public:
  explicit LoggedAnalytics(std::shared_ptr<const BridgeClass> faults) : faults_(std::move(faults)) {}

  engine::NativeValue Call(std::string_view method, const engine::NativeArgs& args) override {
    // The faults are the bridge's own, so one set there for an analytics method's name works here.
    // Only Fail has an effect, as nothing is answered.
    if (faults_->FaultOf(method) == Fault::Fail) throw engine::NativeError("it was made to fail");
    std::string values;
    for (const engine::NativeValue& value : args) values += " | " + engine::ToText(value);
    base::LogDebug("Analytics: {}{}", method, values);
    return {};
  }

 private:
  std::shared_ptr<const BridgeClass> faults_;
};

}  // namespace

// Members are built in the order of their declaration, so the two bridge classes and files_ must
// stay declared before the members that take references to them. The options are moved from only
// in the body, after the initialisers have read them.
DesktopLayer::DesktopLayer(DesktopOptions options)
    : files_(engine::Device().dataFolder),
      account_(*bridge_, files_),
      store_(*bridge_, files_, options.products, options.productName),
      ads_(*bridge_),
      pack_(*bridge_, options.isPackPresent),
      supportDesk_(*support_, files_) {
  DefineDeviceMethods(std::move(options));
  bridge_->onFirstCall = [this] { Greet(); };
  auto& layer = engine::Service<engine::NativeLayer>();
  layer.Register(kBridgeClass, bridge_);
  layer.Register(kAnalyticsClass, std::make_shared<LoggedAnalytics>(bridge_));
  layer.Register(kSupportClass, support_);
  engine::TemplateLibrary& templates = engine::Templates();
  templates.Register<PaySheet>(PaySheet::kTemplate);
  templates.Register<SupportSheet>(SupportSheet::kTemplate);
}

// The bridge's methods hold plain pointers to this object's members. Left registered, they could
// be called after those members are gone.
DesktopLayer::~DesktopLayer() {
  auto& layer = engine::Service<engine::NativeLayer>();
  layer.Unregister(kBridgeClass);
  layer.Unregister(kAnalyticsClass);
  layer.Unregister(kSupportClass);
}

void DesktopLayer::DefineDeviceMethods(DesktopOptions options) {
  BridgeClass& bridge = *bridge_;
  // Returned at once and in UTC, whereas SyncServerTime answers through a callback.
  bridge.Define("GetTimeStamp", [] { return engine::Clock().UtcNow().UnixMilliseconds(); });
  // In local time, so that the game's day turns at the player's midnight.
  bridge.Define(
      "SyncServerTime",
      [&bridge] { bridge.Answer("OnSyncTime", engine::Clock().LocalNow().ToString("yyyyMMddHHmmss")); },
      [&bridge] { bridge.Answer("OnSyncTime", "error"); });

  // A key that the options do not list gives an empty text, the same as the failing form does.
  bridge.Define(
      "GetRemoteConfig",
      [config = std::move(options.remoteConfig)](const std::string& key) {
        return config.contains(key) ? config.at(key) : std::string();
      },
      [](const std::string&) { return std::string(); });
  bridge.Define("RequestConfig", [debug = options.debug] { return debug; });
  bridge.Define("RequestLogConfig", [debug = options.debug] { return debug; });
  bridge.Define("RequestUseSdkConfig", [] { return true; });
  bridge.Define("IsEu", [] { return false; });

  // A desktop has none of these.
  for (const char* prompt : {"ShowExit", "StartVibrator", "Comment"}) bridge.Define(prompt, [] {});
  bridge.Define("ContactUs", [](const std::string& /*subject*/) {});
}

// An absent pack sends nothing. Each purchase still listed as undelivered is sent again at every
// start until its delivery is noted.
void DesktopLayer::Greet() {
  bridge_->Answer("GetRegion", boost::algorithm::to_lower_copy(engine::Device().region));
  pack_.Announce(bridge_->KeepReply());
  store_.ReportUndelivered();
}

}  // namespace ladle::desktop
