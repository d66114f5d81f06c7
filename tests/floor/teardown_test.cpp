// A busy restaurant torn down in the middle of a frame, at once or at the frame's end: whatever runs on in
// that frame finds its floor gone, without a crash or an error.
#include <functional>
#include <string>

#include "engine/runtime/host.h"
#include "sample_restaurant.h"

namespace ladle::floor {
namespace {

struct Part {
  const char* name;
  std::function<engine::Node*()> node;
  bool atOnce = true;
};

class Teardown : public test::SampleRestaurant, public testing::WithParamInterface<Part> {};

TEST_P(Teardown, LeavesTheRestRunningQuietly) {
  OpenDesks(test::kTable, 2);
  OpenDesks(test::kQueue, 2);
  BuyMachines(3);
  Chapter().SetChefNum(2);
  Open();
  Run(30);

  // Delayed calls run after the components' updates and before their routines go on.
  engine::Host host;
  bool gone = false;
  host.Invoke(0, [&] {
    engine::Node* node = GetParam().node();
    ASSERT_TRUE(node);
    if (GetParam().atOnce) {
      node->DestroyNow();
    } else {
      node->Destroy();
    }
    gone = true;
  });
  Run(20);
  EXPECT_TRUE(gone);
}

INSTANTIATE_TEST_SUITE_P(Floor, Teardown,
                         testing::Values(Part{"Map", [] { return &MapMgr::Instance()->GetNode(); }},
                                         Part{"Floor", [] { return &GameMgr::Instance()->GetNode(); }},
                                         Part{"FloorAtTheFramesEnd",
                                              [] { return &GameMgr::Instance()->GetNode(); }, false}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace ladle::floor
