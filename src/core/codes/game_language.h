// The languages, by the numbers under which they are stored.
#pragma once

namespace ladle::core {

enum class GameLanguage {
  Chinese = 6,  // as a device reports it when it names no script
  English = 10,
  French = 14,
  German = 15,
  Italian = 21,
  Japanese = 22,
  Korean = 23,
  Portuguese = 28,
  Russian = 30,
  Spanish = 34,
  ChineseSimplified = 40,
  ChineseTraditional = 41,
};

}  // namespace ladle::core
