// The club windows that are opened from outside the feature.
#pragma once

namespace ladle::core {

struct GuildRequest {};

// Says in which city clubs open.
struct GuildLockRequest {};

// Says that the server cannot be reached. The timed events use it too.
struct GuildNetErrorRequest {};

}  // namespace ladle::core
