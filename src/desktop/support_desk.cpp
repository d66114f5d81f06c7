/*
 * Plays the support service out of one JSON file. Each change reads the whole file, alters one
 * part and writes it all back, so what was edited by hand between two calls is picked up. Opening
 * the sheet marks the answers as read, and the unread count is worked out from the file each time
 * instead of being kept in memory. Only the two flags and the handle of the open sheet live in
 * this object.
 */
#include "desktop/support_desk.h"

#include "base/log.h"
#include "desktop/support_sheet.h"
#include "engine/runtime/service.h"
#include "engine/scene/stage.h"
#include "engine/templates/templates.h"

namespace ladle::desktop {
namespace {

// The kinds of event that the game can listen to.
constexpr char kInitEvent[] = "init";
constexpr char kMessageEvent[] = "message";

// A mark that is missing or is not a boolean counts as unread, so an answer written by hand may
// leave it out.
bool IsRead(const base::Json& answer) { return answer["read"].IsBool() && answer["read"].AsBool(); }

// An entry is either plain text, as Sent stores it, or an object with a text. Anything else shows
// as an empty line.
std::string EntryText(const base::Json& entry) {
  if (entry.IsString()) return entry.AsString();
  return entry["text"].IsString() ? entry["text"].AsString() : "";
}

}  // namespace

SupportDesk::SupportDesk(BridgeClass& support, DataFiles& files) : support_(support), files_(files) {
  using Text = const std::string&;
  support.Define("DeclareChinaRegion", [] {});
  support.Define("Init", [this](Text /*domain*/, Text /*appId*/) {
    isInitialized_ = true;
    support_.Answer("OnSupportInit", base::Json::Object().Set("message", "initialized").ToString());
  });
  support.Define("AddListener", [this](Text kind) { Listen(kind); });
  support.Define("FetchUnreadCount", [this] { ReportUnread(); });
  support.Define("Login", [this](Text id, Text name, Text data) { SignIn(id, name, data); });
  support.Define("SetLanguage", [this](Text code) { SetLanguage(code); });
  support.Define("ResetUser", [this] { ResetUser(); });
  support.Define("Show", [this](Text /*entrance*/) { Show(); });
}

void SupportDesk::Listen(const std::string& kind) {
  // Only the message event changes anything here: it makes Show report the count. The init event
  // is accepted without a warning, as Init answers whether or not anybody listens.
  if (kind == kMessageEvent) isListening_ = true;
  if (kind != kInitEvent && kind != kMessageEvent) base::LogWarning("Support has no event {}", kind);
}

void SupportDesk::ReportUnread() const {
  if (!isInitialized_) return;
  support_.Answer("OnSupportMessage", base::Json::Object().Set("msgCount", Unread()).ToString());
}

void SupportDesk::SignIn(const std::string& userId, const std::string& userName,
                         const std::string& customData) {
  base::Json desk = Read();
  base::Json user = base::Json::Object();
  user.Set("id", userId);
  user.Set("name", userName);
  // Data that parses as JSON is stored as a value, so {"level": 3} stays an object; other text is
  // stored as a string.
  user.Set("data", base::Json::TryParse(customData).value_or(customData));
  desk.Set("user", user);
  Write(desk);
}

void SupportDesk::SetLanguage(const std::string& code) {
  base::Json desk = Read();
  desk.Set("language", code);
  Write(desk);
}

void SupportDesk::ResetUser() {
  base::Json desk = Read();
  desk.Remove("user");
  Write(desk);
}

void SupportDesk::Show() {
  // While a sheet is open another request does nothing, and without the template nothing is marked
  // as read.
  if (sheet_.Get() || !engine::Templates().Has(SupportSheet::kTemplate)) return;
  base::Json desk = Read();
  std::vector<std::string> talk;
  base::Json answers = base::Json::Array();
  for (const base::Json& answer : desk["answers"].Items()) {
    // Support's side in its own colour; what the player wrote plain.
    talk.push_back("<color=#3480C8>" + EntryText(answer) + "</color>");
    // Rebuilt rather than altered: a plain text becomes an object too, and only the text and the
    // mark are kept.
    answers.Add(base::Json::Object().Set("text", EntryText(answer)).Set("read", true));
  }
  for (const base::Json& sent : desk["sent"].Items()) talk.push_back(EntryText(sent));
  desk.Set("answers", answers);
  // Must come before ReportUnread below, which reads the file again and would otherwise still
  // count these answers.
  Write(desk);

  engine::Node& sheet =
      engine::Instantiate(SupportSheet::kTemplate, engine::Service<engine::Stage>().Persistent());
  sheet_ = sheet;
  sheet.Find<SupportSheet>("").Show(talk, [this](const std::string& message) { Sent(message); });
  if (isListening_) ReportUnread();
}

void SupportDesk::Sent(const std::string& message) {
  base::Json desk = Read();
  // The first message, or a value that is no list, starts a new list.
  base::Json sent = desk["sent"].IsArray() ? desk["sent"] : base::Json::Array();
  sent.Add(message);
  desk.Set("sent", sent);
  Write(desk);
}

base::Json SupportDesk::Read() const {
  base::Json desk = base::Json::TryParse(files_.Read(kFile).value_or("")).value_or(nullptr);
  // A file that is missing, broken or not an object reads as an empty desk, so callers can set
  // members without checking.
  return desk.IsObject() ? desk : base::Json::Object();
}

void SupportDesk::Write(const base::Json& desk) {
  if (!files_.Write(kFile, desk.ToString())) base::LogWarning("Support could not write {}", kFile);
}

int SupportDesk::Unread() const {
  int unread = 0;
  // Held here: a loop over a part of a temporary would outlive it.
  const base::Json desk = Read();
  // Answers marked true, marked false and not marked at all give 2.
  for (const base::Json& answer : desk["answers"].Items()) unread += IsRead(answer) ? 0 : 1;
  return unread;
}

}  // namespace ladle::desktop
