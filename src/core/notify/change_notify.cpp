#include "core/notify/change_notify.h"

#include <utility>

#include "engine/runtime/service.h"

namespace ladle::core {

namespace {

struct Bus {
  base::Signal<ChangeNotifys> single;
  base::Signal<ChangeNotifys, int> counted;
};

}  // namespace

base::Subscription ChangeNotify::Subscribe(std::function<void(ChangeNotifys)> handler) {
  return engine::Service<Bus>().single.Connect(std::move(handler));
}

base::Subscription ChangeNotify::Subscribe(ChangeNotifys kind, std::function<void()> handler) {
  return Subscribe([kind, handler = std::move(handler)](ChangeNotifys raised) {
    if (raised == kind) handler();
  });
}

void ChangeNotify::OnDataChangeHandle(ChangeNotifys kind) { engine::Service<Bus>().single.Raise(kind); }

base::Subscription ChangeNotify::SubscribeCounted(std::function<void(ChangeNotifys, int)> handler) {
  return engine::Service<Bus>().counted.Connect(std::move(handler));
}

void ChangeNotify::OnDataChangeHandle(ChangeNotifys kind, int count) {
  engine::Service<Bus>().counted.Raise(kind, count);
}

}  // namespace ladle::core
