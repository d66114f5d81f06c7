// The scenes. Each member's name is its scene's name.
#pragma once

#include <string>

#include <boost/describe/enum.hpp>

namespace ladle::shell {

BOOST_DEFINE_ENUM_CLASS(SceneName, StartHUD, LoadingHUD, Logo, Shop, CG, Cover, Lobby, Game, Renovate, Flying,
                        GameEvent, ReloadingHud, GameEvent0, GameEvent1, GameEvent2, Home, LoadingHome,
                        GameEvent3, LoadingAdventureHUD, Fishing, GameEvent4)

std::string ToString(SceneName scene);

}  // namespace ladle::shell
