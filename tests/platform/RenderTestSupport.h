// A hidden window on SDL's offscreen driver (asked for: the same on every machine, display or
// not) with a renderer and an engine, for tests that check drawn pixels.
// Tests skip when no GL context can be made on the machine.
#pragma once

#include <memory>

#include <gtest/gtest.h>

#include "platform/Camera.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Input.h"
#include "platform/Materials.h"
#include "platform/MeshRenderer.h"
#include "platform/Renderer.h"
#include "platform/Screenshot.h"
#include "platform/Window.h"
#include "support/TempFolder.h"

namespace rendertest {

using namespace platform;

class RenderFixture : public testing::Test {
 protected:
  void SetUp() override {
    engine = std::make_unique<Engine>();
    engine->AddSystem<InputSystem>();
    materials = &engine->AddSystem<Materials>();
    window = Window::Open({.title = "test", .hidden = true, .vsync = false, .gles = UseGles(), .offscreen = true});
    if (!window) GTEST_SKIP() << "no GL context on this machine";
    RendererOptions options;
    options.contentDir = folder.Path();
    renderer = Renderer::Create(options);
    ASSERT_NE(renderer, nullptr);
    renderer->SetTarget(window->drawableWidth(), window->drawableHeight(), window->letterbox());
  }
  virtual bool UseGles() const { return false; }
  void TearDown() override {
    renderer.reset();
    engine.reset();  // objects go before the window's GL context
    window.reset();
  }

  // A camera at the origin looking along +z, no fog, a plain clear colour.
  Camera* AddCamera(Vec4 clear = Vec4(0.0f, 0.0f, 1.0f, 1.0f)) {
    GameObject* object = GameObject::Create("Camera");
    auto* camera = object->AddComponent<Camera>();
    camera->clearColour = clear;
    camera->fog = false;
    return camera;
  }
  // A unit box of that colour `distance` ahead, scaled to `size`, unlit (exact colours).
  MeshRenderer* AddBox(Vec4 colour, float distance = 10.0f, float size = 2.0f) {
    GameObject* object = GameObject::Create("Box");
    object->transform().localPosition = Vec3(0.0f, 0.0f, distance);
    object->transform().localScale = Vec3(size);
    auto* renderer = object->AddComponent<MeshRenderer>();
    renderer->mesh = BoxMesh();
    renderer->tint = colour;
    renderer->unlit = true;
    return renderer;
  }
  static MeshRef BoxMesh() {
    static const MeshRef mesh = std::make_shared<Mesh>(MeshPrimitives::Box(Vec4(1.0f)));
    return mesh;
  }

  // Draws one frame and reads it back (top-down rows).
  Picture Draw() {
    engine->Frame(1.0f / 60.0f);
    renderer->DrawFrame();
    return ReadFramebuffer(window->drawableWidth(), window->drawableHeight());
  }

  testing_support::TempFolder folder;
  std::unique_ptr<Engine> engine;
  Materials* materials = nullptr;
  std::unique_ptr<Window> window;
  std::unique_ptr<Renderer> renderer;
};

// Channels within 3/255 of each other.
inline testing::AssertionResult Near(Vec4 actual, Vec4 expected, float tolerance = 3.0f / 255.0f) {
  for (int i = 0; i < 3; ++i)
    if (std::abs(actual[i] - expected[i]) > tolerance)
      return testing::AssertionFailure() << "colour (" << actual.r << ", " << actual.g << ", " << actual.b
                                         << ") is not (" << expected.r << ", " << expected.g << ", " << expected.b << ")";
  return testing::AssertionSuccess();
}

}  // namespace rendertest
