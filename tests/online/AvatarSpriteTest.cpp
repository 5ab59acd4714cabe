// A downloaded avatar becomes a sprite of its own pixels: the picture's lower-left corner of at
// most 128 x 128, round-masked; a picture whose pixels do not match its size gives none.
#include <gtest/gtest.h>

#include "ui/online/PageAchievement.h"

namespace {

// A picture whose every pixel tells where it came from: red = x, green = y (rows top to bottom).
platform::WebPicture Gradient(int width, int height) {
  platform::WebPicture picture;
  picture.width = width;
  picture.height = height;
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x)
      picture.rgba.insert(picture.rgba.end(),
                          {static_cast<std::uint8_t>(x), static_cast<std::uint8_t>(y), 0, 255});
  return picture;
}

TEST(AvatarSpriteTest, ALargePictureKeepsItsLowerLeftCornerRoundMasked) {
  const platform::SpriteRef sprite = AvatarSprite(Gradient(200, 150));
  ASSERT_NE(sprite, nullptr);
  const platform::SpritePixels& pixels = *sprite->pixels;
  ASSERT_EQ(pixels.width, 128);
  ASSERT_EQ(pixels.height, 128);
  EXPECT_EQ(sprite->rect.width, 128.0f);
  const auto at = [&](int x, int y) { return &pixels.rgba[(static_cast<std::size_t>(y) * 128 + x) * 4]; };
  // The middle comes from column 64 and row 150 - 128 + 64 of the picture, fully opaque.
  EXPECT_EQ(at(64, 64)[0], 64);
  EXPECT_EQ(at(64, 64)[1], 150 - 128 + 64);
  EXPECT_EQ(at(64, 64)[3], 255);
  // The last row is the picture's last row; the corners fall outside the circle.
  EXPECT_EQ(at(64, 127)[1], 149);
  EXPECT_EQ(at(0, 0)[3], 0);
  EXPECT_EQ(at(127, 127)[3], 0);
}

TEST(AvatarSpriteTest, ASmallPictureKeepsItsSize) {
  const platform::SpriteRef sprite = AvatarSprite(Gradient(40, 20));
  ASSERT_NE(sprite, nullptr);
  EXPECT_EQ(sprite->pixels->width, 40);
  EXPECT_EQ(sprite->pixels->height, 20);
  EXPECT_EQ(sprite->rect.height, 20.0f);
}

TEST(AvatarSpriteTest, PixelsThatDoNotMatchTheSizeGiveNoSprite) {
  platform::WebPicture picture = Gradient(10, 10);
  picture.rgba.resize(399);
  EXPECT_EQ(AvatarSprite(picture), nullptr);
  picture.width = -10;
  EXPECT_EQ(AvatarSprite(picture), nullptr);
  picture.width = 0;
  EXPECT_EQ(AvatarSprite(picture), nullptr);
}

}  // namespace
