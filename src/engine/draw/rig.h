// An animated cut-out figure from assets/rigs/. Its events and completions fire whether or not it is drawn.
// Attributes: rig, skin, clip, loop, rate. docs/rigs.md describes the files.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "base/signal.h"
#include "engine/draw/artwork.h"
#include "engine/rig/rig_pose.h"

namespace ladle::engine {

class Picture;

class Rig : public Artwork {
 public:
  base::Signal<const std::string&> eventReached;  // With the event's name.
  base::Signal<const std::string&> completed;     // With the clip's name, also after each round of a loop.

  // Starts afresh with another figure, in its default skin and with no clip.
  void SetRig(std::string_view name);

  // A skin or clip that the rig lacks is logged as an error, and changes nothing.
  bool HasSkin(std::string_view name) const { return data_ && data_->skins.contains(name); }
  bool HasClip(std::string_view name) const { return data_ && data_->clips.contains(name); }

  // Later skins are laid over earlier ones, slot by slot.
  void SetSkins(std::vector<std::string> names);
  void SetSkin(std::string_view name) { SetSkins({std::string(name)}); }
  const std::vector<std::string>& Skins() const { return skins_; }

  // Starts a clip from its beginning, in place of whatever the track held. Higher tracks override lower.
  void Play(std::string_view clip, bool loop, int track = 0);
  // Starts it once the track's earlier clips have ended.
  void Queue(std::string_view clip, bool loop, int track = 0);
  void ClearTrack(int track = 0) { Track(track) = {}; }
  // Empty if there is none.
  std::string_view CurrentClip(int track = 0) const;
  // In seconds at a rate of 1; 0 for a clip that it lacks.
  float ClipLength(std::string_view clip) const;

  // Where a point of a slot's picture is now, in design pixels about the node's pivot, mirrored as the figure
  // is. None for a slot that the rig lacks.
  std::optional<Vec2> SlotPoint(std::string_view slot, Vec2 point) const;

  float Rate() const { return rate_; }
  void SetRate(float rate) { rate_ = std::max(rate, 0.f); }

  void Draw(Painter& painter) override;

 protected:
  void Load(const Attributes& attributes) override;
  void CopyFrom(const Component& original, const CloneMap& clones) override;
  void Update() override;

 private:
  // An attachment, ready to draw.
  struct Piece {
    std::vector<std::optional<const Picture*>> pictures;  // By pose. Null is a pose that shows nothing.
    Affine placement;
    float detail;
    float alpha;

    const Picture* PictureFor(PoseId own, PoseId ofClip) const;
  };

  Piece Prepare(const Attachment& attachment) const;
  const RigClip* FindClip(std::string_view name) const;
  RigTrack& Track(int index);

  std::string name_;
  const RigData* data_ = nullptr;
  std::vector<std::string> skins_;
  std::vector<Piece> pieces_;  // By slot.
  std::vector<RigTrack> tracks_;
  float rate_ = 1;
  RigPose pose_;
};

}  // namespace ladle::engine
