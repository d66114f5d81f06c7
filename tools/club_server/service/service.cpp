/*
 * Leads a web request by its path, or a chat frame by its package type, to a handler, and encodes
 * what that returns. Both ways run inside Attempt, which wraps the step in one database
 * transaction and turns exceptions into statuses. Handlers leave frames for other players in the
 * world's outbox, where they wait until TakeDeliveries empties it.
 */
#include "club_server/service/service.h"

#include <exception>
#include <map>
#include <type_traits>
#include <utility>

#include <SQLiteCpp/Transaction.h>

#include "base/errors.h"
#include "base/gzip.h"
#include "base/log.h"
#include "club_client/protocol/frames.h"
#include "club_client/protocol/url_configs.h"
#include "club_server/service/clubs.h"
#include "club_server/service/directory.h"
#include "club_server/service/mail.h"
#include "club_server/service/seasons.h"
#include "club_server/service/world.h"
#include "net/sign_tools.h"
#include "ranking_client/zem_url_config.h"

namespace ladle::club_server {
namespace {

using club_client::Action;
using club_client::EncodeFrame;

// Serves whole bodies and the data nested in a package alike. A parse failure becomes a refusal,
// so handlers see only messages that were read in full.
template <class Message>
Message Decode(const std::string& bytes) {
  Message message;
  Require(message.ParseFromString(bytes), Status::BadRequest, "the message is unreadable");
  return message;
}

// Checks the signature, unscrambles, and then inflates.
std::string Unwrap(const WebRequest& request, const net::SignatureHeaders& headers, const std::string& key) {
  const std::string nid = request.header(headers.nid);
  Require(!key.empty() && !nid.empty(), Status::Unauthorized, "the request is not signed");
  // The signature is made over the body as it arrived, still scrambled and compressed, so this
  // check has to come before the two steps below.
  Require(request.header(headers.sign) == net::GetMD5Byte(request.body, nid), Status::Unauthorized,
          "the signature is wrong");
  std::string body = net::SimpleXor(std::string(request.body), key);
  if (request.header(net::kEncodingHeader) != net::kGzipEncoding) return body;
  try {
    // The limit holds for the inflated size, as a small body can grow a great deal. The error is
    // turned into a refusal because Attempt would otherwise log it and answer with InternalError.
    return base::Gunzip(body, kMaxBodyBytes);
  } catch (const base::FormatError&) {
    throw Refusal(Status::BadRequest, "the body is damaged or too large");
  }
}

}  // namespace

// Owns the world and the table of paths. The handlers in the table capture this object's address,
// so it must stay where it was made; Service holds it by pointer.
class Service::Routes {
 public:
  explicit Routes(const ServerOptions& options) : world(options) {
    Add(Action::CREATE_GUILD, CreateGuild);
    Add(Action::MODIFY_GUILD, ModifyGuild);
    Add(Action::JOIN_GUILD, JoinGuild);
    Add(Action::QUIT_GUILD, QuitGuild);
    Add(Action::KICKOUT_GUILD, KickoutFromGuild);
    Add(Action::MODIFY_USER_ROLE, ModifyUserRole);
    Add(Action::TRANSFER_GUILD, TransferGuild);
    Add(Action::DISMISS_GUILD, DismissGuild);

    Add(Action::SYNC_USER_INFO, SyncUser);
    Add(Action::MODIFY_USER, ModifyUser);
    Add(Action::GET_USER_INFO, GetUser);
    Add(Action::SEARCH_PLAYERS, SearchUsers);
    Add(Action::RECOMMONDED_PLAYERS, RecommendUsers);
    Add(Action::GET_GUILD_INFO, GetGuild);
    Add(Action::GET_GUILD_USERS, GetMembers);
    Add(Action::SEARCH_GUILDS, SearchGuilds);
    Add(Action::RECOMMONDED_GUILDS, RecommendGuilds);
    Add(Action::GUILD_RANKING, RankGuilds);

    Add(Action::SEND_OUTLINE_MSG, SendMail);
    Add(Action::SEND_SYSTEM_MSG, SendNote);
    Add(Action::GET_OUTLINE_MSG, ListMessages);
    Add(Action::GET_VALID_OUTLINE_MSG, ListValidMessages);
    Add(Action::HANDLE_OUTLINE_MSG, HandleMessage);
    Add(Action::HANDLELIST_OUTLINE_MSG, HandleMessages);

    Add(Action::A_S_FLAG, GetSeasonFlag);
    Add(Action::A_S_COMMIT, CommitContribute);
    Add(Action::A_S_GUILD_FETCH, FetchSeasonGuild);
    Add(Action::A_S_MEBER_FETCH, FetchSeasonMembers);
    Add(Action::A_S_REWARD_CLAIM, ClaimRewards);
    Add(Action::A_S_REWARD_LIST, ListClaims);

    // The ranking service signs with header names of its own, which is why each route carries its
    // set.
    Add(GetActivityUrlAction("/", ranking_client::TAction::JOIN_ACTIVITY), net::kRankingHeaders,
        JoinActivity);
  }

  std::string Serve(const WebRequest& request) {
    const auto found = routes_.find(request.path);
    Require(found != routes_.end(), Status::NotFound, "there is no such path");
    const Route& route = found->second;
    const std::string key = request.header(route.headers.bid);
    const std::string body = Unwrap(request, route.headers, key);
    // The answer is scrambled with the key that unscrambled the request, and is not compressed. A
    // refusal leaves by exception and skips this, so its text goes out plain.
    return net::SimpleXor(route.serve(body), key);
  }

  std::string Receive(ChatSession& session, const std::string& payload) {
    const auto package = Decode<wire::Package>(payload);
    switch (const auto type = static_cast<PackageType>(package.type())) {
      case PackageType::SignIn:
        // The look-up throws for an unknown player before the assignment, so a failed sign-in
        // leaves the session as it was.
        session.userId = world.Player(Decode<wire::SignIn>(package.data()).user_id()).user_id();
        return *EncodeFrame(type);
      case PackageType::Heartbeat:
        return *EncodeFrame(type);
      case PackageType::Chat: {
        const wire::MessageReply reply = Chat(world, session.userId, Decode<wire::Message>(package.data()));
        // A reply that does not fit a frame becomes no answer. Nothing is thrown, so the message
        // itself stays stored.
        return EncodeFrame(PackageType::Reply, reply.SerializeAsString()).value_or("");
      }
      default:
        return "";
    }
  }

  // Takes a step whole, with its deliveries, or not at all.
  WebResponse Attempt(const std::function<std::string()>& step) {
    // The outbox may still hold deliveries of earlier steps, so its length is noted and only what
    // this step adds is dropped on failure.
    const std::size_t earlier = world.outbox.size();
    WebResponse response;
    try {
      // Rolls back when it is destroyed without a commit, which happens before either handler
      // below runs.
      SQLite::Transaction transaction(world.db);
      response.body = step();
      transaction.commit();
      return response;
    } catch (const Refusal& refusal) {
      // Refusal is itself a std::exception, so it must be caught first. Its reason goes to the
      // caller, while the text of any other failure goes only to the log.
      response = {refusal.status, refusal.what()};
    } catch (const std::exception& failure) {
      base::LogError("club-server: {}", failure.what());
      response = {Status::InternalError, "the server failed"};
    }
    world.outbox.resize(earlier);
    return response;
  }

  World world;

 private:
  struct Route {
    net::SignatureHeaders headers;
    std::function<std::string(const std::string&)> serve;
  };

  void Add(Action action, auto handler) { Add(std::string(MemberStr(action)), net::kGuildHeaders, handler); }

  // Both message types are deduced from the handler's signature, so a new route needs only its
  // line in the constructor. A handler that returns void answers with an empty body and Ok.
  template <class Response, class Request>
  void Add(std::string path, net::SignatureHeaders headers, Response (*handler)(World&, const Request&)) {
    const auto serve = [this, handler](const std::string& body) -> std::string {
      if constexpr (std::is_void_v<Response>) {
        handler(world, Decode<Request>(body));
        return "";
      } else {
        return handler(world, Decode<Request>(body)).SerializeAsString();
      }
    };
    routes_.emplace(std::move(path), Route{headers, serve});
  }

  std::map<std::string, Route> routes_;
};

Service::Service(const ServerOptions& options) : routes_(std::make_unique<Routes>(options)) {}

// Defined here because the unique_ptr can only delete Routes where that class is complete.
Service::~Service() = default;

WebResponse Service::Serve(const WebRequest& request) {
  return routes_->Attempt([&] { return routes_->Serve(request); });
}

std::string Service::Receive(ChatSession& session, const std::string& payload) {
  WebResponse response = routes_->Attempt([&] { return routes_->Receive(session, payload); });
  // The reason for a refusal is dropped, as an empty text means no answer.
  return response.status == Status::Ok ? std::move(response.body) : "";
}

// Hands over the frames and leaves the outbox empty, so none is given out twice.
std::vector<Delivery> Service::TakeDeliveries() { return std::exchange(routes_->world.outbox, {}); }

}  // namespace ladle::club_server
