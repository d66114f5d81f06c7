// The rewards of the daily sign-in.
#pragma once

#include "core/tables/keyed_rows.h"
#include "core/tables/rows/progression_rows.h"

namespace ladle::core {

class DataSignIn {
 public:
  DataSignIn();

  const GameDatas::SignIn* GetSignIn(int day) const { return signIns_.Find(day); }
  int GetSignInMaxDay() const { return signIns_.Count(); }

 private:
  KeyedRows<GameDatas::SignIn> signIns_;
};

}  // namespace ladle::core
