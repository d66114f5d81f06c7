// A row of the club list: its number, name, members and minimum level, and the button that joins it.
#pragma once

#include "club_client/protocol/Guild.pb.h"
#include "shell/windows/view.h"

namespace ladle::clubs {

class ItemGuildJoinInCtr : public shell::View {
 public:
  void SetData(int index, const club_client::wire::GuildInfo& guild);

 protected:
  void Bind() override;

 private:
  club_client::wire::GuildInfo guild_;
};

}  // namespace ladle::clubs
