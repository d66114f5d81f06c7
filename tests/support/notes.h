// Records the order in which things happen.
#pragma once

#include <string>
#include <string_view>
#include <utility>

namespace ladle::test {

class Notes {
 public:
  // What has been noted since the last call, joined by spaces.
  std::string Noted() { return std::exchange(notes_, {}); }
  void Note(std::string_view note) { notes_.append(notes_.empty() ? "" : " ").append(note); }

  auto Noting(std::string note) {
    return [this, note](auto...) { Note(note); };
  }

 private:
  std::string notes_;
};

}  // namespace ladle::test
