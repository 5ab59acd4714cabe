// The renderer: draws the object tree in the engine's render phase with OpenGL 3.3 core (shaders
// kept to the GLES 3.0 subset). Scene: the main camera's view of every active MeshRenderer on a
// layer of its culling mask, flat shaded by one directional light and ambient, linear fog, the
// world-bending transform; meshes of one material are merged into one streamed buffer per frame,
// opaque first, blended after; particle bursts as billboards. Then the UI of every root canvas on
// top. Headless runs have no renderer.
#pragma once

#include <filesystem>
#include <memory>

#include "platform/Engine.h"
#include "platform/Letterbox.h"
#include "platform/Math.h"
#include "platform/TextDrawer.h"

namespace platform {

struct RendererOptions {
  // Where textures and sprite pictures are looked up (names are relative to it).
  std::filesystem::path contentDir;
};

// What the last frame cost.
struct RenderStats {
  int drawCalls = 0;
  int meshes = 0;     // mesh renderers drawn
  int culled = 0;     // mesh renderers on the camera's layers left out: wholly outside the view
  int vertices = 0;   // scene vertices streamed
  int particles = 0;
  int uiElements = 0; // images and texts drawn
};

class Renderer : public EngineSystem {
 public:
  // Needs the GL context of a window current on this thread. nullptr (logged) when the shaders
  // cannot be built.
  static std::unique_ptr<Renderer> Create(const RendererOptions& options = {});
  ~Renderer() override;
  Renderer(const Renderer&) = delete;
  Renderer& operator=(const Renderer&) = delete;

  void OnPhase(EnginePhase phase, float deltaTime) override;

  // The framebuffer size and the letter-boxed picture inside it (default: 480 x 800, no bars).
  void SetTarget(int drawableWidth, int drawableHeight, const Letterbox& picture);
  // Draws the running engine's scene and UI now (the render phase does this every frame).
  void DrawFrame();

  // Blocks until the GPU has finished the frames drawn so far (benchmarks time whole frames).
  void WaitForGpu() const;

  void SetTextDrawer(std::unique_ptr<TextDrawer> drawer);
  TextDrawer* textDrawer() const;

  const RenderStats& stats() const;
  int drawCalls() const { return stats().drawCalls; }

  // The light: direction it shines along (world), its colour and the ambient term.
  Vec3 lightDirection = glm::normalize(Vec3(-0.35f, -1.0f, 0.55f));
  Vec3 lightColour{0.75f};
  Vec3 ambientColour{0.45f};
  Vec4 barColour{0.0f, 0.0f, 0.0f, 1.0f};  // outside the letter-boxed picture

  struct Impl;  // the GL state, known only to the renderer's sources

 private:
  Renderer();
  std::unique_ptr<Impl> impl_;
};

}  // namespace platform
