/*
 * Answers the support-desk request by opening the AIHelp screen; the subscription is held as a
 * member.
 */
#include "store/support/support_desk.h"

#include "core/native/ai_help_mgr.h"
#include "core/requests/progression_requests.h"
#include "core/requests/requests.h"

namespace ladle::store {

SupportDesk::SupportDesk()
    : requests_(core::HandleRequest<core::SupportDeskRequest>([](auto&) { core::AIHelpMgr::ShowAIHelp(); })) {
}

}  // namespace ladle::store
