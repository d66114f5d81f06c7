#include "clubs/windows/club_members.h"

#include "club_client/protocol/wire.h"
#include "shell/texts/text.h"

namespace ladle::clubs {

const char* RoleKey(int role) {
  switch (static_cast<club_client::PlayerRole>(role)) {
    case club_client::PlayerRole::GUILD_PRESIDENT:
      return "k_president";
    case club_client::PlayerRole::GUILD_MANAGER:
      return "k_manager";
    default:
      return "k_clubMember";
  }
}

std::string CityText(const std::optional<base::Json>& profile) {
  if (!profile) return "";
  const base::Json* city = profile->Find("cc");
  std::string text = city && city->IsNumber() ? shell::Text("k_city") + " " + city->ToString() : "";
  const base::Json* started = profile->Find("es");
  const base::Json* endless = profile->Find("el");
  if (started && endless && started->IsNumber() && endless->IsNumber() && started->AsDouble() > 0) {
    text += " / " + shell::Text("k_endlessMode") + " " + endless->ToString();
  }
  return text;
}

}  // namespace ladle::clubs
