/*
 * Loads the sign-in rewards once and indexes them by day.
 */
#include "core/tables/data_sign_in.h"

#include "core/tables/table_loader.h"

namespace ladle::core {

DataSignIn::DataSignIn() : signIns_(LoadDatas<GameDatas::SignIn>(), &GameDatas::SignIn::Group) {}

}  // namespace ladle::core
