// The engine's own readers, run over every rig and particle effect that ships.
#include <filesystem>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/draw/particle_effect.h"
#include "engine/gfx/picture_library.h"
#include "engine/rig/rig_data.h"
#include "engine/runtime/runtime.h"
#include "support/log_capture.h"

namespace ladle::engine {
namespace {

// Runs the engine over the built assets and listens to its log. The lookups below drop their
// results, so a missing picture does not fail where it is looked up but at the end of the test,
// when the log must hold no errors.
class ShippedArt : public testing::Test {
 protected:
  // A picture that cannot be read is reported in the log.
  void TearDown() override { EXPECT_THAT(log_.Errors(), testing::IsEmpty()); }

  // A file such as rigs/parts/arm.xml gives the name "parts/arm". An empty folder is a failure,
  // since the loops over its names would otherwise pass without having checked anything.
  static std::vector<std::string> NamesIn(std::string_view folder) {
    const auto root = std::filesystem::path(BUILT_ASSETS) / folder;
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
      if (entry.is_regular_file()) names.push_back(entry.path().lexically_relative(root).replace_extension());
    }
    EXPECT_FALSE(names.empty());
    return names;
  }

  static std::string RigFile(std::string_view name) {
    return Assets().Read("rigs/" + std::string(name) + ".xml").value();
  }

  static void FindPictures(const std::vector<Attachment>& attachments) {
    for (const Attachment& attachment : attachments) {
      for (const auto& [pose, sprite] : attachment.sprites) FindPicture(sprite);
    }
  }

 private:
  static RuntimeOptions Options() {
    RuntimeOptions options;
    options.assetFolder = BUILT_ASSETS;
    return options;
  }

  // The log capture is declared before the runtime, so it is built first and also hears errors
  // from the engine's start.
  test::LogCapture log_;
  Runtime runtime_{Options()};
};

TEST_F(ShippedArt, EveryRigHasItsPicturesInEverySkin) {
  for (const std::string& name : NamesIn("rigs")) {
    if (name.starts_with("parts/")) continue;
    SCOPED_TRACE(name);
    const RigData rig = ReadRig(name, RigFile);
    // The default skin may name several skins, which are worn together. Below, each skin is also
    // worn alone.
    FindPictures(Dress(rig, SplitWords(rig.defaultSkin)));
    for (const auto& [skin, unused] : rig.skins) FindPictures(Dress(rig, {skin}));
  }
}

TEST_F(ShippedArt, EveryParticleEffectHasItsPictures) {
  for (const std::string& name : NamesIn("particles")) {
    SCOPED_TRACE(name);
    EXPECT_FALSE(ReadParticleEffect(Assets().Read("particles/" + name + ".xml").value()).empty());
  }
}

}  // namespace
}  // namespace ladle::engine
