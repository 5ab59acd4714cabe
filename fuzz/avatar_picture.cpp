// A downloaded avatar turned into a sprite: any size the decoder reports, pixels that may not
// match it.
#include <cstring>

#include "FuzzSupport.h"
#include "ui/online/PageAchievement.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 4) return 0;
  platform::WebPicture picture;
  picture.width = static_cast<int>(data[0]) | (static_cast<int>(data[1] & 0x7f) << 8);
  picture.height = static_cast<int>(data[2]) | (static_cast<int>(data[3] & 0x7f) << 8);
  if (data[1] & 0x80) picture.width = -picture.width;
  picture.rgba.assign(data + 4, data + size);
  const platform::SpriteRef sprite = AvatarSprite(picture);
  if (sprite != nullptr) {
    const auto& pixels = *sprite->pixels;
    if (pixels.width > 128 || pixels.height > 128 ||
        pixels.rgba.size() != static_cast<std::size_t>(pixels.width) * static_cast<std::size_t>(pixels.height) * 4)
      __builtin_trap();
  }
  return 0;
}
