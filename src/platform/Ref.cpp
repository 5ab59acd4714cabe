/*
 * Throws the ContentError in which a checked dereference of an empty reference ends.
 */
#include "platform/Ref.h"

namespace platform {

void ThrowEmptyReference(const char* label) {
  throw ContentError(std::string("missing reference '") + label + "'");
}

}  // namespace platform
