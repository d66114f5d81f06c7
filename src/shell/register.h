// Makes the shell's components and windows known to templates.
#pragma once

namespace ladle::shell {

// After the engine's, as it replaces `Label`.
void RegisterShell();

}  // namespace ladle::shell
