// The privacy policy and the terms of service, which open in the system's browser.
#pragma once

namespace ladle::shell {

enum class LegalPage { Privacy = 0, Terms = 1 };

void OpenLegalPage(LegalPage page);

}  // namespace ladle::shell
