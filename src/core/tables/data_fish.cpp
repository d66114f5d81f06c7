/*
 * Loads the rows of the fish table and keys them by id.
 */
#include "core/tables/data_fish.h"

#include "core/tables/table_loader.h"

namespace ladle::core {

DataFish::DataFish() : fishes_(LoadDatas<GameDatas::Fish>("SummerEvent/Fish"), &GameDatas::Fish::id) {}

}  // namespace ladle::core
