/*
 * Turns a raw web answer into a result that callers can report, steered by a table with one row
 * per action. The row's kind decides whether the body is text, is ignored or is parsed into the
 * caller's message, and what an empty body means. The row's texts then become the result's
 * message, with the status code put in. An action without a row throws, both when its name is
 * looked up and when its answer is read.
 */
#include "club_client/api/replies.h"

#include <algorithm>
#include <array>
#include <stdexcept>
#include <string>

#include <fmt/core.h>

namespace ladle::club_client {
namespace {

// Takes the place of the status code when joining a club brings no body.
constexpr int kJoinFailed = -1;

// Text and Acknowledged are settled before any parsing, so their message may be null. The other
// kinds can reach the parser and need one.
enum class Kind {
  // The body is the result's text.
  Text,
  // The body is ignored.
  Acknowledged,
  // An empty body is a success with no list.
  List,
  // An empty body is a failure: nothing can be done without the record.
  Record,
  // An empty body is a message at its defaults.
  Defaulted,
};

struct Operation {
  Action action;
  std::string_view name;
  Kind kind;
  // Format texts, which are handed the code.
  std::string_view failure;
  // Rows of Kind::Text leave this out, because the body itself becomes the result's text.
  std::string_view success;
  // For an empty list.
  std::string_view empty = "http sucess";
};

// clang-format off
constexpr auto kOperations = std::to_array<Operation>({
    {Action::CREATE_GUILD, "CreateGuild", Kind::Record, "创建公会失败 ", "http sucess"},
    {Action::MODIFY_GUILD, "UpdateGuildInfo", Kind::Text, "修改公会信息失败 {}"},
    {Action::GET_GUILD_INFO, "GetGuildInfo", Kind::Record, "获取公会信息失败 {}", "getGuildInfo http Sucess"},
    {Action::MODIFY_USER, "UpdatePlayerInfo", Kind::Text, "修改用户在公会中的信息失败 {}"},
    {Action::MODIFY_USER_ROLE, "SetPlayerRole", Kind::Text, "修改用户角色信息失败 {}"},
    {Action::TRANSFER_GUILD, "TransferGuild", Kind::Text, "转让公会失败 {}"},
    {Action::QUIT_GUILD, "QuitGuild", Kind::Text, "退出公会 {}"},
    {Action::KICKOUT_GUILD, "KickoutFromGuild", Kind::Text, "将某人踢出公会失败 {}"},
    {Action::JOIN_GUILD, "JoinGuild", Kind::Text, "加入公会失败 {}"},
    {Action::DISMISS_GUILD, "DismissGuild", Kind::Text, "解散公会失败 {}"},
    {Action::RECOMMONDED_GUILDS, "GetRecommondedGuilds", Kind::List, "获取推荐公会失败 {}",
     "getRecommondedGuilds http sucess"},
    {Action::SEARCH_GUILDS, "SearchGuilds", Kind::List, "搜索公会失败 {}", "searchGuilds http sucess"},
    {Action::RECOMMONDED_PLAYERS, "GetRecommondedPlayers", Kind::List, "获取推荐玩家失败 {}",
     "getRecommondedPlayers http sucess"},
    {Action::SEARCH_PLAYERS, "SearchPlayers", Kind::List, "搜索玩家失败 {}", "searchPlayers https sucess"},
    {Action::GET_USER_INFO, "GetPlayerInfo", Kind::Record, "获取公会中的玩家信息失败 {}",
     "getPlayerInfo http sucess"},
    {Action::SYNC_USER_INFO, "SyncPlayerInfo", Kind::Text, "同步玩家信息失败 {}"},
    {Action::GET_GUILD_USERS, "GetAllMembersWithGuild", Kind::List, "获取公会成员列表失败 {}",
     "getAllMembersWithGuild http sucess"},
    {Action::SEND_OUTLINE_MSG, "SendOfflineMsg", Kind::Text, "发送离线消息失败 {}"},
    {Action::SEND_SYSTEM_MSG, "SendOfflineSystemMsg", Kind::Text, "发送离线系统消息失败 {}"},
    {Action::GET_OUTLINE_MSG, "GetOfflineMsgs", Kind::List, "获取离线消息失败 {}",
     "getOfflineMsgs http sucess", "getOfflineMsgs http sucess"},
    {Action::GET_VALID_OUTLINE_MSG, "GetOfflineValidMsgs", Kind::List, "获取离线消息失败 {}",
     "getOfflineValidMsgs http sucess", "getOfflineValidMsgs http sucess"},
    {Action::HANDLE_OUTLINE_MSG, "HandleOfflineMsg", Kind::Text, "处理离线消息失败 {}"},
    {Action::HANDLELIST_OUTLINE_MSG, "HandleOfflineMsg", Kind::Text, "处理批量离线消息失败 {}"},
    {Action::GUILD_RANKING, "GetRankingSorce", Kind::Defaulted, "获取公会排行榜失败 {}",
     "[getRankingSorce] sucess:{}"},
    {Action::A_S_REWARD_LIST, "SASeasonClaimRecord", Kind::Defaulted, "查询玩家在某赛季领取奖励信息失败 {}",
     "[saSeasonClaimRecord] sucess:{}"},
    {Action::A_S_REWARD_CLAIM, "SASeasonClaim", Kind::Acknowledged, "失败 {}", "[saSeasonClaim] sucess:{}"},
    {Action::A_S_MEBER_FETCH, "SAFetchSeasonMember", Kind::Defaulted, "失败 {}",
     "[saFetchSeasonMember] sucess:{}"},
    {Action::A_S_GUILD_FETCH, "SAFetchSeasonGuildInfo", Kind::Defaulted, "失败 {}",
     "[saFetchSeasonGuildInfo] sucess:{}"},
    {Action::A_S_COMMIT, "SACommitContribute", Kind::Acknowledged, "失败 {}",
     "[saCommitContribute] sucess:{}"},
    {Action::A_S_FLAG, "SAGetSeasonFlag", Kind::Defaulted, "失败 {}", "[saGetSeasonFlag] sucess:{}"},
});
// clang-format on

const Operation& OperationOf(Action action) {
  // The search goes by action, since a name may occur twice: HANDLE_OUTLINE_MSG and
  // HANDLELIST_OUTLINE_MSG share theirs.
  const auto found = std::ranges::find(kOperations, action, &Operation::action);
  if (found == kOperations.end()) throw std::invalid_argument("no operation sends this action");
  return *found;
}

}  // namespace

std::string_view OperationName(Action action) { return OperationOf(action).name; }

// The order of the checks matters: a missing body fails for every kind, then come the kinds that
// need no parsing, then the empty bodies, and last the parser. `parsed` is true only if the parser
// succeeded, so a successful result can still come without a message.
Reply ReadReply(Action action, const net::WebAnswer& answer, google::protobuf::MessageLite* message) {
  const Operation& operation = OperationOf(action);
  const int code = answer.code;
  // With code 500, "加入公会失败 {}" becomes "加入公会失败 500". A text without braces is left as it is, since
  // fmt ignores surplus arguments. The texts come from the table at run time, hence fmt::runtime.
  const auto report = [code](bool isSucess, std::string_view text) {
    return net::Result{isSucess, code, fmt::format(fmt::runtime(text), code)};
  };

  if (!answer.bytes) {
    Reply reply{report(false, operation.failure)};
    // Only the code is replaced; the text, formatted above, still shows the status that came with
    // the answer.
    if (action == Action::JOIN_GUILD) reply.result.code = kJoinFailed;
    return reply;
  }
  if (operation.kind == Kind::Text) return {{true, code, *answer.bytes}};
  if (operation.kind == Kind::Acknowledged) return {report(true, operation.success)};
  // The message stays untouched and `parsed` false, so Fetch hands its callback a success without
  // a payload rather than an empty list.
  if (code == net::kEmptyAnswer && operation.kind == Kind::List) return {report(true, operation.empty)};
  // Kind::Defaulted passes both checks on purpose of its kind: protobuf reads zero bytes as a
  // message with its fields at their defaults.
  if (code == net::kEmptyAnswer && operation.kind == Kind::Record) return {report(false, operation.failure)};
  if (message->ParseFromString(*answer.bytes)) return {report(true, operation.success), true};
  // The club search alone reports an unreadable answer under the status that it came with.
  if (action == Action::SEARCH_GUILDS) return {report(false, operation.failure)};
  // The status is replaced here, so that a caller can tell a body of the wrong form from a refusal
  // by the service.
  return {{false, net::kUnreadableAnswer, "the answer is not a " + message->GetTypeName()}};
}

}  // namespace ladle::club_client
