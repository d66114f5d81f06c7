// What the native layer says and does: an answer of its own, and methods that go wrong.
#include <array>
#include <string>
#include <string_view>
#include <utility>

#include <fmt/core.h>

#include "core/native/native_names.h"
#include "desktop/bridge_class.h"
#include "engine/native/native_layer.h"
#include "engine/runtime/service.h"
#include "playtest/commands.h"
#include "playtest/session.h"

namespace ladle::playtest {
namespace {

using desktop::Fault;

constexpr std::array<std::pair<std::string_view, Fault>, 4> kFaults{{
    {"none", Fault::None},
    {"fail", Fault::Fail},
    {"stall", Fault::Stall},
    {"rubbish", Fault::Rubbish},
}};

// Arrives on the next frame, as the layer's own answers do.
void SendAnswer(Session& session, const Arguments& arguments) {
  session.Game();
  engine::Service<engine::NativeLayer>().Send(core::kBridgeReceiver, arguments.Text(0), arguments.Text(1));
}

}  // namespace

void AddNativeCommands(Commands& commands) {
  commands.push_back({"answer CALLBACK TEXT", SendAnswer});
  for (const auto& [kind, fault] : kFaults) {
    commands.push_back(
        {fmt::format("fault METHOD {}", kind), [fault](Session& session, const Arguments& arguments) {
           session.SetFault(arguments.Text(0), fault);
         }});
  }
}

}  // namespace ladle::playtest
