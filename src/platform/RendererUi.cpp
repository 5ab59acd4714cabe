// The renderer's UI pass: root canvases by sort order, their elements in hierarchy order, images
// with sprites and fills, texts through the text drawer, clipped by rect masks.
#include <algorithm>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>

#include "platform/Canvas.h"
#include "platform/GameObject.h"
#include "platform/Image.h"
#include "platform/RectMask.h"
#include "platform/RectTransform.h"
#include "platform/RendererImpl.h"
#include "platform/Text.h"

namespace platform {
namespace {

// Positions arrive in canvas reference units, and u_projection maps them to clip space, so one
// buffer serves several canvases and only the uniform changes between them.
constexpr const char* kUiVertex = R"(
layout(location = 0) in vec2 a_position;
layout(location = 1) in vec2 a_uv;
layout(location = 2) in vec4 a_colour;
uniform mat4 u_projection;
out vec2 v_uv;
out vec4 v_colour;
void main() {
  v_uv = a_uv;
  v_colour = a_colour;
  gl_Position = u_projection * vec4(a_position, 0.0, 1.0);
}
)";

// Atlas pages have a red channel only, so a plain multiply would give glyphs the wrong colour and
// opaque boxes. With u_alphaOnly set, red scales the vertex alpha and the text colour comes from
// the vertex alone.
constexpr const char* kUiFragment = R"(
in vec2 v_uv;
in vec4 v_colour;
uniform sampler2D u_texture;
uniform float u_alphaOnly;
out vec4 fragColour;
void main() {
  vec4 t = texture(u_texture, v_uv);
  fragColour = u_alphaOnly > 0.5 ? vec4(v_colour.rgb, v_colour.a * t.r) : v_colour * t;
}
)";

constexpr float kPi = 3.14159265358979f;

// The point where a ray from the centre at `angle` leaves a rectangle of half size `half`.
Vec2 OnEdge(Vec2 half, float angle) {
  const float c = std::cos(angle), s = std::sin(angle);
  // Distance along the ray to the vertical sides; below, to the horizontal ones. The nearer hit is
  // the edge. Half size (50, 20) at 45 degrees gives about 70.7 and 28.3, so the point is (20,
  // 20). A ray nearly parallel to a side gets a huge distance instead of a division by almost
  // zero.
  const float tx = std::abs(c) > 1e-6f ? half.x / std::abs(c) : 1e30f;
  const float ty = std::abs(s) > 1e-6f ? half.y / std::abs(s) : 1e30f;
  const float t = std::min(tx, ty);
  return {c * t, s * t};
}

}  // namespace

// Returns false when the program could not be built, before the buffer is made. The attribute
// numbers and component counts below must match the layout locations in the vertex shader and the
// fields of UiVertex.
bool Renderer::Impl::CreateUi() {
  uiProgram = gl::Program("ui", kUiVertex, kUiFragment);
  if (!uiProgram.id()) return false;
  uiBuffer = gl::StreamBuffer(sizeof(UiVertex), {{0, 2, offsetof(UiVertex, position)},
                                                 {1, 2, offsetof(UiVertex, uv)},
                                                 {2, 4, offsetof(UiVertex, colour)}});
  // Starting capacities only: the vectors still grow when a frame needs more, and clearing them
  // each frame keeps the memory.
  uiVertices.reserve(4096);
  uiIndices.reserve(8192);
  uiDraws.reserve(128);
  glyphs.reserve(1024);
  clipStack.reserve(16);
  return true;
}

namespace {

// Builds the triangles of one UI pass into the impl's buffers, starting a new draw whenever the
// texture or the clip changes.
class UiBuilder {
 public:
  UiBuilder(Renderer::Impl& impl, const Canvas& canvas) : impl_(impl), canvas_(canvas) {
    const Vec2 size = canvas.referenceResolution;
    // Drawable pixels per canvas unit, separately for each axis: a 480 x 800 canvas in a 960 x
    // 1600 picture gives (2, 2). Clip rectangles and text layout use it; vertices stay in canvas
    // units.
    toPixels_ = Vec2(static_cast<float>(impl.picture.width) / size.x, static_cast<float>(impl.picture.height) / size.y);
  }

  // Depth first, parent before children, so children paint over their parent and later siblings
  // over earlier ones. An inactive object or one waiting to be destroyed hides its whole subtree.
  void Walk(const GameObject& object) {
    if (!object.activeInHierarchy() || object.destroyPending()) return;
    bool masks = false;
    for (const auto& component : object.components()) {
      if (!component->enabled()) continue;
      if (const Image* image = ComponentAs<Image>(component.get())) DrawImage(*image);
      else if (const Text* text = ComponentAs<Text>(component.get())) DrawText(*text);
      else if (ComponentAs<RectMask>(component.get())) masks = true;
    }
    // Pushed after the object's own graphics were drawn, so a mask clips its descendants but not
    // itself. The pop after the children must match this push, or siblings would inherit the clip.
    if (masks) PushClip(object);
    for (const auto& child : object.children()) Walk(*child);
    if (masks) impl_.clipStack.pop_back();
  }

 private:
  void PushClip(const GameObject& object) {
    auto* rt = object.GetComponent<RectTransform>();
    UiRect rect = rt ? rt->WorldRect() : canvas_.rect();
    // Each entry is already cut by the one beneath it, so the top of the stack alone holds the
    // combined clip of all nested masks.
    if (!impl_.clipStack.empty()) rect = UiRect::Intersect(rect, impl_.clipStack.back());
    impl_.clipStack.push_back(rect);
  }

  UiRect RectOf(const Graphic& graphic) const {
    RectTransform* rt = graphic.rectTransform();
    return rt ? rt->WorldRect() : canvas_.rect();
  }

  // Must run before the triangles it covers, because Triangle counts its indices into the last
  // draw. Only that last draw is considered for merging: joining an earlier one would change the
  // paint order. Two white images in a row share a draw; image, text, image makes three.
  void Begin(GLuint texture, bool alphaOnly) {
    UiDraw key;
    key.texture = texture;
    key.alphaOnly = alphaOnly;
    key.canvas = &canvas_;
    if (!impl_.clipStack.empty()) {
      const UiRect& c = impl_.clipStack.back();
      const Letterbox& box = impl_.picture;
      key.clipped = true;
      // Scissor rectangles are in whole framebuffer pixels, hence the scaling and the offset by
      // the picture's corner. With scale 2 and box.x 20, a clip at x 10.3 becomes 20 + 20 = 40.
      key.clip[0] = box.x + static_cast<int>(std::floor(c.x * toPixels_.x));
      key.clip[1] = box.y + static_cast<int>(std::floor(c.y * toPixels_.y));
      // glScissor rejects negative sizes; a zero size simply shows nothing.
      key.clip[2] = std::max(0, static_cast<int>(std::ceil(c.width * toPixels_.x)));
      key.clip[3] = std::max(0, static_cast<int>(std::ceil(c.height * toPixels_.y)));
    }
    if (!impl_.uiDraws.empty()) {
      const UiDraw& last = impl_.uiDraws.back();
      // The canvas is compared too, since each canvas may need its own projection.
      if (last.texture == key.texture && last.alphaOnly == key.alphaOnly && last.canvas == key.canvas &&
          last.clipped == key.clipped && std::equal(last.clip, last.clip + 4, key.clip))
        return;
    }
    // A new draw starts where the indices end now, so the draws cover the index buffer in order
    // without gaps.
    key.firstIndex = impl_.uiIndices.size();
    impl_.uiDraws.push_back(key);
  }

  std::uint32_t Vertex(Vec2 position, Vec2 uv, Vec4 colour) {
    impl_.uiVertices.push_back({position, uv, colour});
    // The index counts from the start of the whole pass, not of the current draw, so drawing needs
    // no base vertex.
    return static_cast<std::uint32_t>(impl_.uiVertices.size() - 1);
  }
  void Triangle(std::uint32_t a, std::uint32_t b, std::uint32_t c) {
    impl_.uiIndices.push_back(a);
    impl_.uiIndices.push_back(b);
    impl_.uiIndices.push_back(c);
    impl_.uiDraws.back().indexCount += 3;
  }
  // Both triangles share the diagonal from min to max and wind counter-clockwise with y pointing
  // up.
  void Quad(Vec2 min, Vec2 max, Vec2 uvMin, Vec2 uvMax, Vec4 colour) {
    const std::uint32_t a = Vertex(min, uvMin, colour);
    const std::uint32_t b = Vertex({max.x, min.y}, {uvMax.x, uvMin.y}, colour);
    const std::uint32_t c = Vertex(max, uvMax, colour);
    const std::uint32_t d = Vertex({min.x, max.y}, {uvMin.x, uvMax.y}, colour);
    Triangle(a, b, c);
    Triangle(a, c, d);
  }

  void DrawImage(const Image& image) {
    const Vec4 colour = image.drawColor();
    // Fully transparent images leave before their texture is looked up, so they neither trigger a
    // load nor break a run of draws.
    if (colour.a <= 0.0f) return;
    UiRect rect = RectOf(image);
    Vec2 uvMin(0.0f), uvMax(1.0f);
    // Without a sprite the white texture leaves the vertex colour unchanged, giving a plain
    // coloured rectangle.
    GLuint texture = impl_.white.id;
    if (image.sprite) {
      const gl::Texture& t = impl_.TextureOf(*image.sprite);
      texture = t.id;
      // The white fallback keeps the full 0 to 1 range, as the sprite's rectangle does not refer
      // to it.
      if (t.id != impl_.white.id && t.width > 0 && t.height > 0) {
        // Sprite rectangles count rows from the top; the texture's v runs up from the bottom.
        const UiRect& s = image.sprite->rect;
        const float w = static_cast<float>(t.width), h = static_cast<float>(t.height);
        // In a texture 100 high, a sprite at y 10 with height 20 gets v from 1 - 30/100 = 0.7 at
        // its bottom to 0.9 at its top.
        uvMin = {s.x / w, 1.0f - (s.y + s.height) / h};
        uvMax = {(s.x + s.width) / w, 1.0f - s.y / h};
      }
      if (image.preserveAspect && image.sprite->rect.height > 0.0f && rect.height > 0.0f) {
        const float aspect = image.sprite->rect.width / image.sprite->rect.height;
        const Vec2 c = rect.center();
        // The longer side gives way: a square sprite in a 200 x 100 rectangle becomes 100 x 100,
        // centred. This comes before the fill, so a fill cuts the fitted rectangle.
        const Vec2 size = rect.width / rect.height > aspect ? Vec2(rect.height * aspect, rect.height)
                                                            : Vec2(rect.width, rect.width / aspect);
        rect = {c.x - size.x * 0.5f, c.y - size.y * 0.5f, size.x, size.y};
      }
    }
    const float fill = image.fillMethod == FillMethod::none ? 1.0f : image.fillAmount();
    if (fill <= 0.0f) return;
    Begin(texture, false);
    ++impl_.stats.uiElements;
    // Nine-slicing applies only at full fill; a partly filled sliced image goes on to the fill
    // code below and is drawn as one stretched picture.
    if (image.type == ImageType::sliced && image.sprite && image.sprite->hasBorder() && fill >= 1.0f &&
        texture != impl_.white.id)
      return Sliced(*image.sprite, impl_.TextureOf(*image.sprite), rect, uvMin, uvMax, colour);
    Vec2 min = rect.min(), max = rect.max();
    // Maps a point to its uv within the uncut rectangle, so a fill reveals part of the picture
    // instead of squeezing all of it. The lower bound on the size avoids dividing by zero for an
    // empty rectangle.
    auto lerpUv = [&](Vec2 p) {
      const Vec2 t = (p - rect.min()) / glm::max(rect.size(), Vec2(1e-6f));
      return uvMin + (uvMax - uvMin) * t;
    };
    switch (image.fillMethod) {
      case FillMethod::none: break;
      case FillMethod::horizontal:
        // Origin 1 anchors the fill at the right edge, any other value at the left. For x 0 to 200
        // and fill 0.25 that is 150 to 200 or 0 to 50.
        if (image.fillOrigin == 1) min.x = max.x - rect.width * fill;
        else max.x = min.x + rect.width * fill;
        break;
      case FillMethod::vertical:
        if (image.fillOrigin == 1) min.y = max.y - rect.height * fill;
        else max.y = min.y + rect.height * fill;
        break;
      case FillMethod::radial360:
        // A full circle is just the rectangle, so it falls through to the plain quad.
        if (fill < 1.0f) return Radial(image, rect, fill, colour, lerpUv);
        break;
    }
    Quad(min, max, lerpUv(min), lerpUv(max), colour);
  }

  // Nine-slice: the corners keep their pixel size, the edges stretch along, the centre both
  // ways. Borders wider than the rectangle shrink in proportion.
  void Sliced(const Sprite& sprite, const gl::Texture& t, const UiRect& rect, Vec2 uvMin, Vec2 uvMax, Vec4 colour) {
    const Vec4 b = sprite.border;  // left, bottom, right, top
    // One factor serves both axes, so corners keep their proportions. Borders of 30 + 30 in a
    // width of 40 give 2/3: each is drawn 20 wide and the middle column vanishes.
    float s = 1.0f;
    if (b.x + b.z > rect.width) s = std::min(s, rect.width / (b.x + b.z));
    if (b.y + b.w > rect.height) s = std::min(s, rect.height / (b.y + b.w));
    const float w = static_cast<float>(t.width), h = static_cast<float>(t.height);
    const float xs[4] = {rect.x, rect.x + b.x * s, rect.x + rect.width - b.z * s, rect.x + rect.width};
    const float ys[4] = {rect.y, rect.y + b.y * s, rect.y + rect.height - b.w * s, rect.y + rect.height};
    // The uv cuts ignore the shrink factor: a shrunken corner still shows its whole piece of the
    // picture.
    const float us[4] = {uvMin.x, uvMin.x + b.x / w, uvMax.x - b.z / w, uvMax.x};
    const float vs[4] = {uvMin.y, uvMin.y + b.y / h, uvMax.y - b.w / h, uvMax.y};
    for (int row = 0; row < 3; ++row)
      for (int column = 0; column < 3; ++column) {
        // Skips cells without area, such as those of a zero border or a collapsed centre.
        if (xs[column + 1] <= xs[column] || ys[row + 1] <= ys[row]) continue;
        Quad({xs[column], ys[row]}, {xs[column + 1], ys[row + 1]}, {us[column], vs[row]}, {us[column + 1], vs[row + 1]},
             colour);
      }
  }

  // A pie of the rectangle: a fan from the centre through the rectangle's corners the sweep
  // passes, so that every edge stays straight.
  template <class UvOf>
  void Radial(const Image& image, const UiRect& rect, float fill, Vec4 colour, UvOf uvOf) {
    // Angles in radians, counter-clockwise from the right with y up. The origin is clamped below
    // because it indexes this table.
    static constexpr float kStarts[4] = {-0.5f * kPi, 0.0f, 0.5f * kPi, kPi};  // bottom, right, top, left
    const float start = kStarts[std::clamp(image.fillOrigin, 0, 3)];
    const float sign = image.fillClockwise ? -1.0f : 1.0f;
    const float sweep = fill * 2.0f * kPi;
    const Vec2 half = rect.size() * 0.5f, centre = rect.center();
    // Room for the start, at most four corners and the end.
    float steps[6];
    int count = 0;
    steps[count++] = 0.0f;
    for (Vec2 corner : {Vec2(1, 1), Vec2(-1, 1), Vec2(-1, -1), Vec2(1, -1)}) {
      // The corner's angle measured from the start in the direction of the sweep. The difference
      // is never below -2 pi, so adding 4 pi keeps fmod's input positive and the result in 0 to 2
      // pi.
      float rel = sign * (std::atan2(corner.y * half.y, corner.x * half.x) - start);
      rel = std::fmod(rel + 4.0f * kPi, 2.0f * kPi);
      // Strict bounds drop corners that coincide with the start, which would only add an empty
      // triangle.
      if (!(rel > 0.0f && rel < sweep)) continue;
      int at = count++;  // insertion keeps the corners in sweep order
      // Stops at slot 1 so that the start stays first. On a square, from the right,
      // counter-clockwise with fill 0.5, the steps become 0, pi/4, 3pi/4, pi: three triangles.
      for (; at > 1 && steps[at - 1] > rel; --at) steps[at] = steps[at - 1];
      steps[at] = rel;
    }
    steps[count++] = sweep;
    const std::uint32_t hub = Vertex(centre, uvOf(centre), colour);
    std::uint32_t previous = 0;
    for (int i = 0; i < count; ++i) {
      const Vec2 p = centre + OnEdge(half, start + sign * steps[i]);
      const std::uint32_t v = Vertex(p, uvOf(p), colour);
      if (i > 0) Triangle(hub, previous, v);
      previous = v;
    }
  }

  void DrawText(const Text& text) {
    if (!impl_.textDrawer || text.text().empty()) return;
    impl_.glyphs.clear();
    impl_.textDrawer->Layout(text, RectOf(text), toPixels_.y, impl_.glyphs);
    if (impl_.glyphs.empty()) return;
    // Comes after layout, which may have put new glyphs in the atlas, and before the loop, which
    // needs the texture ids of the pages.
    UploadAtlas();
    ++impl_.stats.uiElements;
    for (const GlyphQuad& g : impl_.glyphs) {
      if (g.page < 0 || static_cast<std::size_t>(g.page) >= impl_.atlasPages.size()) continue;
      // Called for every glyph, but neighbours on the same page merge into one draw.
      Begin(impl_.atlasPages[static_cast<std::size_t>(g.page)].id, true);
      Quad(g.min, g.max, g.uvMin, g.uvMax, g.colour);
    }
  }

  // New pages are created whole; changed pages get their changed rows.
  void UploadAtlas() {
    TextDrawer& drawer = *impl_.textDrawer;
    const int pages = drawer.AtlasPageCount();
    for (int page = 0; page < pages; ++page) {
      const GlyphAtlasView view = drawer.AtlasPage(page);
      if (!view.pixels || view.size <= 0) continue;
      const bool fresh = static_cast<std::size_t>(page) >= impl_.atlasPages.size();
      // A page that already has a texture and reports no changed area needs no upload.
      if (!fresh && view.dirtyWidth <= 0) continue;
      // Rows are one byte per pixel without padding; GL's default alignment of 4 would misread
      // sizes that are not a multiple of 4.
      glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
      if (fresh) {
        gl::Texture& t = impl_.atlasPages.emplace_back();
        glGenTextures(1, &t.id);
        t.width = t.height = view.size;
        glBindTexture(GL_TEXTURE_2D, t.id);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, view.size, view.size, 0, GL_RED, GL_UNSIGNED_BYTE, view.pixels);
        // The default minifying filter expects mipmaps, and without them the texture would be
        // incomplete.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
      } else {
        glBindTexture(GL_TEXTURE_2D, impl_.atlasPages[static_cast<std::size_t>(page)].id);
        // Start of the first changed row; dirtyX is added at the call. For size 512, dirtyY 3 and
        // dirtyX 10, the source begins at byte 1546.
        const std::uint8_t* rows = view.pixels + static_cast<std::size_t>(view.dirtyY) * static_cast<std::size_t>(view.size);
        // Makes GL step by whole atlas rows while copying only the changed width. It is reset
        // afterwards because it is context state that would skew later texture uploads.
        glPixelStorei(GL_UNPACK_ROW_LENGTH, view.size);
        glTexSubImage2D(GL_TEXTURE_2D, 0, view.dirtyX, view.dirtyY, view.dirtyWidth, view.dirtyHeight, GL_RED,
                        GL_UNSIGNED_BYTE, rows + view.dirtyX);
        glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
      }
      drawer.AtlasUploaded(page);
    }
  }

  Renderer::Impl& impl_;
  const Canvas& canvas_;
  Vec2 toPixels_{1.0f};
};

}  // namespace

// Works in two stages: all canvases are first turned into shared vertices, indices and draws, then
// everything is uploaded once and drawn in that order.
void Renderer::Impl::DrawUi() {
  uiVertices.clear();
  uiIndices.clear();
  uiDraws.clear();
  for (const Canvas* canvas : canvases) {
    clipStack.clear();
    UiBuilder(*this, *canvas).Walk(*canvas->gameObject());
  }
  // Stands before the early return so the text drawer is told even in a frame without any UI
  // triangles.
  if (textDrawer) textDrawer->FrameLaidOut();
  if (uiIndices.empty()) return;
  glUseProgram(uiProgram.id());
  glUniform1i(uiProgram.Uniform("u_texture"), 0);
  glActiveTexture(GL_TEXTURE0);
  const GLint projectionAt = uiProgram.Uniform("u_projection"), alphaAt = uiProgram.Uniform("u_alphaOnly");
  // Paint order alone decides what covers what.
  glDisable(GL_DEPTH_TEST);
  glEnable(GL_BLEND);
  // Alpha has its own factors so that translucent UI does not thin the target's alpha: 0.5 over 1
  // gives 0.5 + 0.5 = 1, where the colour factors would give 0.75.
  glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  uiBuffer.Upload(uiVertices.data(), uiVertices.size() * sizeof(UiVertex), uiIndices.data(), uiIndices.size());
  const Canvas* current = nullptr;
  for (const UiDraw& d : uiDraws) {
    // A draw can stay empty, for instance when every cell of a sliced image had no area.
    if (d.indexCount == 0) continue;
    if (d.canvas != current) {
      current = d.canvas;
      const Vec2 size = current->referenceResolution;
      // Origin at the bottom left with y up, as the quads and clip rectangles assume.
      const Mat4 projection = glm::ortho(0.0f, size.x, 0.0f, size.y, -1.0f, 1.0f);
      glUniformMatrix4fv(projectionAt, 1, GL_FALSE, glm::value_ptr(projection));
    }
    // Both branches set the rectangle, since the scissor of the previous draw would otherwise
    // persist.
    if (d.clipped) glScissor(d.clip[0], d.clip[1], d.clip[2], d.clip[3]);
    else glScissor(picture.x, picture.y, picture.width, picture.height);
    glUniform1f(alphaAt, d.alphaOnly ? 1.0f : 0.0f);
    glBindTexture(GL_TEXTURE_2D, d.texture);
    // The last argument is a byte offset into the index buffer: firstIndex 6 becomes 24.
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(d.indexCount), GL_UNSIGNED_INT,
                   reinterpret_cast<const void*>(d.firstIndex * sizeof(std::uint32_t)));
    CountDraw();
  }
  glDisable(GL_BLEND);
}

}  // namespace platform
