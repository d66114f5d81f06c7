/*
 * The dish boost and its cool-down each count as running while their stored end time is strictly
 * later than the native clock's current time.
 */
#include "core/records/chapter_attr.h"

#include "base/json.h"
#include "core/native/native_bridge.h"

namespace ladle::core {

bool ChapterAttr::IsActivateDish() const { return selectActiveDishTime > NativeBridge::Now(); }

bool ChapterAttr::IsActivateDishCd() const { return selectActiveDishCdTime > NativeBridge::Now(); }

void ChapterAttr::WriteComputed(base::Json& object) const {
  object.Set("IsActivateDish", IsActivateDish()).Set("IsActivateDishCd", IsActivateDishCd());
}

}  // namespace ladle::core
