// The renderer's GL state, shared by its scene pass (Renderer.cpp) and UI pass (RendererUi.cpp).
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/GlResources.h"
#include "platform/Mesh.h"
#include "platform/Renderer.h"
#include "platform/Sprite.h"
#include "platform/UiRect.h"

namespace platform {

class Camera;
class Canvas;
class GameObject;
class Materials;
class MeshRenderer;
class ParticleSystem;

// Meshes that share a material, texture and drawing mode, merged into one buffer each frame:
// their triangles' vertices in turn, drawn without indices.
struct RenderBatch {
  std::string material;
  std::string texture;
  bool unlit = false;
  bool bends = true;
  bool blended = false;
  bool round = false;  // particles: a soft disc cut from each quad
  float uvShift = 0.0f;
  std::vector<MeshVertex> vertices;
  gl::StreamBuffer buffer;
};

// The parts of the scene shader a draw needs; every combination is a program of its own, built on
// first use (a shader that may discard, the particles', loses llvmpipe's early depth test).
namespace scene_shader {
constexpr unsigned kLit = 1, kFog = 2, kTextured = 4, kBends = 8, kRound = 16;
constexpr unsigned kVariants = 32;
}  // namespace scene_shader

struct SceneProgram {
  gl::Program program;
  bool tried = false;  // built (or failed to build, then never tried again)
  GLint view = -1, projection = -1, bend = -1, lightDirection = -1, lightColour = -1, ambient = -1;
  GLint fogRange = -1, fogColour = -1, texture = -1, uvShift = -1;
  std::uint64_t frameSet = 0;  // the frame whose shared values it holds
};

// A frame's values shared by every scene draw, and the view's shape for culling.
struct SceneFrameValues {
  Mat4 view{1.0f}, projection{1.0f};
  bool bendOn = false;
  Vec4 bend{0.0f};
  Vec3 lightDirection{0.0f}, lightColour{0.0f}, ambient{0.0f};
  Vec2 fogRange{0.0f};
  Vec3 fogColour{0.0f};
  float tanHalfHeight = 1.0f, tanHalfWidth = 1.0f;  // the view's half angles' tangents
  float nearClip = 0.1f, farClip = 100.0f;
};

// A mesh renderer that shows this frame, with what its batching needs.
struct ShownMesh {
  const MeshRenderer* renderer = nullptr;
  Mat4 model{1.0f};
  Vec4 colour{1.0f};
  float uvShift = 0.0f;
  bool skinned = false;
  bool blended = false;
};

struct UiVertex {
  Vec2 position{0.0f};
  Vec2 uv{0.0f};
  Vec4 colour{1.0f};
};

// A run of UI triangles drawn with one texture and one clip rectangle.
struct UiDraw {
  std::size_t firstIndex = 0;
  std::size_t indexCount = 0;
  GLuint texture = 0;
  bool alphaOnly = false;  // glyph atlas: coverage in the red channel
  bool clipped = false;
  int clip[4] = {0, 0, 0, 0};  // x, y, width, height in drawable pixels
  const Canvas* canvas = nullptr;
};

struct Renderer::Impl {
  RendererOptions options;
  RenderStats stats;
  int drawableWidth = Screen::kReferenceWidth;
  int drawableHeight = Screen::kReferenceHeight;
  Letterbox picture;

  std::array<SceneProgram, scene_shader::kVariants> scenePrograms;
  std::uint64_t frameNumber = 0;
  SceneFrameValues sceneValues;
  gl::Program uiProgram;
  gl::Texture white;
  std::vector<std::pair<std::string, gl::Texture>> textures;  // by name; id 0: could not be read
  // Textures of sprites' run-time pixels, by the pixels they were made from; dropped with them.
  std::vector<std::pair<std::weak_ptr<const SpritePixels>, gl::Texture>> pixelTextures;

  // Gathered from the object tree each frame (capacity kept).
  std::vector<GameObject*> stack;
  std::vector<const MeshRenderer*> meshRenderers;
  std::vector<ShownMesh> shownMeshes;
  std::vector<Mat4> skinning;  // the bone matrices of the skinned mesh being batched
  std::vector<MeshVertex> movedVertices;  // a mesh's vertices in world space, before its triangles take them
  std::vector<const ParticleSystem*> particleSystems;
  std::vector<const Canvas*> canvases;
  const Camera* camera = nullptr;

  std::vector<std::unique_ptr<RenderBatch>> batches;
  std::size_t batchesUsed = 0;
  RenderBatch particles;

  std::vector<UiVertex> uiVertices;
  std::vector<std::uint32_t> uiIndices;
  std::vector<UiDraw> uiDraws;
  std::vector<GlyphQuad> glyphs;
  std::vector<UiRect> clipStack;
  gl::StreamBuffer uiBuffer;
  std::unique_ptr<TextDrawer> textDrawer;
  std::vector<gl::Texture> atlasPages;
  // Signalled when the GPU has finished the last frame drawn. The next frame waits for it, so at
  // most one frame is queued: a software rasteriser would otherwise keep the working memory of
  // several queued frames, and input would reach the screen later.
  GLsync lastFrameDone = nullptr;

  ~Impl();
  bool CreateUi();
  // The texture with that name (loaded on first use), or the white one.
  const gl::Texture& TextureNamed(const std::string& name);
  // The sprite's texture: its run-time pixels (uploaded on first use) or its named texture.
  const gl::Texture& TextureOf(const Sprite& sprite);
  // Deletes the textures of pixels no sprite holds any more.
  void DropUnusedPixelTextures();
  void Gather();
  void DrawScene(const Renderer& renderer);
  // The meshes of the camera's layers that may show in its view.
  void CollectShownMeshes(const Camera& cam);
  void BatchMeshes();
  void BuildParticles(const Camera& cam);
  // The scene program of those parts, bound with this frame's values; nullptr when it cannot be built.
  const SceneProgram* UseSceneProgram(unsigned parts);
  void DrawBatch(RenderBatch& batch, unsigned parts);
  void DrawUi();
  void DrawCanvas(const Canvas& canvas);
  void CountDraw() { ++stats.drawCalls; }
};

}  // namespace platform
