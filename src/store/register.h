// Makes the store's windows and rows known to templates, and answers the support desk's request.
#pragma once

namespace ladle::store {

void RegisterStore();

}  // namespace ladle::store
