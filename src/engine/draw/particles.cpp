/*
 * Plays a particle effect: each Update moves the living particles, drops those whose life is over,
 * and then emits new ones. How many are due follows from the time since Play. Particles point into
 * the shared effect for their emitter, so they must be cleared before the effect is changed.
 */
#include "engine/draw/particles.h"

#include "base/random.h"
#include "engine/gfx/load_once.h"
#include "engine/gfx/painter.h"
#include "engine/runtime/assets.h"
#include "engine/runtime/frame_time.h"
#include "engine/runtime/service.h"

namespace ladle::engine {
namespace {

constexpr int kMostParticles = 600;

// Apart from the game's own source, so that a change to an effect never changes how a seed plays.
struct ParticleDice {
  base::Random random{1};
};

// How many particles an emitter has let go before `time`.
std::int64_t EmittedBefore(const Emitter& emitter, double time) {
  // Looping with a delay of 0.5, duration 2, burst 10 and rate 5, a time of 3 has run 2.5: two
  // rounds and 12.5 from the rate, so 32. Without the loop it is one burst and 2 seconds, so 20.
  // Emit takes the difference of two totals, so fractions carry over between frames.
  const double running = time - emitter.delay;
  if (running <= 0) return 0;
  const double rounds = emitter.loop ? std::ceil(running / emitter.duration) : 1;
  const double flowing = emitter.loop ? running : std::min<double>(running, emitter.duration);
  return static_cast<std::int64_t>(rounds * emitter.burst + flowing * emitter.rate);
}

bool HasMoreAfter(const Emitter& emitter, double time) {
  // The burst is let go only once time has passed the delay, so at exactly the delay there is
  // still more to come.
  return emitter.loop || time <= emitter.delay + (emitter.rate > 0 ? emitter.duration : 0);
}

}  // namespace

void Particles::SetEffect(std::string_view name) {
  // Must come first, while the emitters that the particles point to are still the current ones.
  Clear();
  effect_ = Service<LoadOnce<ParticleEffect>>().Find("particle effect", name, [name] {
    const auto xml = Assets().Read(fmt::format("particles/{}.xml", name));
    if (!xml) throw std::runtime_error("its file is missing");
    return ReadParticleEffect(*xml);
  });
  if (IsActiveAndEnabled() && playsWhenEnabled_) Play();
}

void Particles::Play() {
  time_ = 0;
  // Emit uses effect_ without a test, and relies on this being false when there is none.
  emitting_ = effect_ != nullptr;
}

// Update returns at once after this, so `finished` is not raised for an effect that was cleared.
void Particles::Clear() {
  Stop();
  particles_.clear();
}

void Particles::OnEnable() {
  if (playsWhenEnabled_) Play();
}

void Particles::Update() {
  if (!IsPlaying()) return;
  // Moving before emitting lets new particles be drawn first at the place of their birth, with an
  // age of 0.
  Move(Time().Delta());
  if (emitting_) Emit(Time().Delta());
  if (!IsPlaying()) finished.Raise();
}

void Particles::Move(float seconds) {
  for (Particle& particle : particles_) {
    const Emitter& emitter = *particle.emitter;
    particle.age += seconds;
    particle.velocity.y -= emitter.gravity * seconds;
    // An exponential, so that the slowing does not depend on the frame rate: two steps of half a
    // second slow as much as one of a second.
    particle.velocity *= std::exp(-emitter.drag * seconds);
    particle.position += particle.velocity * seconds;
    particle.rotation += particle.spin * seconds;
  }
  std::erase_if(particles_, [](const Particle& particle) { return particle.age >= particle.life; });
}

void Particles::Emit(float seconds) {
  const double before = time_;
  time_ += seconds;
  emitting_ = false;
  for (const Emitter& emitter : *effect_) {
    // What is due beyond the limit is lost, not put off, since time_ has already moved on.
    auto due = EmittedBefore(emitter, time_) - EmittedBefore(emitter, before);
    while (due-- > 0 && Count() < kMostParticles) Spawn(emitter);
    emitting_ = emitting_ || HasMoreAfter(emitter, time_);
  }
}

void Particles::Spawn(const Emitter& emitter) {
  base::Random& random = Service<ParticleDice>().random;
  const auto draw = [&random](Spread spread) { return Lerp(spread.min, spread.max, random.Value()); };
  const auto pick = [&random](const auto& list) {
    return list[random.Range(0, static_cast<int>(list.size()))];
  };
  // Angles in the file turn clockwise with y down, but here y points up, hence the minus. An angle
  // of 90 gives a velocity straight down. Rotation and spin are negated for the same reason.
  const float heading = -Radians(draw(emitter.angle));
  particles_.push_back({.emitter = &emitter,
                        .picture = pick(emitter.pictures),
                        .color = pick(emitter.colors),
                        .position = emitter.area * Vec2{draw({-1, 1}), draw({-1, 1})},
                        .velocity = Vec2{std::cos(heading), std::sin(heading)} * draw(emitter.speed),
                        .rotation = -draw(emitter.rotation),
                        .spin = -draw(emitter.spin),
                        .size = draw(emitter.size),
                        .life = draw(emitter.life)});
}

void Particles::Draw(Painter& painter) {
  for (const Particle& particle : particles_) {
    const Emitter& emitter = *particle.emitter;
    // Runs from 0 to 1 over the life, so age 0.5 of a life of 2 reads the curves at 0.25. A life
    // of 0 would divide by zero and counts as its end.
    const float age = particle.life > 0 ? particle.age / particle.life : 1;
    const float scale = particle.size * emitter.scaleOverLife.At(age);
    // Dividing by Radians(1) turns the angle into degrees, the unit of the rotation it is added
    // to.
    const float heading =
        emitter.alignToVelocity ? std::atan2(particle.velocity.y, particle.velocity.x) / Radians(1) : 0;
    const Color color = particle.color * GetColor() * kWhite.WithAlpha(emitter.alphaOverLife.At(age));
    painter.Draw(*particle.picture,
                 Affine::From(particle.position, particle.rotation + heading, {scale, scale}),
                 std::max(emitter.size.min, emitter.size.max), color);
  }
}

void Particles::Load(const Attributes& attributes) {
  Artwork::Load(attributes);
  // Set before SetEffect, which reads it to decide whether to play at once.
  playsWhenEnabled_ = attributes.Bool("play", true);
  SetEffect(attributes.Text("effect"));
}

void Particles::CopyFrom(const Component& original, const CloneMap& clones) {
  Artwork::CopyFrom(original, clones);
  // The effect is shared with the original, whose particles in flight are not copied.
  effect_ = static_cast<const Particles&>(original).effect_;
}

}  // namespace ladle::engine
