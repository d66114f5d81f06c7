/*
 * Builds the lists of rooms, pieces and spots from the tables, then copies stored entries over
 * those with the same key. Stored entries that match nothing are reported and left out. The
 * getters return pointers into these lists, so callers change the record directly and then call
 * `Save`, which writes all three lists.
 */
#include "core/records/bean_home.h"

#include <algorithm>

#include "core/data/data_mgr.h"
#include "core/records/beans.h"
#include "core/tables/data_home.h"
#include "core/utils/find_first.h"

namespace ladle::core {

namespace {

constexpr std::string_view kHomeRegionKey = "HomeRegionAttr";
constexpr std::string_view kHomeAdornKey = "HomeAdornAttr";
constexpr std::string_view kAdornStateKey = "AdornState";

}  // namespace

BeanHome::BeanHome() {
  // The order matters: `LoadData` only overwrites entries that `InitBean` has built. Saving
  // afterwards brings the store in line with the tables, with new rows added and unmatched entries
  // gone.
  InitBean();
  LoadData();
  Save();
}

void BeanHome::InitBean() {
  // A room that costs nothing starts unlocked, though a stored state replaces this later.
  for (const auto& row : DataMgr::dataHome().HomeRegions())
    regions_.push_back({row.id, row.unlockCost == 0 ? 1 : 0});
  for (const auto& row : DataMgr::dataHome().HomeAdorns()) {
    adorns_.push_back({.group = row.group, .id = row.id, .region = row.region});
    // Several pieces share a group, but the group gets one spot, which starts empty.
    if (!GetAdornState(row.group)) selections_.push_back({.group = row.group});
  }
}

void BeanHome::LoadData() {
  for (const auto& stored : LoadOtherAttribute<std::vector<HomeRegionAttr>>(kHomeRegionKey)) {
    if (HomeRegionAttr* built = GetHomeRegionAttr(stored.id)) {
      *built = stored;
    } else {
      ReportUnknown(kHomeRegionKey, "home region", stored.id);
    }
  }
  for (const auto& stored : LoadOtherAttribute<std::vector<HomeAdornAttr>>(kHomeAdornKey)) {
    // Group, id and region must all agree, so a piece that the tables now place in another region
    // does not get its stored state back.
    if (HomeAdornAttr* built = GetHomeAdornAttr(stored.group, stored.id, stored.region)) {
      *built = stored;
    } else {
      ReportUnknown(kHomeAdornKey, "home piece", stored.id);
    }
  }
  for (const auto& stored : LoadOtherAttribute<std::vector<AdornState>>(kAdornStateKey)) {
    // An empty spot is a valid choice. Any other must name a piece of the same group in `adorns_`,
    // so that no spot shows a piece that the tables lack.
    const bool isKnownChoice =
        stored.selectId == kNoAdorn || FindFirst(adorns_, [&](const HomeAdornAttr& attr) {
          return attr.group == stored.group && attr.id == stored.selectId;
        });
    if (!isKnownChoice) {
      ReportUnknown(kAdornStateKey, "home piece", stored.selectId);
    } else if (AdornState* built = GetAdornState(stored.group)) {
      *built = stored;
    } else {
      ReportUnknown(kAdornStateKey, "home spot", stored.group);
    }
  }
}

void BeanHome::Save() const {
  SaveAttribute(kHomeRegionKey, regions_);
  SaveAttribute(kHomeAdornKey, adorns_);
  SaveAttribute(kAdornStateKey, selections_);
}

HomeRegionAttr* BeanHome::GetHomeRegionAttr(int id) { return FindFirst(regions_, &HomeRegionAttr::id, id); }

HomeAdornAttr* BeanHome::GetHomeAdornAttr(int group, int id, int region) {
  return FindFirst(adorns_, [=](const HomeAdornAttr& attr) {
    return attr.group == group && attr.id == id && attr.region == region;
  });
}

AdornState* BeanHome::GetAdornState(int group) { return FindFirst(selections_, &AdornState::group, group); }

bool BeanHome::CanShowRedDot() const {
  const int tickets = DataMgr::PlayerFurnitureTicket();
  return std::ranges::any_of(selections_, [&](const AdornState& spot) {
    if (spot.selectId != kNoAdorn) return false;
    // Only the piece with id 0 counts, and only while it is not owned. With 5 tickets and two
    // empty spots whose first pieces cost 8 and 5, the second spot is enough for the dot.
    const HomeAdornAttr* first = FindFirst(
        adorns_, [&](const HomeAdornAttr& attr) { return attr.group == spot.group && attr.id == 0; });
    return first && first->state == 0 &&
           tickets >= DataMgr::dataHome().GetHomeAdorn(first->group, first->id, first->region)->starCost;
  });
}

}  // namespace ladle::core
