// The sounds and the built-in music. Each member's name is its clip's name.
#pragma once

#include <boost/describe/enum.hpp>

namespace ladle::shell {

// Defines the sounds and music pieces as described enums, so that Boost.Describe can turn a member
// into its name at run time. AudioMgr passes that name on as the clip, so renaming a member, even
// to tidy its spelling, changes which clip is asked for.
BOOST_DEFINE_ENUM_CLASS(SoundName, EnterGameEvent1, ForgeEquip, GetCoins, GetCoins2, GetGems, GetSummerReward,
                        InstantFood, ItemPurchase, OpenBox, Order, PerfectFood, ShowLnvestor, StoreOpen,
                        TouchDown, TouchUp, UnlockMachine, UnlockWaiter, UpgreadeSucc)

BOOST_DEFINE_ENUM_CLASS(MusicName, Bgm_0_0, Bgm_0_1, Bgm_0_2, Bgm_0_3, Bgm_0_4, Bgm_0_6, Bgm_1_0, Bgm_1_1,
                        Bgm_2_0, Bgm_2_1, Bgm_3_0, Bgm_4_0, Bgm_4_1, Bgm_4_2, Bgm_5_0, Bgm_6_0, Bgm_7_0,
                        Bgm_8_0, Bgm_9_0, Bgm_10_0, Bgm_Event_1, Bgm_Event_2, Bgm_Event_3, Bgm_Event_4,
                        Bgm_Event_5_0, Bgm_Event_6_0, Bgm_Event_6_1, Bgm_Event_7_0)

}  // namespace ladle::shell
