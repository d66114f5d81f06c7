// Waiting for, printing and checking what is on the screen.
#include <algorithm>

#include "engine/draw/rig.h"
#include "engine/view/view_state.h"
#include "playtest/commands.h"
#include "playtest/session.h"
#include "playtest/sight.h"

namespace ladle::playtest {
namespace {

Sight Look(Session& session) {
  session.Game();
  return {};
}

std::string OnOneLine(const engine::Label& label) {
  std::string line;
  for (const char c : label.PlainText()) line += c == '\n' ? "\\n" : std::string(1, c == '\t' ? ' ' : c);
  return line;
}

// With no patience it checks the present moment. In real time, it waits for the world outside the game.
auto Await(bool visible, double patience, bool real = false) {
  return [=](Session& session, const Arguments& arguments) {
    const std::string name = arguments.Text(0);
    const auto isSo = [&] { return Sight().Visible(name).empty() != visible; };
    const double seconds = arguments.Number(1, patience);
    if (!(real ? session.WaitUntilReal(isSo, seconds) : session.WaitUntil(isSo, seconds)))
      Fail("{} is {} visible", name, visible ? "not" : "still");
  };
}

void ExpectText(Session& session, const Arguments& arguments) {
  const Sight sight = Look(session);
  const std::vector<engine::Node*> nodes = sight.Visible(arguments.Text(0));
  std::string found;
  for (const engine::Label* label : sight.Labels()) {
    const auto holdsLabel = [&node = label->GetNode()](const engine::Node* named) {
      return node.IsWithin(*named);
    };
    if (std::ranges::none_of(nodes, holdsLabel)) continue;
    if (OnOneLine(*label) == arguments.Text(1)) return;
    found += fmt::format(" \"{}\"", OnOneLine(*label));
  }
  Fail("{} shows{}", arguments.Text(0), found.empty() ? " no text" : found);
}

// A figure is dressed by the skins laid on its rig, such as "hat/paper".
void ExpectSkin(Session& session, const Arguments& arguments) {
  std::string found;
  for (const engine::Node* node : Look(session).Visible(arguments.Text(0))) {
    for (const engine::Rig* rig : node->GetAll<engine::Rig>()) {
      if (std::ranges::find(rig->Skins(), arguments.Text(1)) != rig->Skins().end()) return;
      for (const std::string& skin : rig->Skins()) found += fmt::format(" \"{}\"", skin);
    }
  }
  Fail("{} wears{}", arguments.Text(0), found.empty() ? " no skin" : found);
}

// A row that a list sorts to its end, such as a claimed task, is the last child of its parent.
void ExpectLast(Session& session, const Arguments& arguments) {
  const std::vector<engine::Node*> nodes = Look(session).Visible(arguments.Text(0));
  if (nodes.empty()) Fail("{} is not visible", arguments.Text(0));
  for (const engine::Node* node : nodes) {
    const engine::Node* parent = node->Parent();
    if (parent && node->SiblingIndex() != parent->ChildCount() - 1)
      Fail("{} is row {} of {}", arguments.Text(0), node->SiblingIndex() + 1, parent->ChildCount());
  }
}

// The screen's rectangle of the first visible thing of that name.
engine::Rect OnScreen(const Sight& sight, const std::string& name) {
  const std::vector<engine::Node*> nodes = sight.Visible(name);
  if (nodes.empty()) Fail("{} is not visible", name);
  const engine::Rect local = nodes.front()->LocalRect();
  const engine::Affine toScreen = engine::ToScreen(*nodes.front());
  engine::Rect rect{toScreen.Apply(local.min), toScreen.Apply(local.min)};
  for (const engine::Vec2 corner :
       {local.max, engine::Vec2{local.min.x, local.max.y}, engine::Vec2{local.max.x, local.min.y}})
    rect = rect.Including(toScreen.Apply(corner));
  return rect;
}

// Two things of a layout that must not cover each other, such as a figure and a text beside it.
void ExpectApart(Session& session, const Arguments& arguments) {
  const Sight sight = Look(session);
  if (OnScreen(sight, arguments.Text(0)).Overlaps(OnScreen(sight, arguments.Text(1))))
    Fail("{} and {} overlap", arguments.Text(0), arguments.Text(1));
}

// A thing that must stay within another, such as a card within its panel.
void ExpectInside(Session& session, const Arguments& arguments) {
  const Sight sight = Look(session);
  const engine::Rect inner = OnScreen(sight, arguments.Text(0));
  const engine::Rect outer = OnScreen(sight, arguments.Text(1));
  if (!outer.Contains(inner.min) || !outer.Contains(inner.max))
    Fail("{} reaches out of {}", arguments.Text(0), arguments.Text(1));
}

void PrintTexts(Session& session, const Arguments&) {
  for (engine::Label* label : Look(session).Labels()) {
    if (label->Text().empty()) continue;
    fmt::print("{}\t{}{}\n", label->GetNode().Path(), OnOneLine(*label),
               label->Overflows() ? "\tOVERFLOW" : "");
  }
}

void ExpectNoOverflow(Session& session, const Arguments&) {
  for (engine::Label* label : Look(session).Labels()) {
    if (label->Overflows()) Fail("\"{}\" overflows {}", OnOneLine(*label), label->GetNode().Path());
  }
}

void PrintTappable(Session& session, const Arguments&) {
  for (const Sight::Tappable& tappable : Look(session).Tappables()) fmt::print("{}\n", tappable.node->Path());
}

}  // namespace

void AddLookCommands(Commands& commands) {
  commands.push_back({"until visible NAME [SECONDS]", Await(true, Session::kDefaultPatience)});
  commands.push_back({"until gone NAME [SECONDS]", Await(false, Session::kDefaultPatience)});
  commands.push_back({"await visible NAME [SECONDS]", Await(true, Session::kDefaultPatience, true)});
  commands.push_back({"await gone NAME [SECONDS]", Await(false, Session::kDefaultPatience, true)});
  commands.push_back({"expect visible NAME", Await(true, 0)});
  commands.push_back({"expect gone NAME", Await(false, 0)});
  commands.push_back({"expect text NAME TEXT", ExpectText});
  commands.push_back({"expect no-overflow", ExpectNoOverflow});
  commands.push_back({"expect skin NAME SKIN", ExpectSkin});
  commands.push_back({"expect last NAME", ExpectLast});
  commands.push_back({"expect apart NAME NAME", ExpectApart});
  commands.push_back({"expect inside NAME NAME", ExpectInside});
  commands.push_back({"texts", PrintTexts});
  commands.push_back({"tappable", PrintTappable});
  commands.push_back(
      {"shot FILE", [](Session& session, const Arguments& arguments) { session.Shot(arguments.Text(0)); }});
}

}  // namespace ladle::playtest
