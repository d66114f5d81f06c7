/*
 * Builds the requests that several parts of the client share and carries every request, shared or
 * not, through one exchange. Send and Fetch stamp a request and pass it to Exchange, which checks
 * the setup, serializes, posts and logs. When the answer comes, ReadReply fills the response
 * message, and the completion that Send or Fetch supplied passes the outcome to the caller.
 */
#include "club_client/api/request_helper_web.h"

#include <exception>

#include <fmt/format.h>

#include "base/guid.h"

namespace ladle::club_client {
namespace {

constexpr int kValidMessageCount = 50;

// Copies the messages out, so that the callback's list does not depend on the response. Both
// offline queries use it.
std::vector<wire::Message> MessagesOf(const wire::MessageListResponse& response) {
  return ToList(response.list());
}

}  // namespace

// The context is kept by reference, here and in the transport's log function, so it must outlive
// this object.
RequestHelperWeb::RequestHelperWeb(const ClientContext& context, std::string baseUrl,
                                   std::unique_ptr<net::HttpClient> http)
    : context_(context),
      baseUrl_(std::move(baseUrl)),
      transport_(
          context.host, net::kGuildHeaders,
          [&context](const std::string& line) { context.log.D("{}", line); }, std::move(http)) {}

void RequestHelperWeb::GetAllMembersWithGuild(const std::string& guildId,
                                              Callback<std::vector<wire::Player>> callback) {
  wire::GuildGetMembersRequest request;
  request.set_guild_id(guildId);
  Fetch<wire::GuildGetMembersResponse>(Action::GET_GUILD_USERS, std::move(request), std::move(callback),
                                       [](const auto& response) { return ToList(response.member()); });
}

void RequestHelperWeb::SendOfflineMsg(const std::string& tid, const std::string& guildId, MessageType type,
                                      const std::string& content, DVCommonCallBack callback) {
  wire::Message message;
  // Each call makes a new id, so sending the same content twice gives two distinct messages.
  message.set_mid(base::NewGuid());
  message.set_fid(context_.player.userId);
  message.set_tid(tid);
  message.set_type(Number(type));
  message.set_content(content);
  message.set_guild_id(guildId);
  // Both actions carry the same wire::Message; the type selects only where it is posted and how
  // the answer is reported.
  Send(type == MessageType::SYSTEM ? Action::SEND_SYSTEM_MSG : Action::SEND_OUTLINE_MSG, std::move(message),
       std::move(callback));
}

void RequestHelperWeb::GetOfflineMsgs(const std::string& targetId, const std::vector<MessageType>& msgTypes,
                                      std::int64_t localLastCTime, DVOfflineMsgCallBack callback) {
  wire::MessageGetRequest request;
  request.set_tid(targetId);
  // The types are added in the caller's order, and an empty list adds none.
  for (const MessageType type : msgTypes) request.add_type(Number(type));
  request.set_ctime(localLastCTime);
  Fetch<wire::MessageListResponse>(Action::GET_OUTLINE_MSG, std::move(request), std::move(callback),
                                   MessagesOf);
}

void RequestHelperWeb::GetOfflineValidMsgs(const std::string& guildId,
                                           const std::vector<MessageType>& msgTypes,
                                           DVOfflineMsgCallBack callback) {
  wire::MessageGetValidRequest request;
  request.set_gid(guildId);
  for (const MessageType type : msgTypes) request.add_validtype(Number(type));
  request.set_count(kValidMessageCount);
  Fetch<wire::MessageListResponse>(Action::GET_VALID_OUTLINE_MSG, std::move(request), std::move(callback),
                                   MessagesOf);
}

// `response` is null for actions whose answer holds no message. Otherwise it is the object that
// `done` reads from, so ReadReply must fill it first.
void RequestHelperWeb::Exchange(Action action, const google::protobuf::MessageLite& request,
                                std::shared_ptr<google::protobuf::MessageLite> response,
                                std::function<void(const Reply&)> done) {
  // A client that is not set up answers before this call returns, so a caller must be ready for
  // its callback to run inside the call.
  if (!context_.host.IsSet()) return done({{false, kNotSetUp, "routineHost is null"}});
  if (!context_.guildConfig || context_.guildConfig->appKey.empty()) {
    return done({{false, kNotSetUp, "DVGuildConfig is null"}});
  }

  const std::string_view name = OperationName(action);
  std::string url = GetUrlAction(baseUrl_, action);
  // The request is a reference to a local of Send or Fetch, which is gone by the time the answer
  // arrives, so its bytes are taken now.
  std::string body = request.SerializeAsString();
  context_.log.D("[{}] {}", name, url);
  // The {:?} format escapes the body, which is binary and could otherwise break up the log line.
  context_.log.D("[{}] {:?}", name, body);
  // The lambda's share in `response` keeps the message alive until the answer. `name` may be
  // captured as a view because it points to a literal in the operations table.
  transport_.IEWebRequest(std::move(url), context_.guildConfig->appKey, std::move(body),
                          [this, action, name, response = std::move(response),
                           done = std::move(done)](const net::WebAnswer& answer) {
                            if (answer.bytes) context_.log.D("[{}] {:?}", name, *answer.bytes);
                            // This covers reading the answer as well as the callback. After a
                            // throw `done` is not called again, as the callback may already have
                            // run.
                            try {
                              done(ReadReply(action, answer, response.get()));
                            } catch (const std::exception& failure) {
                              base::LogError("{}  callback 异常：{}", name, failure.what());
                            }
                          });
}

}  // namespace ladle::club_client
