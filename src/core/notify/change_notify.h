// The bus on which changes of the player's state are announced to whatever shows or depends on them.
//
//   Keep(ChangeNotify::Subscribe(ChangeNotifys::GoldChange, [this] { RefreshPrice(); }));
//   ChangeNotify::OnDataChangeHandle(ChangeNotifys::GoldChange);
//
// Handlers run inside the raise, in the order in which they subscribed. One that subscribes during a raise
// waits for the next, and one whose subscription has ended is never called. The bus belongs to the main
// thread: other threads queue their raises there.
#pragma once

#include <functional>

#include "base/signal.h"
#include "core/notify/change_notifys.h"

namespace ladle::core {

class ChangeNotify {
 public:
  [[nodiscard]] static base::Subscription Subscribe(std::function<void(ChangeNotifys)> handler);
  [[nodiscard]] static base::Subscription Subscribe(ChangeNotifys kind, std::function<void()> handler);
  static void OnDataChangeHandle(ChangeNotifys kind);

  // Changes that carry a count travel apart: the handlers above do not hear them.
  [[nodiscard]] static base::Subscription SubscribeCounted(std::function<void(ChangeNotifys, int)> handler);
  static void OnDataChangeHandle(ChangeNotifys kind, int count);
};

}  // namespace ladle::core
