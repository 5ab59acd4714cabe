// The widgets of the game's screens: images from the atlas (sliced where the sprite has a border,
// flat without an atlas), label echoes that follow their label, the pressed scale of buttons,
// nine-sliced fill bars, and the dialog's and close button's parts.
#include <gtest/gtest.h>

#include <string>

#include "content/SceneWidgets.h"
#include "content/TestAtlas.h"
#include "platform/AnimationSystem.h"
#include "platform/Animator.h"
#include "platform/Button.h"
#include "platform/Canvas.h"
#include "platform/Engine.h"
#include "platform/RectTransform.h"

namespace {

using namespace platform;
namespace widgets = content::widgets;

// Builds widgets under a bare canvas and checks the components they end up with. The plain fixture
// has no atlas, so its tests cover the fallbacks; the derived one installs a test atlas and covers
// the sprites. Nothing runs on its own: a test changes a widget, calls engine.Frame with this step
// of a sixtieth of a second, and only then reads what depends on a frame having passed.
constexpr float kFrame = 1.0f / 60.0f;

// Supplies an engine that can animate and a canvas for the widgets to hang from.
class SceneWidgetsTest : public testing::Test {
 protected:
  SceneWidgetsTest() {
    engine.AddSystem<AnimationSystem>();
    canvas->AddComponent<Canvas>();
    canvas->AddComponent<RectTransform>();
  }
  Engine engine;
  // Declared after the engine, so the engine already exists when the canvas is created.
  GameObject* canvas = GameObject::Create("Canvas");
};

// The base fixture is built first, so the atlas is installed after the canvas but before the test
// body makes any widget.
class SceneWidgetsAtlasTest : public SceneWidgetsTest {
 protected:
  atlastest::InstalledAtlas atlas;
};

TEST_F(SceneWidgetsAtlasTest, ImagesShowTheAtlasSpriteSlicedWhenItHasABorder) {
  const struct {
    const char* sprite;
    bool sliced;
  } cases[] = {{"IconCoin", false}, {"PanelRound", true}, {"ButtonRound", true}, {"Circle", false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.sprite);
    Image* image = widgets::AddImage(*GameObject::Create("Image", canvas), widgets::palette::kSun, c.sprite);
    // Has to stop the test on null, as the sprite's texture is read below.
    ASSERT_NE(image->sprite, nullptr);
    // Compares pointers: the image refers to the atlas's own sprite, not to a copy.
    EXPECT_EQ(image->sprite, content::SpriteAtlas::Game().Find(c.sprite));
    EXPECT_EQ(image->sprite->texture, atlastest::kTexture);
    // Comparing the two booleans tests both directions, so a sprite without a border must not be
    // sliced either.
    EXPECT_EQ(image->type == ImageType::sliced, c.sliced);
    EXPECT_EQ(image->color(), widgets::palette::kSun);
    EXPECT_FALSE(image->raycastTarget) << "decoration lets presses through";
  }
  // A name the atlas lacks draws flat and is remembered for the report.
  EXPECT_EQ(widgets::AddImage(*GameObject::Create("Odd", canvas), widgets::palette::kSun, "NoSuchSprite")->sprite,
            nullptr);
  // The list holds exactly one name, so the four sprites found above must not have been noted.
  EXPECT_EQ(content::SpriteAtlas::Unresolved(), std::vector<std::string>{"NoSuchSprite"});
}

TEST_F(SceneWidgetsTest, WithoutAnAtlasImagesAreFlatRectanglesAndNothingIsReported) {
  // A panel without its sprite keeps its colour and is still drawn, unlike the soft shapes below.
  Image* image = widgets::AddImage(*GameObject::Create("Image", canvas), widgets::palette::kMint, "PanelRound");
  EXPECT_EQ(image->sprite, nullptr);
  EXPECT_EQ(image->type, ImageType::simple);
  EXPECT_EQ(image->color(), widgets::palette::kMint);
  // Soft shapes and icons are not drawn as blocks without their sprites.
  for (const char* soft : {"Glow", "Burst", "CrackedGlass", "Logo"}) {
    // The image is still created, so callers get a usable pointer; it is hidden by an alpha of 0.
    Image* shape = widgets::AddImage(*GameObject::Create("Soft", canvas), widgets::palette::kSun, soft);
    EXPECT_EQ(shape->color().a, 0.0f) << soft;
  }
  Image* icon = widgets::Picture(canvas, "Icon", Vec2(0.5f), Vec2(40.0f), Vec2(0.0f), "IconCoin");
  EXPECT_EQ(icon->color().a, 0.0f);
  EXPECT_TRUE(content::SpriteAtlas::Unresolved().empty());
}

TEST_F(SceneWidgetsAtlasTest, SoftShapesAndIconsShowInTheirColourWithTheirSprites) {
  Image* glow = widgets::AddImage(*GameObject::Create("Soft", canvas), widgets::palette::kSun, "Glow");
  EXPECT_EQ(glow->color(), widgets::palette::kSun);
  Image* icon = widgets::Picture(canvas, "Icon", Vec2(0.5f), Vec2(40.0f), Vec2(0.0f), "IconCoin");
  // Picture is given no colour here, and the icon is drawn in the paper colour.
  EXPECT_EQ(icon->color(), widgets::palette::kPaper);
  EXPECT_TRUE(icon->preserveAspect);
}

// Labels carry shadow and outline as their own fields, so the checks read the label and then count
// the box's children.
TEST_F(SceneWidgetsTest, AShadowAndAnOutlineAreTheLabelsOwnAndAddNoElements) {
  GameObject* box = widgets::Rect(canvas, "Box", Vec2(0.5f), Vec2(200.0f));
  Text* label = widgets::Label(box, "Score", Vec2(1.0f), Vec2(120.0f, 40.0f), Vec2(-60.0f, -20.0f), 36);
  widgets::AddShadow(*label, Vec2(2.0f, -3.0f), Vec4(0.0f, 0.0f, 0.0f, 0.5f));
  EXPECT_EQ(label->shadowOffset, Vec2(2.0f, -3.0f));
  EXPECT_EQ(label->shadowColor, Vec4(0.0f, 0.0f, 0.0f, 0.5f));
  EXPECT_EQ(label->outlineWidth, 0.0f) << "a shadow alone";

  Text* amount = widgets::Label(box, "Amount", Vec2(0.5f), Vec2(100.0f, 40.0f), Vec2(0.0f), 30);
  // Sets a shadow along with the outline, whereas AddShadow leaves the outline width at 0.
  widgets::AddOutline(*amount, 2.0f);
  EXPECT_EQ(amount->outlineWidth, 2.0f);
  EXPECT_EQ(amount->outlineColor, widgets::palette::kOutline);
  EXPECT_LT(amount->shadowOffset.y, 0.0f) << "with a shadow below";
  // The shadow has six tenths of the outline's alpha: an outline alpha of 1 would give 0.6.
  EXPECT_NEAR(amount->shadowColor.a, widgets::palette::kOutline.a * 0.6f, 1e-6f);
  // The two children are the Score and Amount labels themselves.
  EXPECT_EQ(box->children().size(), 2u) << "no copies of the labels were made";
}

TEST_F(SceneWidgetsTest, AButtonShrinksWhilePressedAndSpringsBackOnRelease) {
  Button* button = widgets::ButtonTo(canvas, "Play", Vec2(0.5f), Vec2(200.0f, 80.0f), Vec2(0.0f), nullptr, "");
  EXPECT_NE(button->colors.pressed, button->colors.normal) << "a pressed button darkens";
  EXPECT_TRUE(button->gameObject()->GetComponent<Image>()->raycastTarget);
  const Vec2 centre = button->gameObject()->GetComponent<RectTransform>()->WorldRect().center();
  // The event is handed straight to the button, so this covers its reaction and not how a press
  // finds it.
  PointerEvent press{0, centre, centre, Vec2(0.0f)};
  button->OnPointerDown(press);
  engine.Frame(kFrame);
  // Both limits are exclusive: after one frame the scale must lie between 0.8 and 1.
  EXPECT_LT(button->transform().localScale.x, 1.0f);
  EXPECT_GT(button->transform().localScale.x, 0.8f) << "a little, not a lot";
  button->OnPointerUp(press);
  engine.Frame(kFrame);
  // One frame after the release the scale is exactly 1 again, so a short tap leaves no trace.
  EXPECT_EQ(button->transform().localScale, Vec3(1.0f));
  // A button that is not interactable does not react.
  button->SetInteractable(false);
  button->OnPointerDown(press);
  engine.Frame(kFrame);
  EXPECT_EQ(button->transform().localScale, Vec3(1.0f));
}

// The bar object keeps the amount and the colour, while its child named Fill is what shows them.
TEST_F(SceneWidgetsAtlasTest, AFillBarKeepsItsRoundedEndsAndFollowsTheFill) {
  GameObject* object = widgets::Rect(canvas, "Bar", Vec2(0.5f), Vec2(300.0f, 20.0f));
  Image* bar = widgets::AddFillBar(*object, widgets::palette::kMint);
  GameObject* fill = object->FindChild("Fill");
  ASSERT_NE(fill, nullptr);
  EXPECT_EQ(fill->GetComponent<Image>()->type, ImageType::sliced);
  // The bar is 300 wide and 20 high. Half full gives 150; 0.02 would give 6 but is held at 20, the
  // bar's height, which leaves room for both round ends. An empty bar keeps that width too and is
  // hidden by its colour.
  const struct {
    float amount;
    float width;
    bool shown;
  } cases[] = {{1.0f, 300.0f, true}, {0.5f, 150.0f, true}, {0.02f, 20.0f, true}, {0.0f, 20.0f, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.amount);
    bar->SetFillAmount(c.amount);
    bar->SetColor(widgets::palette::kCoral);
    // The amount and colour are set on the bar, and the child is compared after a frame has
    // carried them over.
    engine.Frame(kFrame);
    EXPECT_FALSE(bar->enabled()) << "the filled image itself is not drawn";
    EXPECT_FLOAT_EQ(fill->GetComponent<RectTransform>()->WorldRect().width, c.width);
    EXPECT_FLOAT_EQ(fill->GetComponent<RectTransform>()->WorldRect().x,
                    object->GetComponent<RectTransform>()->WorldRect().x)
        << "it grows from the left";
    // An empty bar's child turns fully clear, and the rows run from full to empty, so the earlier
    // colour has to be cleared.
    EXPECT_EQ(fill->GetComponent<Image>()->color(), c.shown ? widgets::palette::kCoral : Vec4(0.0f));
  }
}

TEST_F(SceneWidgetsTest, WithoutAnAtlasAFillBarIsThePlainFilledImage) {
  GameObject* object = widgets::Rect(canvas, "Bar", Vec2(0.5f), Vec2(300.0f, 20.0f));
  Image* bar = widgets::AddFillBar(*object, widgets::palette::kMint);
  EXPECT_EQ(object->FindChild("Fill"), nullptr);
  EXPECT_EQ(bar->fillMethod, FillMethod::horizontal);
  // A frame has to pass first, so that anything that would switch the image off has had its
  // chance.
  engine.Frame(kFrame);
  EXPECT_TRUE(bar->enabled());
}

// Covers the dialog's whole life: made hidden, opened through its animator, then closed by its
// button.
TEST_F(SceneWidgetsAtlasTest, ADialogHasAPanelWithATitleStripAndItsCloseButtonClosesIt) {
  GameObject* dialog = widgets::Dialog(canvas, "Box", Vec2(300.0f, 400.0f), widgets::palette::kCoral);
  EXPECT_FALSE(dialog->activeSelf()) << "hidden until opened";
  EXPECT_TRUE(dialog->GetComponent<Image>()->raycastTarget) << "an open dialog takes every press";
  GameObject* panel = dialog->FindChild("Panel");
  ASSERT_NE(panel, nullptr);
  GameObject* strip = panel->FindChild("TitleStrip");
  ASSERT_NE(strip, nullptr);
  EXPECT_EQ(strip->GetComponent<Image>()->color(), widgets::palette::kCoral);
  const UiRect panelRect = panel->GetComponent<RectTransform>()->WorldRect();
  const UiRect stripRect = strip->GetComponent<RectTransform>()->WorldRect();
  // World y grows upwards, so max is the top edge. The strip must not rise above the panel, and
  // its lower edge must stay above the panel's middle.
  EXPECT_LE(stripRect.max().y, panelRect.max().y);
  EXPECT_GT(stripRect.min().y, panelRect.center().y) << "the strip runs along the top";

  // The first argument is where the button is placed and the second is the dialog it closes.
  Button* close = widgets::CloseButton(panel, dialog);
  EXPECT_EQ(close->gameObject()->GetComponent<Image>()->sprite->name, "Circle");
  EXPECT_EQ(close->gameObject()->FindChild("Glyph")->GetComponent<Image>()->sprite->name, "GlyphClose");
  // The dialog starts inactive, so it is switched on before its animator gets the trigger.
  dialog->SetActive(true);
  dialog->GetComponent<Animator>()->SetTrigger("TriOpen");
  // Thirty frames are half a second, which lets the dialog open before the button is clicked.
  for (int i = 0; i < 30; ++i) engine.Frame(kFrame);
  ASSERT_TRUE(close->Click());
  // The click does not have to hide the dialog at once; another half second lets the closing
  // animation end and do it.
  for (int i = 0; i < 30; ++i) engine.Frame(kFrame);
  EXPECT_FALSE(dialog->activeSelf()) << "the close animation hides it";
}

}  // namespace
