// A cut-out figure as its file describes it: bones, the slots that hang pictures on them, skins that fill the
// slots, and clips. The file has y down and turns clockwise, like the art; here y is up, like the engine.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/vec2.h"
#include "engine/rig/curve.h"

namespace ladle::engine {

// A pose is one of a slot's alternative pictures, such as "back" or "shut". Each rig numbers its own.
using PoseId = int;
inline constexpr PoseId kHiddenPose = -1;
inline constexpr PoseId kPlainPose = 0;

// Texts that replace $NAME in sprite names.
using Tints = std::map<std::string, std::string, std::less<>>;

struct RigBone {
  std::string name;
  int parent = -1;  // Always earlier in the list.
  Vec2 offset;      // From the parent's pivot.
  float rotation = 0;
  Vec2 scale{1, 1};
};

// What a slot shows, and how it sits on its bone.
struct Attachment {
  std::map<PoseId, std::string> sprites;
  Vec2 offset;
  float rotation = 0;
  Vec2 scale{1, 1};
  float alpha = 1;
};

struct RigSlot {
  std::string name;
  int bone = 0;
  Attachment attachment;
};

struct RigSkin {
  Tints tints;
  std::map<int, Attachment> attachments;  // By slot.
};

// What a clip can change about a bone. Positions and turns are added to its rest; the others multiply.
enum class BoneChannel { X, Y, Rotation, ScaleX, ScaleY, Alpha };

struct RigClip {
  struct PoseKey {
    float time;
    PoseId pose;
  };

  struct Event {
    float time;
    std::string name;
  };

  std::string name;
  float length = 1;  // In seconds. All other times are fractions of it.
  PoseId pose = kPlainPose;
  std::vector<int> drawOrder;  // Of the slots; empty if it is the rig's own.
  std::map<std::pair<int, BoneChannel>, Curve> boneCurves;
  std::map<int, Curve> slotAlphas;
  std::map<int, std::vector<PoseKey>> slotPoses;
  std::vector<Event> events;
};

struct RigData {
  float scale = 1;
  std::string defaultSkin;
  std::vector<RigBone> bones{1};  // The first is the nameless root.
  std::vector<RigSlot> slots;
  std::vector<std::string> poseNames{"sprite"};
  Tints tints;
  std::map<std::string, RigSkin, std::less<>> skins;
  std::map<std::string, RigClip, std::less<>> clips;
};

// `readFile` gives the XML of a rig by its name. Throws on a fault, saying what it is.
RigData ReadRig(std::string_view name, const std::function<std::string(std::string_view)>& readFile);

// Each slot's attachment under the skins, later ones over earlier, with the tints put into the sprite names.
// Throws on a skin or tint that the rig lacks.
std::vector<Attachment> Dress(const RigData& rig, const std::vector<std::string>& skins);

// Lays `over` on `under`.
void LayOver(RigSkin& under, const RigSkin& over);

}  // namespace ladle::engine
