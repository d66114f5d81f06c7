/*
 * Turns shared rig data into a drawn figure. A list of skin names becomes one prepared piece per
 * slot, the tracks hold the running clips, and drawing solves both into bone placements for the
 * pieces. The data is not owned here and may be null; the piece list is then empty and drawing
 * ends at once. Update alone moves time on, so drawing twice in a frame shows the same pose.
 */
#include "engine/draw/rig.h"

#include <algorithm>

#include "base/log.h"
#include "engine/gfx/load_once.h"
#include "engine/gfx/painter.h"
#include "engine/gfx/picture_library.h"
#include "engine/runtime/assets.h"
#include "engine/runtime/frame_time.h"
#include "engine/runtime/service.h"

namespace ladle::engine {
namespace {

std::string ReadRigFile(std::string_view name) {
  const std::string path = fmt::format("rigs/{}.xml", name);
  auto text = Assets().Read(path);
  if (!text) throw std::runtime_error(path + " is missing");
  return std::move(*text);
}

}  // namespace

void Rig::SetRig(std::string_view name) {
  data_ = Service<LoadOnce<RigData>>().Find("rig", name, [name] { return ReadRig(name, ReadRigFile); });
  name_ = name;
  // Tracks refer to clips of the previous figure and pieces are indexed by its slots, so neither
  // may outlast it.
  tracks_.clear();
  pieces_.clear();
  if (data_) SetSkins(SplitWords(data_->defaultSkin));
}

void Rig::SetSkins(std::vector<std::string> names) {
  if (!data_) return;
  try {
    // Dressing comes before the clearing: if it throws, the old pieces and skin names stay.
    const std::vector<Attachment> attachments = Dress(*data_, names);
    pieces_.clear();
    for (const Attachment& attachment : attachments) pieces_.push_back(Prepare(attachment));
    skins_ = std::move(names);
  } catch (const std::runtime_error& error) {
    base::LogError("Cannot dress the rig {}: {}", name_, error.what());
  }
}

Rig::Piece Rig::Prepare(const Attachment& attachment) const {
  // The larger scale decides the detail, without its sign, as mirroring makes it negative: a scale
  // of (-2, 1) in a rig of scale 0.5 gives 2 * 0.5 = 1.
  const float size = std::max(std::abs(attachment.scale.x), std::abs(attachment.scale.y));
  Piece piece{{},
              Affine::From(attachment.offset, attachment.rotation, attachment.scale),
              data_->scale * size,
              attachment.alpha};
  piece.pictures.resize(data_->poseNames.size());
  for (const auto& [pose, sprite] : attachment.sprites) {
    // The hidden pose gets no entry, since PictureFor answers for it before indexing.
    if (pose != kHiddenPose) piece.pictures[pose] = FindPicture(sprite);
  }
  return piece;
}

// An empty entry and a null one differ: empty means that the attachment has no sprite for the
// pose, so the search goes on; null means that the pose shows nothing. The slot's own pose is
// asked first, then the clip's, then the plain one.
const Picture* Rig::Piece::PictureFor(PoseId own, PoseId ofClip) const {
  if (own == kHiddenPose || ofClip == kHiddenPose) return nullptr;
  // A slot that the clip's pose hides, such as eyes seen from behind, stays hidden whatever it is keyed to.
  if (pictures[ofClip] == nullptr && ofClip != kPlainPose) return nullptr;
  if (own != kPlainPose && pictures[own]) return *pictures[own];
  return pictures[ofClip].value_or(pictures[kPlainPose].value_or(nullptr));
}

const RigClip* Rig::FindClip(std::string_view name) const {
  if (HasClip(name)) return &data_->clips.find(name)->second;
  if (data_) base::LogError("The rig {} has no clip \"{}\"", name_, name);
  return nullptr;
}

// Grows the list on demand: asking for track 2 of none makes tracks 0 to 2. Growth may move them,
// so the reference must not be kept across another call.
RigTrack& Rig::Track(int index) {
  if (index >= std::ssize(tracks_)) tracks_.resize(index + 1);
  return tracks_.at(index);
}

void Rig::Play(std::string_view clip, bool loop, int track) {
  if (const RigClip* found = FindClip(clip)) Track(track).Play(*found, loop);
}

void Rig::Queue(std::string_view clip, bool loop, int track) {
  if (const RigClip* found = FindClip(clip)) Track(track).Queue(*found, loop);
}

std::string_view Rig::CurrentClip(int track) const {
  const RigClip* clip = track < std::ssize(tracks_) ? tracks_.at(track).Current().clip : nullptr;
  return clip ? clip->name : std::string_view{};
}

// HasClip is asked first because FindClip would log a missing clip as an error.
float Rig::ClipLength(std::string_view clip) const { return HasClip(clip) ? FindClip(clip)->length : 0; }

std::optional<Vec2> Rig::SlotPoint(std::string_view slot, Vec2 point) const {
  if (!data_) return std::nullopt;
  const auto found = std::ranges::find(data_->slots, slot, &RigSlot::name);
  const auto index = found - data_->slots.begin();
  // Pieces can be fewer than slots, for instance when dressing has failed.
  if (found == data_->slots.end() || index >= std::ssize(pieces_)) return std::nullopt;
  // Solving into a local pose leaves the drawn one alone and includes track changes made since the
  // last drawing.
  RigPose pose;
  pose.Solve(*data_, tracks_, Affine::From({}, 0, {data_->scale, data_->scale}));
  const Vec2 inArt = (pose.Bones()[found->bone].placement * pieces_[index].placement).Apply(point);
  return Vec2{IsFlipped() ? -inArt.x : inArt.x, inArt.y};
}

void Rig::Update() {
  // Listeners may change the tracks, so they hear only once all have moved.
  std::vector<RigCue> passed;
  for (RigTrack& track : tracks_) track.Advance(Time().Delta() * rate_, passed);
  for (const RigCue& cue : passed) {
    // A cue without an event marks the end of a clip or of one round of it.
    if (cue.event) {
      eventReached.Raise(cue.event->name);
    } else {
      completed.Raise(cue.clip->name);
    }
  }
}

void Rig::Draw(Painter& painter) {
  if (pieces_.empty()) return;
  pose_.Solve(*data_, tracks_, Affine::From({}, 0, {data_->scale, data_->scale}));
  for (int place = 0; place < std::ssize(pieces_); ++place) {
    // The pose decides the order of drawing, while pieces and shown poses are indexed by slot.
    const int slot = pose_.SlotAt(place);
    const Piece& piece = pieces_[slot];
    const RigPose::Slot& shown = pose_.Slots()[slot];
    const Picture* picture = piece.PictureFor(shown.pose, pose_.ClipPose());
    if (!picture) continue;
    const RigPose::Bone& bone = pose_.Bones()[data_->slots[slot].bone];
    // Alphas multiply: a node at 0.5 with a slot at 0.5, the others at 1, draws at 0.25.
    const Color color = GetColor().WithAlpha(Alpha() * bone.alpha * shown.alpha * piece.alpha);
    painter.Draw(*picture, bone.placement * piece.placement, piece.detail, color, IsGrey());
  }
}

void Rig::Load(const Attributes& attributes) {
  Artwork::Load(attributes);
  // This must come first: without data SetSkins and Play do nothing, and a later SetRig would drop
  // their work.
  SetRig(attributes.Text("rig"));
  if (auto skins = attributes.Words("skin"); !skins.empty()) SetSkins(std::move(skins));
  SetRate(attributes.Float("rate", 1));
  const bool loop = attributes.Bool("loop", true);
  if (const std::string clip = attributes.Text("clip"); !clip.empty()) Play(clip, loop);
}

// The pieces are copied ready-made, so nothing is dressed again, and the tracks come along with
// their state. The solved pose is left out, as Draw makes it anew.
void Rig::CopyFrom(const Component& original, const CloneMap& clones) {
  Artwork::CopyFrom(original, clones);
  const auto& rig = static_cast<const Rig&>(original);
  name_ = rig.name_;
  data_ = rig.data_;
  skins_ = rig.skins_;
  pieces_ = rig.pieces_;
  tracks_ = rig.tracks_;
  rate_ = rig.rate_;
}

}  // namespace ladle::engine
