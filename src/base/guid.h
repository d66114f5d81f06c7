// Random identifiers.
#pragma once

#include <string>

namespace ladle::base {

// 32 lower-case hexadecimal digits in groups of 8-4-4-4-12. Any thread may call it.
std::string NewGuid();

}  // namespace ladle::base
