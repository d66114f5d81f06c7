// What the game hands to the native layer to be kept in the cloud: its progress under short keys.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/native/native_value.h"

namespace ladle::core {

using CloudPayload = std::vector<std::pair<std::string, engine::NativeValue>>;

// Built afresh from what is stored.
CloudPayload InitSave();

}  // namespace ladle::core
