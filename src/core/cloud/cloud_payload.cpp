/*
 * Builds the cloud list by walking the table of cloud fields once, in its order, and pairing each
 * key with the value that its rule finds on this device. The values come through static accessors,
 * so the game's data must be loaded first.
 */
#include "core/cloud/cloud_payload.h"

#include "core/cloud/cloud_fields.h"
#include "core/data/data_mgr.h"
#include "core/native/native_bridge.h"
#include "core/records/bean_shop.h"
#include "engine/prefs/pref_store.h"

namespace ladle::core {
namespace {

engine::NativeValue LocalValue(const CloudField& field) {
  switch (field.rule) {
    case CloudRule::Record:
    case CloudRule::RecordIfAny:
    case CloudRule::EventRewards:
      return engine::Prefs().GetString(field.PrefKey());
    case CloudRule::MadeAt:
      return std::to_string(NativeBridge::Now().Ticks());
    case CloudRule::MerchantGems:
      return std::int64_t{DataMgr::PlayerMerchantGems()};
    case CloudRule::FirstStart:
      return std::to_string(DataMgr::FirstInGame().Ticks());
    case CloudRule::PiggyLevel:
      return BeanShop::PiggyBankLv();
    default:
      // Any rule without a case above is read as an integer preference, so a field stored
      // otherwise needs its own case.
      return engine::Prefs().GetInt(field.pref, field.fallback);
  }
}

}  // namespace

CloudPayload InitSave() {
  CloudPayload payload;
  for (const CloudField& field : kCloudFields) payload.emplace_back(field.key, LocalValue(field));
  return payload;
}

}  // namespace ladle::core
