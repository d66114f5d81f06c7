// A particle effect from assets/particles/, which moves with its node. docs/rigs.md describes the files.
// Attributes: effect, play (it starts whenever it is enabled, unless this is false).
#pragma once

#include <string_view>
#include <vector>

#include "base/signal.h"
#include "engine/draw/artwork.h"
#include "engine/draw/particle_effect.h"

namespace ladle::engine {

class Particles : public Artwork {
 public:
  // Once nothing more is emitted and the last particle has gone, whether or not any was drawn.
  base::Signal<> finished;

  void SetEffect(std::string_view name);

  // Starts emitting from the beginning. Particles in flight fly on, also after Stop.
  void Play();
  void Stop() { emitting_ = false; }
  void Clear();
  bool IsPlaying() const { return emitting_ || !particles_.empty(); }
  int Count() const { return static_cast<int>(particles_.size()); }

  void Draw(Painter& painter) override;

 protected:
  void Load(const Attributes& attributes) override;
  void CopyFrom(const Component& original, const CloneMap& clones) override;
  void OnEnable() override;
  void OnDisable() override { Clear(); }
  void Update() override;

 private:
  struct Particle {
    const Emitter* emitter;
    const Picture* picture;
    Color color;
    Vec2 position;
    Vec2 velocity;
    float rotation;
    float spin;
    float size;
    float life;
    float age = 0;
  };

  void Move(float seconds);
  void Emit(float seconds);
  void Spawn(const Emitter& emitter);

  const ParticleEffect* effect_ = nullptr;
  bool playsWhenEnabled_ = true;
  bool emitting_ = false;
  double time_ = 0;
  std::vector<Particle> particles_;
};

}  // namespace ladle::engine
