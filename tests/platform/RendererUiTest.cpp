// The UI pass: images with colours, sprites and fills, clipping by rect masks, drawing order,
// texts through the text drawer, and the letter-boxed picture.
#include <gtest/gtest.h>

#include "platform/RectMask.h"
#include "platform/Sprite.h"
#include "platform/Text.h"
#include "RenderTestSupport.h"
#include "UiTestSupport.h"

namespace rendertest {
namespace {

using uitest::MakeCanvas;
using uitest::MakeImage;

constexpr Vec4 kBlack{0.0f, 0.0f, 0.0f, 1.0f};
constexpr Vec4 kRed{1.0f, 0.0f, 0.0f, 1.0f};
constexpr Vec4 kGreen{0.0f, 1.0f, 0.0f, 1.0f};
constexpr Vec4 kBlue{0.0f, 0.0f, 1.0f, 1.0f};
constexpr Vec4 kWhite{1.0f};

class RendererUi : public RenderFixture {
 protected:
  // The pixel at canvas point (x, y), y up, on a 480 x 800 picture without bars.
  static Vec4 AtCanvas(const Picture& p, float x, float y) {
    // Canvas y runs up and picture rows run down: y = 440 is row 360. y must be above 0, since 0
    // would give row 800, one past the last.
    return p.At(static_cast<int>(x), static_cast<int>(800.0f - y));
  }
};

TEST_F(RendererUi, AnImageShowsItsColourOverItsRectOnly) {
  GameObject* canvas = MakeCanvas();
  MakeImage(canvas, "Panel", {240, 400}, {100, 50})->SetColor(kRed);
  const Picture p = Draw();
  EXPECT_TRUE(Near(AtCanvas(p, 240, 400), kRed));
  // The rect runs from 190 to 290 across and from 375 to 425 up, so (195, 380) is just inside its
  // corner, while (240, 440) and (300, 400) are just outside.
  EXPECT_TRUE(Near(AtCanvas(p, 195, 380), kRed));
  EXPECT_TRUE(Near(AtCanvas(p, 240, 440), kBlack));
  EXPECT_TRUE(Near(AtCanvas(p, 300, 400), kBlack));
  EXPECT_EQ(renderer->stats().uiElements, 1);
}

TEST_F(RendererUi, ImagesAndTextsOfAnInactiveBranchAreNotDrawn) {
  GameObject* canvas = MakeCanvas();
  Image* image = MakeImage(canvas, "Panel", {240, 400}, {100, 50});
  image->SetColor(kRed);
  canvas->SetActive(false);
  EXPECT_TRUE(Near(AtCanvas(Draw(), 240, 400), kBlack));
}

TEST_F(RendererUi, ColourAndButtonTintMultiply) {
  GameObject* canvas = MakeCanvas();
  Image* image = MakeImage(canvas, "Button", {240, 400}, {100, 50});
  image->SetColor(Vec4(1.0f, 1.0f, 0.0f, 1.0f));
  image->SetTint(Vec4(0.5f, 0.5f, 0.5f, 1.0f));  // a pressed look
  EXPECT_TRUE(Near(AtCanvas(Draw(), 240, 400), Vec4(0.5f, 0.5f, 0.0f, 1.0f), 0.01f));
}

TEST_F(RendererUi, ASpriteShowsItsRegionOfTheTexture) {
  // 2 x 2: top row red, green; bottom row blue, white (image rows top-down).
  Picture atlas;
  atlas.width = atlas.height = 2;
  for (Vec4 c : {kRed, kGreen, kBlue, kWhite})
    for (int i = 0; i < 4; ++i) atlas.rgba.push_back(static_cast<std::uint8_t>(c[i] * 255.0f));
  ASSERT_TRUE(SavePng(atlas, folder / "icons.png"));
  auto sprite = std::make_shared<Sprite>();
  sprite->texture = "icons";
  // x, y, width and height in the image's pixels, with y counted from the top row.
  sprite->rect = {1.0f, 0.0f, 1.0f, 1.0f};  // the top-right pixel
  GameObject* canvas = MakeCanvas();
  MakeImage(canvas, "Icon", {240, 400}, {100, 100})->sprite = sprite;
  EXPECT_TRUE(Near(AtCanvas(Draw(), 240, 400), kGreen));
}

TEST_F(RendererUi, PreservedAspectFitsTheSpriteInsideTheRect) {
  Picture wide;
  wide.width = 2;
  wide.height = 1;
  wide.rgba.assign(8, 255);
  ASSERT_TRUE(SavePng(wide, folder / "wide.png"));
  auto sprite = std::make_shared<Sprite>();
  sprite->texture = "wide";
  sprite->rect = {0.0f, 0.0f, 2.0f, 1.0f};
  GameObject* canvas = MakeCanvas();
  Image* image = MakeImage(canvas, "Flag", {240, 400}, {200, 200});
  image->sprite = sprite;
  // A 2:1 sprite in a 200 x 200 rect becomes 200 x 100, from y = 350 to 450. Without
  // preserveAspect it fills the rect up to y = 500, so the same point at 480 turns white.
  image->preserveAspect = true;
  const Picture fitted = Draw();
  EXPECT_TRUE(Near(AtCanvas(fitted, 240, 400), kWhite));
  EXPECT_TRUE(Near(AtCanvas(fitted, 240, 480), kBlack));  // above the 200 x 100 picture
  EXPECT_TRUE(Near(AtCanvas(fitted, 145, 400), kWhite));  // full width
  image->preserveAspect = false;
  EXPECT_TRUE(Near(AtCanvas(Draw(), 240, 480), kWhite));
}

TEST_F(RendererUi, SlicedImagesKeepTheirBordersAndStretchTheCentre) {
  // 8 x 8: a red frame 2 pixels wide around a 4 x 4 green centre.
  Picture frame;
  frame.width = frame.height = 8;
  for (int y = 0; y < 8; ++y)
    for (int x = 0; x < 8; ++x) {
      const bool centre = x >= 2 && x < 6 && y >= 2 && y < 6;
      for (int i = 0; i < 4; ++i) frame.rgba.push_back(static_cast<std::uint8_t>((centre ? kGreen : kRed)[i] * 255.0f));
    }
  ASSERT_TRUE(SavePng(frame, folder / "frame.png"));
  auto sprite = std::make_shared<Sprite>();
  sprite->texture = "frame";
  sprite->rect = {0.0f, 0.0f, 8.0f, 8.0f};
  sprite->border = Vec4(2.0f);
  GameObject* canvas = MakeCanvas();
  Image* image = MakeImage(canvas, "Panel", {240, 400}, {200, 200});
  image->sprite = sprite;
  // The rect's left edge is x = 140. Sliced, the border keeps its 2 pixels there; stretched whole,
  // an image pixel becomes 200 / 8 = 25 wide, so the frame reaches 50 pixels in and the point at
  // 170 is red.
  image->type = ImageType::sliced;
  const Picture sliced = Draw();
  EXPECT_TRUE(Near(AtCanvas(sliced, 140, 400), kRed));    // inside the 2-pixel border
  EXPECT_TRUE(Near(AtCanvas(sliced, 170, 400), kGreen));  // 30 pixels in: well inside the centre
  EXPECT_TRUE(Near(AtCanvas(sliced, 240, 400), kGreen));
  image->type = ImageType::simple;  // stretched whole, the frame is 50 pixels wide
  EXPECT_TRUE(Near(AtCanvas(Draw(), 170, 400), kRed));
}

struct FillCase {
  const char* name;
  FillMethod method;
  // The side the fill starts from, read according to the method: 0 is left and 1 right for
  // horizontal, 0 bottom and 1 top for vertical, 0 bottom and 2 top for radial360.
  int origin;
  bool clockwise;
  float amount;
  bool shown[4];  // quarter rects: bottom-left, bottom-right, top-right, top-left
};

class RendererFill : public RendererUi, public testing::WithParamInterface<FillCase> {};

TEST_P(RendererFill, RevealsThePartTheFillNames) {
  const FillCase& c = GetParam();
  GameObject* canvas = MakeCanvas();
  Image* image = MakeImage(canvas, "Bar", {240, 400}, {200, 200});
  image->SetColor(kRed);
  image->fillMethod = c.method;
  image->fillOrigin = c.origin;
  image->fillClockwise = c.clockwise;
  image->SetFillAmount(c.amount);
  const Picture p = Draw();
  // One point in the middle of each quarter, 50 from the rect's centre both ways, in the order of
  // FillCase::shown. The partial fills end on the lines between the quarters, so no sample lies on
  // a fill's edge.
  const Vec2 samples[4] = {{190, 350}, {290, 350}, {290, 450}, {190, 450}};
  for (int i = 0; i < 4; ++i)
    EXPECT_TRUE(Near(AtCanvas(p, samples[i].x, samples[i].y), c.shown[i] ? kRed : kBlack)) << c.name << " quarter " << i;
}

// A quarter clockwise from the top sweeps the top-right quarter; three quarters anticlockwise from
// the bottom sweep bottom-right, top-right and top-left and leave bottom-left. The generated names
// use the index because a test name cannot hold the spaces and commas of FillCase::name, which is
// printed on failure instead.
INSTANTIATE_TEST_SUITE_P(
    Fills, RendererFill,
    testing::Values(FillCase{"left half", FillMethod::horizontal, 0, true, 0.5f, {true, false, false, true}},
                    FillCase{"right half", FillMethod::horizontal, 1, true, 0.5f, {false, true, true, false}},
                    FillCase{"bottom half", FillMethod::vertical, 0, true, 0.5f, {true, true, false, false}},
                    FillCase{"top half", FillMethod::vertical, 1, true, 0.5f, {false, false, true, true}},
                    FillCase{"radial quarter from the top, clockwise", FillMethod::radial360, 2, true, 0.25f,
                             {false, false, true, false}},
                    FillCase{"radial three quarters from the bottom, anticlockwise", FillMethod::radial360, 0, false,
                             0.75f, {false, true, true, true}},
                    FillCase{"radial empty", FillMethod::radial360, 0, true, 0.0f, {false, false, false, false}},
                    FillCase{"no fill method ignores the amount", FillMethod::none, 0, true, 0.1f,
                             {true, true, true, true}}),
    [](const testing::TestParamInfo<FillCase>& param) { return "Case" + std::to_string(param.index); });

TEST_F(RendererUi, ARectMaskClipsWhatLiesBelowIt) {
  GameObject* canvas = MakeCanvas();
  RectTransform* viewport = uitest::MakeRect(canvas, "Viewport", {240, 400}, {100, 100});
  viewport->gameObject()->AddComponent<RectMask>();
  // The content spans 90 to 390 across and 250 to 550 up, the viewport 190 to 290 and 350 to 450.
  // The points (240, 470) and (160, 400) lie in the content but outside the viewport, so without
  // clipping they would be red.
  MakeImage(viewport->gameObject(), "Content", {50, 50}, {300, 300})->SetColor(kRed);
  MakeImage(canvas, "Outside", {240, 100}, {50, 50})->SetColor(kGreen);  // not under the mask
  const Picture p = Draw();
  EXPECT_TRUE(Near(AtCanvas(p, 240, 400), kRed));
  EXPECT_TRUE(Near(AtCanvas(p, 240, 470), kBlack));
  EXPECT_TRUE(Near(AtCanvas(p, 160, 400), kBlack));
  EXPECT_TRUE(Near(AtCanvas(p, 240, 100), kGreen));
}

TEST_F(RendererUi, LaterSiblingsAndHigherCanvasesDrawOnTop) {
  // Top is created first, so its order of 5 has to put it above, not the order of creation. The
  // samples at 225 and 290 lie in overlaps: First with Second (200 to 250) and Second with Overlay
  // (270 to 300).
  GameObject* top = MakeCanvas("Top", 5);
  GameObject* bottom = MakeCanvas("Bottom", 0);
  MakeImage(bottom, "First", {200, 400}, {100, 100})->SetColor(kRed);
  MakeImage(bottom, "Second", {250, 400}, {100, 100})->SetColor(kGreen);
  MakeImage(top, "Overlay", {300, 400}, {60, 60})->SetColor(kBlue);
  const Picture p = Draw();
  EXPECT_TRUE(Near(AtCanvas(p, 170, 400), kRed));
  EXPECT_TRUE(Near(AtCanvas(p, 225, 400), kGreen));
  EXPECT_TRUE(Near(AtCanvas(p, 290, 400), kBlue));
}

TEST_F(RendererUi, TheUiIsDrawnOverTheScene) {
  AddCamera(kBlue);
  AddBox(kRed);
  GameObject* canvas = MakeCanvas();
  MakeImage(canvas, "Hud", {240, 400}, {40, 40})->SetColor(Vec4(0.0f, 1.0f, 0.0f, 0.5f));
  const Picture p = Draw();
  // Red in the mix, and no blue, shows that the scene's box is already drawn when the UI is
  // blended over it.
  EXPECT_TRUE(Near(AtCanvas(p, 240, 400), Vec4(0.5f, 0.5f, 0.0f, 1.0f), 0.02f));
  EXPECT_TRUE(Near(AtCanvas(p, 240, 440), kRed));
}

// A stand-in layout: one glyph filling the text's rect, on a 2 x 2 page (left column covered).
class OneGlyphDrawer : public TextDrawer {
 public:
  void Layout(const Text& text, const UiRect& rect, float pixelScale, std::vector<GlyphQuad>& out) override {
    ++layouts;
    lastScale = pixelScale;
    GlyphQuad quad;
    quad.min = rect.min();
    quad.max = rect.max();
    quad.uvMin = {0.0f, 1.0f};
    // u stops at 0.5, so the quad samples the left column of the page, whose two pixels are 255.
    quad.uvMax = {0.5f, 0.0f};
    quad.colour = text.drawColor();
    out.push_back(quad);
  }
  int AtlasPageCount() const override { return 1; }
  // The changed area starts at 0, 0 and is dirtyWidth wide and 2 high; a width of 0 leaves nothing
  // to upload.
  GlyphAtlasView AtlasPage(int) const override { return {2, pixels, 0, 0, dirtyWidth, 2}; }
  void AtlasUploaded(int) override {
    // Clearing the width here is what keeps the page from going up again on the next frame.
    dirtyWidth = 0;
    ++uploads;
  }
  std::uint8_t pixels[4] = {255, 0, 255, 0};
  int dirtyWidth = 2;
  int layouts = 0;
  int uploads = 0;
  float lastScale = 0.0f;
};

TEST_F(RendererUi, TextsAreDrawnFromTheGlyphsOfTheTextDrawer) {
  auto drawer = std::make_unique<OneGlyphDrawer>();
  // The renderer takes ownership of the drawer; this pointer lets the test read the counters and
  // is valid as long as the renderer keeps it.
  OneGlyphDrawer* glyphs = drawer.get();
  renderer->SetTextDrawer(std::move(drawer));
  GameObject* canvas = MakeCanvas();
  RectTransform* rt = uitest::MakeRect(canvas, "Label", {240, 400}, {80, 40});
  auto* text = rt->gameObject()->AddComponent<Text>();
  text->SetText("Go");
  text->SetColor(kGreen);
  EXPECT_TRUE(Near(AtCanvas(Draw(), 240, 400), kGreen));
  Draw();
  // Two frames give two layouts: the text is laid out again although nothing about it changed.
  EXPECT_EQ(glyphs->layouts, 2);
  EXPECT_FLOAT_EQ(glyphs->lastScale, 1.0f);  // the picture is the reference size
  EXPECT_EQ(glyphs->uploads, 1);  // the page goes up again only when it changes
  glyphs->pixels[0] = glyphs->pixels[2] = 0;
  // Changing the pixels is not enough: the width has to be raised too, or the uploaded page would
  // keep the old glyph. A width of 1 covers the changed left column.
  glyphs->dirtyWidth = 1;
  EXPECT_TRUE(Near(AtCanvas(Draw(), 240, 400), kBlack));
  EXPECT_EQ(glyphs->uploads, 2);
}

// The game's layout at the reference size and on a picture drawn at half scale: glyphs land
// inside the text's rect on screen either way.
TEST_F(RendererUi, TheGameTextLayoutDrawsGlyphsInsideTheTextRect) {
  renderer->SetTextDrawer(MakeLayoutTextDrawer());
  GameObject* canvas = MakeCanvas();
  RectTransform* rt = uitest::MakeRect(canvas, "Score", {240, 400}, {300, 100});
  auto* text = rt->gameObject()->AddComponent<Text>();
  text->SetText("HHHH");
  text->fontSize = 60;
  text->alignment = UiAnchor::middleCenter;
  text->SetColor(kWhite);
  struct Case {
    Letterbox picture;
    int left, right, top, bottom;  // the text rect on screen, rows from the top
    int minLit;
  };
  // The second picture is half size at (120, 200), so the rect's left edge 90 lands at 120 + 90 /
  // 2 = 165 and its top 350 at 200 + 350 / 2 = 375. Half the size leaves a quarter of the pixels,
  // hence a minimum of 50 instead of 200.
  for (const Case& c : {Case{Letterbox{0, 0, 480, 800}, 90, 390, 350, 450, 200},
                        Case{Letterbox{120, 200, 240, 400}, 165, 315, 375, 425, 50}}) {
    renderer->SetTarget(480, 800, c.picture);
    const Picture p = Draw();
    int lit = 0, litOutside = 0;
    for (int y = 0; y < 800; y += 2)
      for (int x = 0; x < 480; x += 2) {
        // The text is white on black, so one channel at half brightness tells the covered pixels.
        // Steps of 2 both ways look at a quarter of the picture.
        if (p.At(x, y).r < 0.5f) continue;
        const bool inside = x >= c.left && x < c.right && y >= c.top && y < c.bottom;
        ++(inside ? lit : litOutside);
      }
    EXPECT_GT(lit, c.minLit) << c.picture.width;  // four capital letters
    EXPECT_EQ(litOutside, 0) << c.picture.width;
  }
}

TEST_F(RendererUi, AnOutlinedTextIsRingedInItsOutlineColourWithItsShadowBelow) {
  renderer->SetTextDrawer(MakeLayoutTextDrawer());
  GameObject* canvas = MakeCanvas();
  // Without the grey back the black outline would not stand out from the bare picture, which is
  // black too.
  MakeImage(canvas, "Back", {240, 400}, {480, 800})->SetColor(Vec4(0.5f, 0.5f, 0.5f, 1.0f));
  RectTransform* rt = uitest::MakeRect(canvas, "Label", {240, 400}, {300, 120});
  auto* text = rt->gameObject()->AddComponent<Text>();
  text->SetText("I");
  text->fontSize = 90;
  text->alignment = UiAnchor::middleCenter;
  text->SetColor(kWhite);
  text->outlineWidth = 4.0f;
  text->outlineColor = kBlack;
  text->shadowOffset = Vec2(0.0f, -10.0f);
  text->shadowColor = kBlue;
  const Picture p = Draw();
  // Along the middle row: grey, then the black ring, then the white stem, then black, then grey.
  const int row = 400;
  int firstWhite = -1, lastWhite = -1;
  for (int x = 150; x < 330; ++x) {
    // lastWhite moves on with each white pixel while firstWhite keeps the first one, so the two
    // end as the edges of the stem; the letter "I" crosses this row once.
    if (p.At(x, row).r > 0.9f) lastWhite = x, firstWhite = firstWhite < 0 ? x : firstWhite;
  }
  ASSERT_GT(firstWhite, 0) << "the stem is drawn";
  // The outline is 4 wide, so 2 pixels off the stem is inside the ring, and 9 pixels off is past
  // it, back on the grey.
  for (int x : {firstWhite - 2, lastWhite + 2}) {
    const Vec4 ring = p.At(x, row);
    EXPECT_LT(ring.r + ring.g + ring.b, 0.3f) << "outline at x " << x;
  }
  for (int x : {firstWhite - 9, lastWhite + 9}) EXPECT_NEAR(p.At(x, row).r, 0.5f, 0.05f) << "background at x " << x;
  // Below the letter, the shadow of the outlined glyph shows in its colour.
  int shadowRows = 0;
  const int middle = (firstWhite + lastWhite) / 2;
  // The shadow's offset of -10 points down the canvas, which is towards larger rows, so the search
  // goes down from the middle of the stem. High blue with low red picks out the shadow and not the
  // white, grey or black.
  for (int y = row; y < row + 80; ++y) {
    const Vec4 c = p.At(middle, y);
    if (c.b > 0.8f && c.r < 0.2f) ++shadowRows;
  }
  EXPECT_GE(shadowRows, 5) << "the shadow peeks out under the outline";
}

TEST_F(RendererUi, AnEmptyTextAsksTheDrawerForNothing) {
  auto drawer = std::make_unique<OneGlyphDrawer>();
  OneGlyphDrawer* glyphs = drawer.get();
  renderer->SetTextDrawer(std::move(drawer));
  GameObject* canvas = MakeCanvas();
  uitest::MakeRect(canvas, "Label", {240, 400}, {80, 40})->gameObject()->AddComponent<Text>();
  Draw();
  EXPECT_EQ(glyphs->layouts, 0);
}

TEST_F(RendererUi, TheLetterBoxedPictureKeepsBarsOutsideIt) {
  renderer->SetTarget(480, 800, Letterbox{120, 200, 240, 400});  // half size, centred
  GameObject* canvas = MakeCanvas();
  // A rect of 120 x 200 in the canvas corner becomes 60 x 100 on screen, from (120, 500) to (180,
  // 600), so (150, 550) is its middle. The camera's blue clear colour has to stay inside the
  // picture as well, or the bar samples would show it.
  MakeImage(canvas, "Corner", {60, 100}, {120, 200})->SetColor(kRed);  // the bottom-left quarter
  AddCamera(kBlue);
  const Picture p = Draw();
  EXPECT_TRUE(Near(p.At(60, 400), kBlack));             // left bar
  EXPECT_TRUE(Near(p.At(240, 100), kBlack));            // top bar
  EXPECT_TRUE(Near(p.At(120 + 30, 600 - 50), kRed));    // the quarter lands at half scale
  EXPECT_TRUE(Near(p.At(120 + 200, 200 + 50), kBlue));  // the rest of the picture: the scene
}

TEST_F(RendererUi, ImagesCostOneDrawCallPerTextureRun) {
  GameObject* canvas = MakeCanvas();
  // The images are set up alike apart from their position, so they form one run and share a single
  // call.
  for (int i = 0; i < 30; ++i) MakeImage(canvas, "Icon", {10.0f + 15.0f * static_cast<float>(i), 400}, {10, 10});
  Draw();
  EXPECT_EQ(renderer->drawCalls(), 1);
  EXPECT_EQ(renderer->stats().uiElements, 30);
}

TEST_F(RendererUi, AScreenshotFileHoldsTheDrawnPicture) {
  GameObject* canvas = MakeCanvas();
  MakeImage(canvas, "Panel", {240, 600}, {480, 400})->SetColor(kRed);  // the top half
  engine->Frame(1.0f / 60.0f);
  renderer->DrawFrame();
  ASSERT_TRUE(SaveScreenshot(480, 800, folder / "shot.png"));
  const Picture file = LoadPicture(folder / "shot.png");
  ASSERT_EQ(file.width, 480);
  ASSERT_EQ(file.height, 800);
  // The panel covers canvas y from 400 to 800, which is rows 0 to 399. A file written bottom-up
  // would swap the red and the black sample.
  EXPECT_TRUE(Near(file.At(240, 100), kRed));
  EXPECT_TRUE(Near(file.At(240, 700), kBlack));
}

}  // namespace
}  // namespace rendertest
