/*
 * Registers both kinds of day card and the window, each under the string that equals its class
 * name.
 */
#include "progression/sign_in/register.h"

#include "progression/sign_in/sign_in_window.h"
#include "shell/windows/window_registry.h"

namespace ladle::progression {

void RegisterSignIn() {
  engine::Templates().Register<ItemSignInCtr>("ItemSignInCtr");
  engine::Templates().Register<ItemSignInEquipCtr>("ItemSignInEquipCtr");
  shell::RegisterWindow<SignInWindow>("SignInWindow");
}

}  // namespace ladle::progression
