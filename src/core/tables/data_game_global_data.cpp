/*
 * Keeps one loaded row, which the header's getters read directly.
 */
#include "core/tables/data_game_global_data.h"

#include "core/tables/table_loader.h"

namespace ladle::core {

DataGameGlobalData::DataGameGlobalData() : row_(LoadData<GameDatas::GameGlobalData>()) {}

}  // namespace ladle::core
