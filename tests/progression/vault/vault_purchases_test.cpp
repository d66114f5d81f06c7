// Buying the vault's skills: in order, paid for, and stored with the gems that paid.
#include "progression/vault/vault_purchases.h"

#include <gtest/gtest.h>

#include "core/guide/guide_flags.h"
#include "core/records/bean_player.h"
#include "core/records/bean_vault.h"
#include "support/test_game.h"

namespace ladle::progression {
namespace {

using core::DataMgr;
using core::VaultGroup;

// The first skill unlocks free and takes one more level free; the second costs 10, then 17.
test::GameSetup TwoSkills() {
  return {
      .tables = {{"Vault/Vault", test::TableFile("Group Name MaxLv Type / 0 k_vault0 3 0 / 1 k_vault1 2 1")},
                 {"Vault/VaultSkill", test::TableFile("Group Level Cost SkillValue"
                                                      " / 0 0 0 0 / 0 1 0 4 / 0 2 7 6 / 0 3 0 8"
                                                      " / 1 0 10 0 / 1 1 17 1.1 / 1 2 0 1.2")}}};
}

int Level(VaultGroup group) { return DataMgr::beanVault().GetVaultSkillLv(group); }

TEST(VaultPurchases, UnlockInOrderAndRaiseToTheLastLevel) {
  test::TestGame game(TwoSkills());
  DataMgr::SetPlayerGems(30);

  // Nothing is raised before it is unlocked, and only the first locked skill is offered.
  EXPECT_FALSE(UpgradeVaultSkill(VaultGroup::AdBoostMult));
  EXPECT_EQ(NextVaultUnlock()->group, VaultGroup::TipChance);
  EXPECT_EQ(UnlockNextVaultSkill()->price, 0);
  EXPECT_TRUE(core::guide::guideFirsTip());
  // The free unlock is the vault tutorial's end.
  EXPECT_EQ(core::guide::GuideVault.Get(), 1);

  EXPECT_EQ(UpgradeVaultSkill(VaultGroup::TipChance)->price, 0);
  EXPECT_EQ(core::guide::GuideVault.Get(), 1);
  EXPECT_EQ(UpgradeVaultSkill(VaultGroup::TipChance)->price, 7);
  EXPECT_EQ(Level(VaultGroup::TipChance), 3);
  EXPECT_FALSE(UpgradeVaultSkill(VaultGroup::TipChance));  // at its last level, though the row says 0

  EXPECT_EQ(UnlockNextVaultSkill()->group, VaultGroup::AdBoostMult);
  EXPECT_EQ(DataMgr::PlayerGems(), 13);
  EXPECT_FALSE(UpgradeVaultSkill(VaultGroup::AdBoostMult));  // 17 is out of reach
  EXPECT_EQ(Level(VaultGroup::AdBoostMult), 1);
  EXPECT_EQ(DataMgr::PlayerGems(), 13);
  EXPECT_FALSE(UnlockNextVaultSkill());
}

TEST(VaultPurchases, TheLevelAndItsPriceAreStoredTogether) {
  test::TestGame game(TwoSkills());
  DataMgr::SetPlayerGems(12);
  DataMgr::beanPlayer().Save();
  UnlockNextVaultSkill();
  UnlockNextVaultSkill();
  game.Kill();
  game.Start();
  EXPECT_EQ(DataMgr::PlayerGems(), 2);
  EXPECT_EQ(Level(VaultGroup::AdBoostMult), 1);
  EXPECT_EQ(core::guide::GuideVault.Get(), 1);
}

}  // namespace
}  // namespace ladle::progression
