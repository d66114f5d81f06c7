// The developer scenes' club page: the club last asked for by its id, with its members, and leaving it,
// dismissing it or going to its chat.
#pragma once

#include <string>

#include "club_client/protocol/Guild.pb.h"
#include "clubs/routine_queue.h"
#include "shell/windows/view.h"

namespace ladle::clubs {

class MyGuildInfo : public shell::View {
 protected:
  void OnStart() override;
  void Update() override;

 private:
  void back();
  void quitGuild();
  void dismissGuild();
  void enterIM();

  RoutineQueue uiActions_;
};

}  // namespace ladle::clubs
