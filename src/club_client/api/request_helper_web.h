// The club service's HTTP API: stamps and posts a request, and answers its caller exactly once, on the
// owner's thread. What the caller's callback throws is logged and goes no further.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "club_client/api/replies.h"
#include "club_client/common/callback.h"
#include "club_client/common/client_context.h"
#include "club_client/protocol/OfflineMessage.pb.h"
#include "net/signed_transport.h"

namespace ladle::club_client {

using DVOfflineMsgCallBack = Callback<std::vector<wire::Message>>;

// Reported at once by a client that lacks its routine host or its application id.
inline constexpr int kNotSetUp = -104;

template <class Field>
auto ToList(const Field& field) {
  return std::vector(field.begin(), field.end());
}

class RequestHelperWeb {
 public:
  RequestHelperWeb(const ClientContext& context, std::string baseUrl, std::unique_ptr<net::HttpClient> http);

  // For an action whose answer holds no message.
  template <class Request>
  void Send(Action action, Request request, DVCommonCallBack callback) {
    context_.Stamp(request);
    Exchange(action, request, nullptr,
             [callback = std::move(callback)](const Reply& reply) { Answer(callback, reply.result); });
  }

  // For an action that is answered by a `Response`, of which `extract` makes the callback's payload.
  template <class Response, class Request, class Function, class Extract = std::identity>
  void Fetch(Action action, Request request, Function callback, Extract extract = {}) {
    context_.Stamp(request);
    const auto response = std::make_shared<Response>();
    Exchange(action, request, response,
             [response, extract, callback = std::move(callback)](const Reply& reply) {
               std::optional<std::decay_t<decltype(extract(*response))>> payload;
               if (reply.parsed) payload = extract(*response);
               if (callback) callback(reply.result, payload);
             });
  }

  // The calls that more than one part of the client makes.
  void GetAllMembersWithGuild(const std::string& guildId, Callback<std::vector<wire::Player>> callback);
  // From the signed-in player.
  void SendOfflineMsg(const std::string& tid, const std::string& guildId, MessageType type,
                      const std::string& content, DVCommonCallBack callback);
  void GetOfflineMsgs(const std::string& targetId, const std::vector<MessageType>& msgTypes,
                      std::int64_t localLastCTime, DVOfflineMsgCallBack callback);
  void GetOfflineValidMsgs(const std::string& guildId, const std::vector<MessageType>& msgTypes,
                           DVOfflineMsgCallBack callback);

 private:
  void Exchange(Action action, const google::protobuf::MessageLite& request,
                std::shared_ptr<google::protobuf::MessageLite> response,
                std::function<void(const Reply&)> done);

  const ClientContext& context_;
  std::string baseUrl_;
  net::SignedTransport transport_;
};

}  // namespace ladle::club_client
