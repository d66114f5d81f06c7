/*
 * Turns a member's role number and published profile into what a row can show: a text key, a line
 * of progress and an avatar. The functions keep no state. A missing profile gives an empty text,
 * or an avatar with no more than its name set.
 */
#include "clubs/windows/club_members.h"

#include "base/errors.h"
#include "base/json_mapping.h"
#include "club_client/protocol/wire.h"
#include "clubs/windows/peer_fields.h"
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
  // With "cc" 4, "es" 1 and "el" 6 both parts are written; with "es" at 0 or absent the text ends
  // after the city.
  if (endless && endless->IsNumber() && NumberOf(started).value_or(0) > 0) {
    text += " / " + shell::Text("k_endlessMode") + " " + endless->ToString();
  }
  return text;
}

namespace {

std::optional<core::EquipAttr> ItemOf(const base::Json& profile, const char* key) {
  const base::Json* text = profile.Find(key);
  if (!text || !text->IsString()) return std::nullopt;
  try {
    core::EquipAttr item;
    // The item is a JSON text inside the profile's own JSON, hence this second parse. A failure in
    // it costs this one item.
    base::ReadJson(base::Json::Parse(text->AsString()), item);
    return item;
  } catch (const base::FormatError&) {
    return std::nullopt;
  }
}

}  // namespace

core::BeanHelper AvatarOf(const std::string& name, const std::optional<base::Json>& profile) {
  core::BeanHelper avatar{.name = name};
  if (!profile) return avatar;
  // Any whole number but 1 becomes 0; an absent one leaves the avatar's default.
  if (const auto sex = WholeNumberOf(profile->Find("sex"))) avatar.sex = *sex == 1 ? 1 : 0;
  avatar.hat = ItemOf(*profile, "hat");
  avatar.clothing = ItemOf(*profile, "clothing");
  avatar.hand = ItemOf(*profile, "handL");
  avatar.hand2 = ItemOf(*profile, "handR");
  avatar.ring = ItemOf(*profile, "ring");
  avatar.necklace = ItemOf(*profile, "necklace");
  return avatar;
}

}  // namespace ladle::clubs
