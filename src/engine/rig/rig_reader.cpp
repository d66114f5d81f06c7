/*
 * Turns a rig's XML into a RigData. Gather parses the named file and what it includes and sorts
 * the elements by tag; Read then takes them tag by tag, bones first, since slots look up bones,
 * skins look up slots and clips look up both. The readers fill one shared RigData and turn names
 * of bones, slots and poses into indices, so the reading order is part of the result. An unknown
 * name, a misplaced tag or XML that does not parse ends the read with a std::runtime_error.
 */
#include <list>
#include <numeric>
#include <stdexcept>

#include <fmt/core.h>
#include <pugixml.hpp>

#include "engine/rig/rig_data.h"

namespace ladle::engine {
namespace {

using FileReader = std::function<std::string(std::string_view)>;

constexpr std::size_t kMostRigFiles = 32;

// One number stands for both.
Vec2 ReadPair(pugi::xml_attribute attribute, Vec2 fallback) {
  const std::vector<std::string> words = SplitWords(attribute.value());
  return words.empty() ? fallback : Vec2{ReadNumber(words.front()), ReadNumber(words.back())};
}

// The file's y runs against the rig's: "3 5" gives (3, -5). The fallback is already flipped, so it
// passes through untouched.
Vec2 ReadPoint(pugi::xml_attribute attribute, Vec2 fallback) {
  return attribute ? ReadPair(attribute, {}) * Vec2{1, -1} : fallback;
}

// A turn changes sign along with y: "30" is kept as -30. The fallback already has the rig's
// direction.
float ReadTurn(pugi::xml_attribute attribute, float fallback) {
  return attribute ? -ReadNumber(attribute.value()) : fallback;
}

bool IsOneOf(std::string_view name, std::initializer_list<std::string_view> names) {
  return std::ranges::find(names, name) != names.end();
}

// Of several entries with one name, the first wins.
template <class Named>
int IndexByName(const std::vector<Named>& list, std::string_view name, std::string_view kind) {
  const auto found = std::ranges::find(list, name, &Named::name);
  if (found == list.end()) throw std::runtime_error(fmt::format("there is no {} \"{}\"", kind, name));
  return static_cast<int>(found - list.begin());
}

// A skin or clip enters its map once it is complete, so it cannot build on itself, and no circle
// can form.
template <class Map>
const auto& EarlierByName(const Map& map, std::string_view name) {
  const auto found = map.find(name);
  if (found == map.end())
    throw std::runtime_error(fmt::format("\"{}\" is not defined before it is used", name));
  return found->second;
}

std::vector<BoneChannel> BoneChannelsNamed(std::string_view name) {
  if (name == "x") return {BoneChannel::X};
  if (name == "y") return {BoneChannel::Y};
  if (name == "rotate") return {BoneChannel::Rotation};
  if (name == "scale") return {BoneChannel::ScaleX, BoneChannel::ScaleY};
  if (name == "scaleX") return {BoneChannel::ScaleX};
  if (name == "scaleY") return {BoneChannel::ScaleY};
  if (name == "alpha") return {BoneChannel::Alpha};
  throw std::runtime_error(fmt::format("a bone has no \"{}\"", name));
}

class RigReader {
 public:
  explicit RigReader(const FileReader& readFile) : readFile_(readFile) {}

  RigData Read(std::string_view name) {
    const pugi::xml_node root = Gather(name);
    // Gather's result is used for the top file alone, so these two attributes have no effect in an
    // included file.
    rig_.scale = root.attribute("scale").as_float(1);
    rig_.defaultSkin = root.attribute("skin").value();
    // Kind by kind, so that an included file may speak of bones and slots that come after it.
    for (const auto node : elements_["Bone"]) ReadBone(node, 0, {});
    for (const auto node : elements_["Slot"]) ReadSlot(node);
    for (const auto node : elements_["Tints"]) ReadTints(node, rig_.tints);
    for (const auto node : elements_["Skin"]) ReadSkin(node);
    for (const auto node : elements_["Clip"]) ReadClip(node);
    // Leaves `rig_` moved from, so a reader is good for one Read.
    return std::move(rig_);
  }

 private:
  pugi::xml_node Gather(std::string_view name) {
    // A circle of includes would recurse without end; the count of opened documents stops it at
    // the 33rd. A file included twice is parsed twice and counts twice.
    if (documents_.size() >= kMostRigFiles) throw std::runtime_error("it includes itself");
    pugi::xml_document& document = documents_.emplace_back();
    if (const auto result = document.load_string(readFile_(name).c_str()); !result) {
      throw std::runtime_error(fmt::format("{} at byte {} of {}", result.description(), result.offset, name));
    }
    for (const pugi::xml_node node : document.document_element()) {
      if (IsOneOf(node.name(), {"Bone", "Slot", "Tints", "Skin", "Clip"})) {
        elements_[node.name()].push_back(node);
      } else {
        Expect(node, "Include");
        // Recursing on the spot puts the included elements where the Include stands, which matters
        // to the order of slots and to skins and clips that build on earlier ones.
        Gather(node.attribute("rig").value());
      }
    }
    return document.document_element();
  }

  static void Expect(pugi::xml_node node, std::string_view tag) {
    if (node.name() != tag) throw std::runtime_error(fmt::format("<{}> is out of place", node.name()));
  }

  // The file measures "at" from the rig's origin, while a bone keeps its offset from its parent. A
  // parent at "10 20" and a child at "15 50" have the pivots (10, -20) and (15, -50), so the child
  // stores (5, -30). Without "at" a bone sits on its parent's pivot. Top-level bones get parent 0,
  // which for the first bone is itself.
  void ReadBone(pugi::xml_node node, int parent, Vec2 parentPivot) {
    Expect(node, "Bone");
    const Vec2 pivot = ReadPoint(node.attribute("at"), parentPivot);
    const int index = static_cast<int>(rig_.bones.size());
    // Pushed ahead of its children, so a parent's index is never above its child's.
    rig_.bones.push_back({node.attribute("name").value(), parent, pivot - parentPivot,
                          ReadTurn(node.attribute("rotate"), 0), ReadPair(node.attribute("scale"), {1, 1})});
    for (const pugi::xml_node child : node) ReadBone(child, index, pivot);
  }

  void ReadSlot(pugi::xml_node node) {
    RigSlot slot{node.attribute("name").value(), 0, ReadAttachment(node, {})};
    // A slot that names no bone hangs from the bone that shares its name.
    const bool hasOwnBone = std::ranges::count(rig_.bones, slot.name, &RigBone::name) > 0;
    slot.bone = IndexByName(rig_.bones, node.attribute("bone").as_string(hasOwnBone ? slot.name.c_str() : ""),
                            "bone");
    rig_.slots.push_back(std::move(slot));
  }

  // What the node leaves out comes from `base`, except the sprites, which start empty. An
  // attribute not listed below is a pose with its sprite: open="door" files "door" under the id of
  // "open".
  Attachment ReadAttachment(pugi::xml_node node, const Attachment& base) {
    Attachment attachment{{},
                          ReadPoint(node.attribute("offset"), base.offset),
                          ReadTurn(node.attribute("rotate"), base.rotation),
                          ReadPair(node.attribute("scale"), base.scale),
                          node.attribute("alpha").as_float(base.alpha)};
    for (const pugi::xml_attribute attribute : node.attributes()) {
      if (IsOneOf(attribute.name(), {"name", "slot", "bone", "offset", "rotate", "scale", "alpha"})) continue;
      attachment.sprites[Pose(attribute.name())] = attribute.value();
    }
    return attachment;
  }

  static void ReadTints(pugi::xml_node node, Tints& tints) {
    for (const pugi::xml_attribute attribute : node.attributes()) {
      if (!IsOneOf(attribute.name(), {"name", "with"})) tints[attribute.name()] = attribute.value();
    }
  }

  // Built from the bottom up: the skins in "with" in their order, then its own tints and
  // attachments, the later replacing the earlier. They are copied in, so redefining a skin's name
  // does not alter those already built on it.
  void ReadSkin(pugi::xml_node node) {
    RigSkin skin;
    for (const std::string& name : SplitWords(node.attribute("with").value()))
      LayOver(skin, EarlierByName(rig_.skins, name));
    ReadTints(node, skin.tints);
    for (const pugi::xml_node put : node) {
      Expect(put, "Put");
      const int slot = Slot(put.attribute("slot").value());
      // The base is the slot's own attachment, not the one that a "with" skin gave this slot; that
      // one is replaced whole.
      skin.attachments[slot] = ReadAttachment(put, rig_.slots[slot].attachment);
    }
    rig_.skins[node.attribute("name").value()] = std::move(skin);
  }

  void ReadClip(pugi::xml_node node) {
    RigClip clip =
        node.attribute("from") ? EarlierByName(rig_.clips, node.attribute("from").value()) : RigClip{};
    clip.name = node.attribute("name").value();
    clip.length = node.attribute("length").as_float(clip.length);
    // The negated test refuses NaN as well. RigTrack divides by this length.
    if (!(clip.length > 0)) throw std::runtime_error(fmt::format("the clip \"{}\" has no length", clip.name));
    if (node.attribute("pose")) clip.pose = Pose(node.attribute("pose").value());
    // Replaces an inherited order outright, as ReadDrawOrder starts from the order of the slots.
    if (node.attribute("behind") || node.attribute("front")) clip.drawOrder = ReadDrawOrder(node);
    for (const pugi::xml_node child : node) {
      if (IsOneOf(child.name(), {"Move"})) {
        ReadMove(child, clip);
      } else if (IsOneOf(child.name(), {"Show"})) {
        ReadShow(child, clip);
      } else {
        Expect(child, "Event");
        clip.events.push_back({Clamp01(child.attribute("at").as_float()), child.attribute("name").value()});
      }
    }
    // New events were added behind the inherited ones, and RigTrack reports them in list order.
    // The stable sort keeps events of one moment in the order they were added.
    std::ranges::stable_sort(clip.events, {}, &RigClip::Event::time);
    rig_.clips[clip.name] = clip;
  }

  // Gives slot indices from back to front. With the slots a b c d, behind="c b" puts c at 0 and
  // then b at 1, for c b a d; front="a" then makes it c b d a. The last name in "front" ends up
  // frontmost.
  std::vector<int> ReadDrawOrder(pugi::xml_node node) const {
    std::vector<int> order(rig_.slots.size());
    std::iota(order.begin(), order.end(), 0);
    int backmost = 0;
    for (const std::string& name : SplitWords(node.attribute("behind").value())) {
      std::erase(order, Slot(name));
      // Repeated names can push `backmost` past the end of the list, which is one shorter after
      // the erase; the limit keeps the insertion inside it.
      order.insert(order.begin() + std::min<int>(backmost++, order.size()), Slot(name));
    }
    for (const std::string& name : SplitWords(node.attribute("front").value())) {
      std::erase(order, Slot(name));
      order.push_back(Slot(name));
    }
    return order;
  }

  void ReadMove(pugi::xml_node node, RigClip& clip) const {
    const int bone = IndexByName(rig_.bones, node.attribute("bone").value(), "bone");
    for (const pugi::xml_attribute attribute : node.attributes()) {
      if (IsOneOf(attribute.name(), {"bone", "ease"})) continue;
      for (const BoneChannel channel : BoneChannelsNamed(attribute.name())) {
        // Replaces a curve inherited through "from"; channels that are not named keep theirs.
        clip.boneCurves.insert_or_assign({bone, channel}, ReadCurve(node, attribute));
      }
    }
  }

  void ReadShow(pugi::xml_node node, RigClip& clip) {
    const int slot = Slot(node.attribute("slot").value());
    if (const auto alpha = node.attribute("alpha"))
      clip.slotAlphas.insert_or_assign(slot, ReadCurve(node, alpha));
    if (const auto poses = node.attribute("pose")) {
      // Drops inherited keys first, so that the new ones do not mix with them.
      auto& keys = clip.slotPoses[slot] = {};
      for (const WrittenKey& key : ReadKeys(poses.value())) keys.push_back({key.time, Pose(key.value)});
    }
  }

  static Curve ReadCurve(pugi::xml_node node, pugi::xml_attribute keys) {
    return {keys.value(), node.attribute("ease").as_string("smooth")};
  }

  int Slot(std::string_view name) const { return IndexByName(rig_.slots, name, "slot"); }

  // An id is a position in `poseNames`, handed out at first use, so that list may grow but must
  // not be reordered.
  PoseId Pose(std::string_view name) {
    if (name == "none") return kHiddenPose;
    auto& names = rig_.poseNames;
    const auto index = std::ranges::find(names, name) - names.begin();
    if (index == std::ssize(names)) names.emplace_back(name);
    return static_cast<PoseId>(index);
  }

  const FileReader& readFile_;
  // A list, as its elements stay put while it grows: the nodes in `elements_` point into these
  // documents, and Gather holds a reference to one while it adds others.
  std::list<pugi::xml_document> documents_;
  std::map<std::string, std::vector<pugi::xml_node>> elements_;
  RigData rig_;
};

}  // namespace

RigData ReadRig(std::string_view name, const FileReader& readFile) { return RigReader(readFile).Read(name); }

}  // namespace ladle::engine
