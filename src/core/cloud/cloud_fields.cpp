/*
 * Finds the preference behind a cloud field: a plain field gives its own name, while a chapter
 * field builds a key from its mode's current restaurant, so its result changes as the game moves
 * on.
 */
#include "core/cloud/cloud_fields.h"

#include "core/calendar/game_event_mgr.h"
#include "core/data/data_mgr.h"
#include "core/records/chapter_keys.h"
#include "core/records/endless_mgr.h"

namespace ladle::core {

std::string CloudField::PrefKey() const {
  switch (chapter) {
    case CloudChapter::Normal:
      return ChapterKey(ChapterId(DataMgr::CurrCity(), DataMgr::CurrScene()));
    case CloudChapter::Event:
      return ChapterKey(ChapterId(GameEventMgr::EventCity.Get(), GameEventMgr::EventScene.Get()));
    case CloudChapter::Endless:
      return ChapterKey(EndlessMgr::CurrentChapterId());
    case CloudChapter::None:
      break;
  }
  return std::string(pref);
}

}  // namespace ladle::core
