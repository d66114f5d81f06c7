/*
 * Checks rigs and particles from small XML descriptions written into the tests. The first tests
 * work on the data directly: ReadPuppet parses a rig, Dress picks its sprites, and RigPose places
 * its bones from the playing tracks. The later ones put assets into the running engine, make a
 * component and step time by hand, noting events in the order they arrive. Files count y downwards
 * and poses count it upwards, so signs differ between the two.
 */
#include "engine/draw/particles.h"
#include "engine/draw/rig.h"
#include "support/engine_test.h"

namespace ladle::engine {
namespace {

constexpr char kPuppet[] = R"(
  <Rig>
    <Bone name="body" at="0 -10"><Bone name="arm" at="20 -10"/></Bone>
    <Slot name="body" sprite="body:$coat"/>
    <Slot name="hat" bone="body" offset="0 -5"/>
    <Tints coat="red"/>
    <Skin name="cook" coat="white"><Put slot="hat" sprite="toque"/></Skin>
    <Skin name="king" with="cook"><Put slot="hat" sprite="crown:$coat"/></Skin>
    <Skin name="blue" coat="blue"/>
    <Clip name="turn" length="2"><Move bone="body" rotate="0 180" ease="linear"/></Clip>
    <Clip name="hop" from="turn" behind="hat"><Move bone="body" y="-7"/></Clip>
  </Rig>)";

// The loader answers any name with the same text, so a rig that includes another includes itself.
RigData ReadPuppet(const std::string& xml = kPuppet) {
  return ReadRig("puppet", [&](std::string_view) { return xml; });
}

TEST(RigDataTest, LaterSkinsWinSlotBySlotAndTintByTint) {
  const RigData rig = ReadPuppet();
  EXPECT_EQ(Dress(rig, {})[0].sprites.at(kPlainPose), "body:red");
  // King brings in cook, whose white coat is then overruled by blue; the crown stays, as blue puts
  // nothing on the hat slot.
  const std::vector<Attachment> dressed = Dress(rig, {"king", "blue"});
  EXPECT_EQ(dressed[1].sprites.at(kPlainPose), "crown:blue");
  EXPECT_EQ(dressed[1].offset, (Vec2{0, 5}));
  EXPECT_THROW(Dress(rig, {"queen"}), std::runtime_error);
}

TEST(RigDataTest, ChildrenFollowTheirBoneAndHigherTracksOverrideOnlyWhatTheyKey) {
  const RigData rig = ReadPuppet();
  std::vector<RigTrack> tracks(2);
  std::vector<RigCue> passed;
  tracks[0].Play(rig.clips.at("hop"), false);
  tracks[0].Advance(1, passed);
  RigPose pose;
  pose.Solve(rig, tracks, {});
  // The body stands 10 + 7 = 17 high. The arm is 20 to its right at rest, so a quarter turn puts
  // it 20 below: 17 - 20 = -3.
  EXPECT_LT(Distance(pose.Bones()[2].placement.origin, {0, -3}), 0.01)
      << "lifted, and a quarter turn clockwise";
  // The clip hop puts the body behind the hat, so slot 1 is no longer drawn last.
  EXPECT_EQ(pose.SlotAt(0), 1);

  // At its start turn keys a rotation of 0, which overrides the quarter turn. It has no key for
  // the height, so the lift of 7 from the lower track stays.
  tracks[1].Play(rig.clips.at("turn"), false);
  pose.Solve(rig, tracks, {});
  EXPECT_LT(Distance(pose.Bones()[2].placement.origin, {20, 17}), 0.01);
}

TEST(RigDataTest, FaultsInAFileAreRefused) {
  // In turn: a broken tag, a rig that includes itself, an unknown bone, a clip without length,
  // keys that run backwards, and an unknown attribute.
  for (const std::string inner :
       {"<Bone", "<Include rig='self'/>", "<Slot name='a' bone='nope'/>", "<Clip name='a' length='0'/>",
        "<Clip name='a'><Move x='1:0 0:1'/></Clip>", "<Clip name='a'><Move spin='1'/></Clip>"}) {
    EXPECT_THROW(ReadPuppet("<Rig>" + inner + "</Rig>"), std::runtime_error) << inner;
  }
}

using AnimationTest = test::EngineTest;

TEST_F(AnimationTest, EventsAndCompletionsFireInOrderUndrawnAndOnALongStep) {
  Assets().Put("rigs/box.xml", R"(<Rig>
    <Clip name="open" length="1"><Event name="start" at="0"/><Event name="pop" at="0.5"/></Clip>
    <Clip name="idle" length="2"/></Rig>)");
  Rig& rig = Make("<Rig rig='box' rate='2'/>").Find<Rig>("");
  const auto events = rig.eventReached.Connect([this](const std::string& name) { Note(name); });
  const auto ends = rig.completed.Connect([this](const std::string& clip) { Note("/" + clip); });

  rig.Play("open", false);
  rig.Queue("idle", true);
  runtime.Frame(0.2);
  EXPECT_EQ(Noted(), "start");
  // At rate 2 this step covers 4.8 seconds of clip, from 0.4 to 5.2: pop at 0.5, open ends at 1,
  // and the looping idle ends at 3 and 5.
  runtime.Frame(2.4);
  EXPECT_EQ(Noted(), "pop /open /idle /idle");

  rig.Play("open", false);
  runtime.Run(3);
  EXPECT_EQ(Noted(), "start pop /open");

  // An unknown clip leaves the current one in place and logs an error.
  rig.Play("dance", true);
  EXPECT_EQ(rig.CurrentClip(), "open");
  EXPECT_EQ(log.Errors().size(), 1u);
}

TEST_F(AnimationTest, APointOfASlotFollowsItsBoneAndTheMirror) {
  Assets().Put("rigs/angler.xml", R"(<Rig>
    <Bone name="arm" at="10 -20"/>
    <Slot name="rod" bone="arm" offset="0 -10"/>
    <Clip name="cast" length="2"><Move bone="arm" rotate="0 180" ease="linear"/></Clip></Rig>)");
  Rig& rig = Make("<Rig rig='angler'/>").Find<Rig>("");
  // Y up: the arm's pivot at 10 20, the rod's foot 10 above it and the point 30 above that.
  EXPECT_LT(Distance(*rig.SlotPoint("rod", {0, 30}), {10, 60}), 0.01);
  rig.Play("cast", false);
  runtime.Frame(1);
  EXPECT_LT(Distance(*rig.SlotPoint("rod", {0, 30}), {50, 20}), 0.01) << "a quarter turn clockwise";
  // The mirror turns x round, from 50 to -50, and leaves the height alone.
  rig.SetFlipped(true);
  EXPECT_LT(Distance(*rig.SlotPoint("rod", {0, 30}), {-50, 20}), 0.01);
  EXPECT_FALSE(rig.SlotPoint("reel", {}));
}

TEST_F(AnimationTest, ParticlesBurstFlowAndFinishOnce) {
  Assets().Put("particles/pop.xml", R"(<Particles>
    <Emitter sprites="emoji:⭐" burst="5" rate="10" duration="1" delay="0.5" life="2"/></Particles>)");
  Particles& particles = Make("<Particles effect='pop'/>").Find<Particles>("");
  const auto ends = particles.finished.Connect(Noting("finished"));
  runtime.Run(0.4);
  EXPECT_EQ(particles.Count(), 0);
  runtime.Run(1.6);
  // At 2 seconds the 5 of the burst and 10 from one second of flow are all alive, as the first,
  // born at 0.5, last until 2.5.
  EXPECT_EQ(particles.Count(), 15);
  // The last are gone by about 3.5 seconds, so the effect ends within this run, and says so once.
  runtime.Run(3);
  EXPECT_EQ(Noted(), "finished");
}

}  // namespace
}  // namespace ladle::engine
