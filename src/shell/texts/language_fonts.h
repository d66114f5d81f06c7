// The fonts of every language a player can choose. Each takes a moment to open the first time it is used.
#pragma once

namespace ladle::shell {

// Opens them all, so that the list of languages comes up at once. The loading screen calls it.
void OpenLanguageFonts();

}  // namespace ladle::shell
