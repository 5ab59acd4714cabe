// The UI atlas manifest reader.
#include "FuzzSupport.h"
#include "content/SpriteAtlas.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  content::SpriteAtlas::Parse(fuzz::Text(data, size), "atlas.json");
  return 0;
}
