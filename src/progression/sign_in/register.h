// Makes the sign-in's window and cards known to templates.
#pragma once

namespace ladle::progression {

void RegisterSignIn();

}  // namespace ladle::progression
