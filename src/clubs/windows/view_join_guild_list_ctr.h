// The clubs that the player may join, a page at a time as the list is scrolled down, and joining by an id.
#pragma once

#include "shell/windows/view.h"

namespace ladle::clubs {

class ViewJoinGuildListCtr : public shell::View {
 public:
  void ShowWindow();
  void CloseWindow();

 protected:
  void Bind() override;
  void Update() override;

 private:
  void GetGuildList();
  void Click_JoinFormID();

  static constexpr float kLoadThreshold = 0.1F;
  // The list's last scroll position seen: a page is asked for when it moves to the end, not while it stays.
  float normalizedPosition_ = 1;
  bool isLoad_ = false;
  int index_ = 1;
  int count_ = 0;
};

}  // namespace ladle::clubs
