// Covers a window, and blocks the back key, while the native layer is at work.
#pragma once

#include <string>

#include "shell/windows/view.h"

namespace ladle::progression {

class BusyMask : public shell::View {
 public:
  void Show(std::string key);
  void SetKey(std::string key);
  // Does nothing unless it shows.
  void Hide();

 protected:
  void OnDestroy() override { Release(); }

 private:
  bool Release();

  bool isBlocking_ = false;
};

}  // namespace ladle::progression
