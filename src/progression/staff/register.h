// Makes the windows of the invited helper and of the special workers known to templates.
#pragma once

namespace ladle::progression {

void RegisterStaff();

}  // namespace ladle::progression
