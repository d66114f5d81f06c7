// What the player may do to the account: rename it, get its purchases back, and delete it.
#pragma once

#include <string_view>

namespace ladle::progression {

// Stores what the word filter leaves of the name. False when that is nothing.
bool RenamePlayer(std::string_view name);

// Grants each one-time product that the store's `history` lists and the save lacks. False, with nothing
// changed, when the store has answered with a failure.
bool RestorePurchases(std::string_view history);

// What the player must type to delete the account.
inline constexpr std::string_view kDeletionCode = "95224";

// Freezes the game and stops all saving until the native layer answers. It does nothing for a wrong code.
void BeginAccountDeletion(std::string_view typedCode);

}  // namespace ladle::progression
