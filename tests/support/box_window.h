// Stands in for the box window, and notes each box that it is asked to show.
#pragma once

#include <vector>

#include "core/requests/box_requests.h"
#include "core/requests/requests.h"

namespace ladle::test {

struct BoxWindow {
  std::vector<core::BoxType> shown;
  base::Subscription answer = core::HandleRequest<core::OpenBoxRequest>(
      [this](const core::OpenBoxRequest& request) { shown.push_back(request.type); });
};

}  // namespace ladle::test
