// A content error: a scene reference that is missing or a piece of content that is absent.
// The engine catches it at the boundary of the callback that met it, logs it and goes on.
#pragma once

#include <stdexcept>
#include <string>

namespace platform {

class ContentError : public std::runtime_error {
 public:
  explicit ContentError(const std::string& what) : std::runtime_error(what) {}
};

}  // namespace platform
