// Announces that pets are unlocked. Its template says it all.
#pragma once

#include "core/requests/progression_requests.h"
#include "shell/windows/base_window.h"

namespace ladle::progression {

class UnlockPetTipWindow : public shell::BaseWindow<UnlockPetTipWindow, core::UnlockPetTipRequest> {};

}  // namespace ladle::progression
