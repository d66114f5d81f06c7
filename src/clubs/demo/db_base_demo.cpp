/*
 * Turns on debug logging, then ties each of four buttons to its label, which a press writes to the
 * client's log.
 */
#include "clubs/demo/db_base_demo.h"

#include "clubs/demo/demo_client.h"

namespace ladle::clubs {

void DbBaseDemo::OnCreate() {
  Demo().agent.Log().SetDebug(true);
  for (const auto& [button, label] :
       {std::pair{"btgetAllMessages", "获取帮组消息"}, std::pair{"btgetMessage", "获取消息"},
        std::pair{"btupdateMessage", "更新消息"}, std::pair{"btsaveMessage", "保存消息"}}) {
    OnClick(button, [label] { Demo().agent.Log().D("{}", label); });
  }
}

}  // namespace ladle::clubs
