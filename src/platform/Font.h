// A font handle: which family and face the renderer should use. The renderer resolves it.
#pragma once

#include <memory>
#include <string>

namespace platform {

struct Font {
  std::string family;  // a fontconfig family name, e.g. "DejaVu Sans"
  int faceIndex = 0;   // face inside the font file (collections hold several)

  friend bool operator==(const Font&, const Font&) = default;
};

// Fonts are shared between the texts that show them.
using FontRef = std::shared_ptr<const Font>;

}  // namespace platform
