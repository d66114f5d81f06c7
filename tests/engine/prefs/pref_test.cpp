#include "engine/prefs/pref.h"

#include <optional>

#include <gtest/gtest.h>

#include "engine/prefs/pref_store.h"
#include "engine/runtime/runtime.h"
#include "support/temp_folder.h"

namespace ladle::engine {
namespace {

// A pref remembers where it found its value, so each way of changing the store's keys is tried here.
TEST(PrefTest, ReadsTheStoreAsItIsNow) {
  PrefStore store;
  const Runtime runtime{{.prefs = &store}};
  const IntPref gold{"gold", 7};
  EXPECT_EQ(gold.Get(), 7);
  EXPECT_FALSE(gold.Has());

  store.SetInt("gold", 1);
  EXPECT_EQ(gold.Get(), 1);
  EXPECT_TRUE(gold.Has());
  gold.Set(2);
  EXPECT_EQ(gold.Get(), 2);
  store.SetString("gold", "3");
  EXPECT_EQ(gold.Get(), 7);
  store.SetInt("gold", 4);
  store.SetInt("gems", 1);
  store.DeleteKey("gems");
  EXPECT_EQ(gold.Get(), 4);

  store.DeleteKey("gold");
  EXPECT_EQ(gold.Get(), 7);
  EXPECT_FALSE(gold.Has());
  store.SetInt("gold", 5);
  EXPECT_EQ(gold.Get(), 5);
  store.DeleteAll();
  EXPECT_EQ(gold.Get(), 7);
}

// Each store is made where the last one was, and is read as it was found.
TEST(PrefTest, ReadsEachNewStore) {
  const test::TempFolder folder;
  PrefStore(folder.Path()).SetInt("gold", 3);
  const IntPref gold{"gold", 7};
  std::optional<PrefStore> store;
  for (const bool isSaved : {false, true, false}) {
    isSaved ? store.emplace(folder.Path()) : store.emplace();
    const Runtime runtime{{.prefs = &*store}};
    EXPECT_EQ(gold.Get(), isSaved ? 3 : 7);
  }
}

}  // namespace
}  // namespace ladle::engine
