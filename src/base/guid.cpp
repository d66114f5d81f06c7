/*
 * Writes out a random UUID from a generator made for that call.
 */
#include "base/guid.h"

#include <boost/uuid/random_generator.hpp>
#include <boost/uuid/uuid_io.hpp>

namespace ladle::base {

std::string NewGuid() { return boost::uuids::to_string(boost::uuids::random_generator()()); }

}  // namespace ladle::base
