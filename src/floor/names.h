// The names from below that nearly every file of the floor uses.
#pragma once

#include "core/codes/character_type.h"
#include "core/data/data_mgr.h"
#include "core/notify/change_notify.h"
#include "core/numbers/long3.h"
#include "engine/math/vec2.h"
#include "engine/runtime/handle.h"
#include "engine/runtime/routine.h"
#include "engine/scene/node.h"

namespace ladle::floor {

using core::ChangeNotify;
using core::ChangeNotifys;
using core::CharacterType;
using core::DataMgr;
using core::Long3;
using engine::Attributes;
using engine::Handle;
using engine::NextFrame;
using engine::Node;
using engine::Routine;
using engine::Seconds;
using engine::Vec2;

}  // namespace ladle::floor
