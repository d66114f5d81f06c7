// Makes the vault's windows and cards known to templates.
#pragma once

namespace ladle::progression {

void RegisterVault();

}  // namespace ladle::progression
