// How the server says no. A refused request changes nothing.
#pragma once

#include <stdexcept>

namespace ladle::club_server {

enum class Status {
  Ok = 200,
  BadRequest = 400,
  Unauthorized = 401,
  Forbidden = 403,
  NotFound = 404,
  MethodNotAllowed = 405,
  Conflict = 409,
  InternalError = 500,
};

struct Refusal : std::runtime_error {
  Refusal(Status status, const char* reason) : std::runtime_error(reason), status(status) {}

  Status status;
};

inline void Require(bool holds, Status status, const char* reason) {
  if (!holds) throw Refusal(status, reason);
}

}  // namespace ladle::club_server
