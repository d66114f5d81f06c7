/*
 * Keeps one made-up user and one saved copy in the data folder, and answers the game's sign-in
 * calls from them. SaveData gathers pairs in memory, UploadSave writes them out as the copy, and
 * Login or InitLogin hands that copy back through OnSyncCallback. A digest of the copy last dealt
 * with tells a copy the player has already answered for from one that has since been put in its
 * place.
 */
#include "desktop/local_account.h"

#include <fmt/core.h>

#include "base/md5.h"
#include "engine/runtime/runtime.h"

namespace ladle::desktop {
namespace {

constexpr char kNoCopy[] = "-1";
constexpr char kUploaded[] = "0";
constexpr char kUploadFailed[] = "8806";
// Any other upload follows a restore, and nobody waits for its answer.
constexpr int kUploadByPlayer = 0;

std::string TextOf(const base::Json& json) { return json.IsString() ? json.AsString() : ""; }

}  // namespace

LocalAccount::LocalAccount(BridgeClass& bridge, DataFiles& files) : bridge_(bridge), files_(files) {
  const base::Json account = base::Json::TryParse(files_.Read(kAccountFile).value_or("")).value_or(nullptr);
  userId_ = TextOf(account["userId"]);
  seenCopy_ = TextOf(account["seenCopy"]);

  bridge.Define(
      "IsLogin", [this] { return !userId_.empty(); }, [] { return false; });
  bridge.Define(
      "GetLoginUserID", [this] { return userId_; }, [] { return std::string(); });
  bridge.Define(
      "InitLogin", [this] { OfferUnseenCopy(); }, [&bridge] { bridge.Answer("OnSyncCallback", kNoCopy); });
  bridge.Define(
      "Login", [this](int /*platform*/) { Login(); },
      [&bridge](int) { bridge.Answer("OnLoginCallBack", "fail"); });
  bridge.Define("SaveData", [this](const std::string& key, const engine::NativeValue& value) {
    pairs_.Set(key, engine::ToText(value));
  });
  bridge.Define(
      "UploadSave", [this](int type) { Upload(type); },
      [&bridge](int) { bridge.Answer("OnSaveCallBack", kUploadFailed); });
  bridge.Define("SelectData", [this](int /*choice*/) { MarkCopySeen(); });
  bridge.Define(
      "LoginOut", [this] { Delete(); }, [&bridge] { bridge.Answer("OnLoginOut", "0"); });
}

void LocalAccount::Login() {
  if (userId_.empty()) {
    // Twelve digits with leading zeros, so 42 becomes 000000000042. An id that could not be stored
    // is dropped again, and the sign-in fails.
    userId_ = fmt::format("{:012}", engine::Rng().Next() % 1'000'000'000'000);
    if (!SaveAccount()) userId_.clear();
  }
  if (userId_.empty()) return bridge_.Answer("OnLoginCallBack", "fail");
  bridge_.Answer("OnLoginCallBack", "success");
  const auto copy = files_.Read(kCloudFile);
  // Signing in hands over the copy itself, seen or not, so a later InitLogin in this run offers
  // nothing.
  hasOffered_ = true;
  bridge_.Answer("OnSyncCallback", copy ? "0|" + *copy : kNoCopy);
}

// The game asks with every restaurant that it loads, so this offers at most once a run.
void LocalAccount::OfferUnseenCopy() {
  // The order matters: a call made while signed out returns before the exchange and does not use
  // up the run's one offer.
  if (userId_.empty() || std::exchange(hasOffered_, true)) return;
  const auto copy = files_.Read(kCloudFile);
  const bool isUnseen = copy && base::Md5Hex(*copy) != seenCopy_;
  bridge_.Answer("OnSyncCallback", isUnseen ? "0|" + *copy : kNoCopy);
}

void LocalAccount::Upload(int type) {
  // The pairs are null until the first SaveData and again after Delete, so an empty upload cannot
  // replace a stored copy.
  bool isUploaded = !userId_.empty() && !pairs_.IsNull();
  if (isUploaded) {
    pairs_.Set("version", engine::Clock().LocalNow().ToString("yyyy-MM-dd HH:mm"));
    isUploaded = files_.Write(kCloudFile, pairs_.ToString());
  }
  // The copy just written came from this game, so it must not be offered back at the next start.
  if (isUploaded) MarkCopySeen();
  if (type == kUploadByPlayer) bridge_.Answer("OnSaveCallBack", isUploaded ? kUploaded : kUploadFailed);
}

void LocalAccount::Delete() {
  // If the copy cannot be removed, the account file is left alone and the player stays signed in.
  const bool isDeleted = files_.Remove(kCloudFile) && files_.Remove(kAccountFile);
  if (isDeleted) {
    userId_.clear();
    pairs_ = nullptr;
  }
  bridge_.Answer("OnLoginOut", isDeleted ? "1" : "0");
}

void LocalAccount::MarkCopySeen() {
  seenCopy_ = base::Md5Hex(files_.Read(kCloudFile).value_or(""));
  SaveAccount();
}

bool LocalAccount::SaveAccount() {
  return files_.Write(kAccountFile,
                      base::Json::Object().Set("userId", userId_).Set("seenCopy", seenCopy_).ToString());
}

}  // namespace ladle::desktop
