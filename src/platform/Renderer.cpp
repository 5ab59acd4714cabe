// The renderer's frame and its scene pass: gathering, batching by material, lighting, fog,
// world bending and particle billboards.
#include "platform/Renderer.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <glm/gtc/matrix_inverse.hpp>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>

#include "platform/Camera.h"
#include "platform/Canvas.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Materials.h"
#include "platform/MeshRenderer.h"
#include "platform/SkinnedMeshRenderer.h"
#include "platform/ParticleSystem.h"
#include "platform/RendererImpl.h"
#include "platform/WorldBending.h"

namespace platform {
namespace {

// The scene shader's bodies. Each batch is drawn by the variant of its parts (SceneShaderKey):
// llvmpipe's shaders run both sides of every branch, and one that may discard loses the early
// depth test for every fragment, so what a batch does not need is compiled out, not skipped.
constexpr const char* kSceneVertex = R"(
layout(location = 0) in vec3 a_position;
layout(location = 1) in vec3 a_normal;
layout(location = 2) in vec4 a_colour;
layout(location = 3) in vec2 a_uv;
uniform mat4 u_view;
uniform mat4 u_projection;
uniform vec4 u_bend;  // x bend, y bend, x bias, y bias
out vec3 v_normal;
out vec4 v_colour;
out vec2 v_uv;
out float v_distance;
void main() {
  vec4 view = u_view * vec4(a_position, 1.0);
#ifdef BENDS
  // The curved world: beyond the bias the picture drops (or turns) by the square of the distance.
  float distance = -view.z;
  float dx = max(distance - u_bend.z, 0.0);
  float dy = max(distance - u_bend.w, 0.0);
  view.x += u_bend.x * dx * dx;
  view.y += u_bend.y * dy * dy;
#endif
  v_normal = a_normal;
  v_colour = a_colour;
  v_uv = a_uv;
  v_distance = length(view.xyz);
  gl_Position = u_projection * view;
}
)";

constexpr const char* kSceneFragment = R"(
in vec3 v_normal;
in vec4 v_colour;
in vec2 v_uv;
in float v_distance;
uniform sampler2D u_texture;
uniform float u_uvShift;
uniform vec3 u_lightDirection;
uniform vec3 u_lightColour;
uniform vec3 u_ambient;
uniform vec2 u_fogRange;
uniform vec3 u_fogColour;
out vec4 fragColour;
void main() {
#ifdef TEXTURED
  vec4 c = v_colour * texture(u_texture, v_uv + vec2(u_uvShift, 0.0));
#else
  vec4 c = v_colour;
#endif
#ifdef ROUND
  vec2 d = v_uv * 2.0 - 1.0;
  float r = dot(d, d);
  if (r > 1.0) discard;
  c.a *= 1.0 - r;
#endif
#ifdef LIT
  float diffuse = max(dot(normalize(v_normal), -u_lightDirection), 0.0);
  c.rgb *= u_ambient + u_lightColour * diffuse;
#endif
#ifdef FOG
  float f = clamp((u_fogRange.y - v_distance) / max(u_fogRange.y - u_fogRange.x, 0.0001), 0.0, 1.0);
  c.rgb = mix(u_fogColour, c.rgb, f);
#endif
  fragColour = c;
}
)";

// A stuck GPU never holds the main loop for more than this.
constexpr GLuint64 kFrameWaitLimitNanoseconds = 100'000'000;

// The locations and component counts must match the inputs of kSceneVertex; change both together.
// Mesh batches and particles share this layout.
gl::StreamBuffer MeshBuffer() {
  return gl::StreamBuffer(sizeof(MeshVertex), {{0, 3, offsetof(MeshVertex, position)},
                                               {1, 3, offsetof(MeshVertex, normal)},
                                               {2, 4, offsetof(MeshVertex, colour)},
                                               {3, 2, offsetof(MeshVertex, uv)}});
}

// World to camera space with x right, y up and the camera looking along -z, from a camera
// object that looks along its +z (the engine's convention).
Mat4 ViewMatrix(const Transform& camera) {
  // The camera's axes become the rows of the rotation, with forward negated. For a camera at (0,
  // 0, -10) facing +z, the world origin lands at z = -10, ten units ahead in GL's convention.
  const Quat rotation = camera.rotation();
  const Vec3 position = camera.position();
  const Vec3 r = rotation * Vec3(1, 0, 0), u = rotation * Vec3(0, 1, 0), f = rotation * Vec3(0, 0, 1);
  Mat4 view(1.0f);
  // glm indexes the column first, so view[i][0] fills row 0 with the right axis.
  for (int i = 0; i < 3; ++i) {
    view[i][0] = r[i];
    view[i][1] = u[i];
    view[i][2] = -f[i];
  }
  // Moves the camera to the origin along its own axes; the third term is positive because the
  // forward row is negated.
  view[3][0] = -glm::dot(r, position);
  view[3][1] = -glm::dot(u, position);
  view[3][2] = glm::dot(f, position);
  return view;
}

// A vertex's parts in either form a mesh keeps.
Vec3 NormalOf(const MeshVertex& v) { return v.normal; }
Vec3 NormalOf(const PackedVertex& v) { return v.Normal(); }
Vec4 ColourOf(const MeshVertex& v) { return v.colour; }
Vec4 ColourOf(const PackedVertex& v) { return v.Colour(); }
Vec2 UvOf(const MeshVertex& v) { return v.uv; }
Vec2 UvOf(const PackedVertex&) { return Vec2(0.0f); }

// A skinned mesh's vertices in world space: each run of vertices by its bones' matrices, blended
// by weight (a run on one bone, the common case, takes that bone's matrix as it is). Bones are
// not scaled, so the blended matrix turns normals too.
// Both loops run over every drawn vertex every frame: flattened, so that the matrix and vector
// operations are inlined (as calls they made the drawn run's main thread about a tenth slower).
template <class Vertex>
[[gnu::flatten]] void AppendSkinned(const std::vector<Vertex>& vertices, const std::vector<SkinRun>& skin,
                                    const std::vector<Mat4>& bones, Vec4 colour, std::vector<MeshVertex>& out) {
  const std::size_t boneCount = bones.size();
  std::size_t i = 0;
  for (const SkinRun& run : skin) {
    const VertexJoints& joints = run.joints;
    Mat4 matrix(0.0f);
    if (joints.OnOneBone()) {
      matrix = bones[joints.joints[0] < boneCount ? joints.joints[0] : 0];
    } else {
      for (int k = 0; k < 4; ++k)
        if (joints.weights[k] > 0 && joints.joints[k] < boneCount) matrix += bones[joints.joints[k]] * joints.Weight(k);
    }
    const glm::mat3 turn(matrix);
    for (const std::size_t end = i + run.count; i < end; ++i) {
      const Vertex& v = vertices[i];
      MeshVertex& skinnedVertex = out.emplace_back();
      skinnedVertex.position = Vec3(matrix * Vec4(v.position, 1.0f));
      skinnedVertex.normal = glm::normalize(turn * NormalOf(v));
      skinnedVertex.colour = ColourOf(v) * colour;
      skinnedVertex.uv = UvOf(v);
    }
  }
}

// One vertex of a rigid mesh moved to world space.
template <class Vertex>
MeshVertex MoveRigid(const Vertex& v, const Mat4& model, const glm::mat3& normalMatrix, Vec4 colour) {
  MeshVertex moved;
  moved.position = Vec3(model * Vec4(v.position, 1.0f));
  moved.normal = glm::normalize(normalMatrix * NormalOf(v));
  moved.colour = ColourOf(v) * colour;
  moved.uv = UvOf(v);
  return moved;
}

// A rigid mesh's vertices in world space.
template <class Vertex>
[[gnu::flatten]] void AppendRigid(const std::vector<Vertex>& vertices, const Mat4& model, Vec4 colour, std::vector<MeshVertex>& out) {
  const glm::mat3 normalMatrix = glm::inverseTranspose(glm::mat3(model));
  for (const Vertex& v : vertices) out.push_back(MoveRigid(v, model, normalMatrix, colour));
}

// Batches are drawn without indices, each triangle's three vertices in turn: llvmpipe's indexed
// draws allocated about twice a thousand indices, its plain ones less. A triangle with an index
// past the vertices is left out.
template <class Index>
bool TriangleInside(const std::vector<Index>& indices, std::size_t t, std::size_t vertexCount) {
  return indices[t] < vertexCount && indices[t + 1] < vertexCount && indices[t + 2] < vertexCount;
}

// The triangles of a mesh whose vertices are already in world space (`moved`).
template <class Index>
void AppendTriangles(const std::vector<MeshVertex>& moved, const std::vector<Index>& indices, std::vector<MeshVertex>& out) {
  for (std::size_t t = 0; t + 2 < indices.size(); t += 3)
    if (TriangleInside(indices, t, moved.size()))
      for (std::size_t k = 0; k < 3; ++k) out.push_back(moved[indices[t + k]]);
}

// The triangles of a rigid mesh, each vertex moved as it comes (for meshes that share few
// vertices between triangles, the content's flat-shaded ones).
template <class Vertex, class Index>
[[gnu::flatten]] void AppendRigidTriangles(const std::vector<Vertex>& vertices, const std::vector<Index>& indices,
                                           const Mat4& model, Vec4 colour, std::vector<MeshVertex>& out) {
  const glm::mat3 normalMatrix = glm::inverseTranspose(glm::mat3(model));
  for (std::size_t t = 0; t + 2 < indices.size(); t += 3)
    if (TriangleInside(indices, t, vertices.size()))
      for (std::size_t k = 0; k < 3; ++k) out.push_back(MoveRigid(vertices[indices[t + k]], model, normalMatrix, colour));
}

// The renderer as a skinned one when its mesh is drawn skinned (its vertices then move with bones,
// not with its object's matrix).
const SkinnedMeshRenderer* DrawnSkinned(const MeshRenderer& r) {
  const auto* skinned =
      r.IsKind(SkinnedMeshRenderer::ComponentKindTag()) ? static_cast<const SkinnedMeshRenderer*>(&r) : nullptr;
  const Mesh& mesh = *r.mesh;
  return skinned && !mesh.skin.empty() && mesh.SkinnedCount() == mesh.VertexCount() ? skinned : nullptr;
}

// A mesh's triangles in world space, appended to its batch. `moved` is scratch space for meshes
// whose triangles share vertices (skinned bodies): each vertex is moved once, then copied.
void AppendMesh(const MeshRenderer& r, const Mat4& model, bool skinnedMesh, std::vector<Mat4>& skinning, Vec4 colour,
                std::vector<MeshVertex>& moved, std::vector<MeshVertex>& out) {
  const Mesh& mesh = *r.mesh;
  auto triangles = [&](const std::vector<MeshVertex>& from) {
    if (mesh.indices.empty()) AppendTriangles(from, mesh.shortIndices, out);
    else AppendTriangles(from, mesh.indices, out);
  };
  moved.clear();
  if (skinnedMesh && static_cast<const SkinnedMeshRenderer&>(r).SkinningMatrices(skinning)) {
    if (mesh.vertices.empty()) AppendSkinned(mesh.packed, mesh.skin, skinning, colour, moved);
    else AppendSkinned(mesh.vertices, mesh.skin, skinning, colour, moved);
    return triangles(moved);
  }
  if (mesh.IndexCount() > mesh.VertexCount() * 3 / 2) {
    if (mesh.vertices.empty()) AppendRigid(mesh.packed, model, colour, moved);
    else AppendRigid(mesh.vertices, model, colour, moved);
    return triangles(moved);
  }
  auto direct = [&](const auto& vertices) {
    if (mesh.indices.empty()) AppendRigidTriangles(vertices, mesh.shortIndices, model, colour, out);
    else AppendRigidTriangles(vertices, mesh.indices, model, colour, out);
  };
  if (mesh.vertices.empty()) direct(mesh.packed);
  else direct(mesh.vertices);
}

// How far a matrix's linear part can stretch a length: the square root of a bound (Gershgorin's)
// on the largest eigenvalue of its columns' dot products, exact for a rotation and scale.
float LargestStretch(const Mat4& m) {
  const Vec3 c[3] = {Vec3(m[0]), Vec3(m[1]), Vec3(m[2])};
  float largest = 0.0f;
  for (int i = 0; i < 3; ++i)
    largest = std::max(largest, std::abs(glm::dot(c[i], c[0])) + std::abs(glm::dot(c[i], c[1])) + std::abs(glm::dot(c[i], c[2])));
  return std::sqrt(largest);
}

// The flag is passed in because it depends on the mesh's tint multiplied by its material's colour,
// which the caller works out. uvShift needs no comparison: it follows from the material.
bool SameKey(const RenderBatch& b, const MeshRenderer& r, bool blended) {
  return b.blended == blended && b.unlit == r.unlit && b.bends == r.bends && b.material == r.material &&
         b.texture == r.texture;
}

}  // namespace

// Defined here, where Impl is complete; the header only declares it, and unique_ptr needs the full
// type to delete it.
Renderer::Renderer() : impl_(std::make_unique<Impl>()) {}
Renderer::~Renderer() = default;

Renderer::Impl::~Impl() {
  if (lastFrameDone) glDeleteSync(lastFrameDone);
  gl::DeleteTexture(white);
  for (gl::Texture& page : atlasPages) gl::DeleteTexture(page);
  for (auto& [name, texture] : textures) gl::DeleteTexture(texture);
  for (auto& [pixels, texture] : pixelTextures) gl::DeleteTexture(texture);
}

std::unique_ptr<Renderer> Renderer::Create(const RendererOptions& options) {
  std::unique_ptr<Renderer> renderer(new Renderer());
  Impl& impl = *renderer->impl_;
  impl.options = options;
  // Every part at once: when that builds, each variant does.
  if (!impl.UseSceneProgram(scene_shader::kVariants - 1) || !impl.CreateUi()) return nullptr;
  const std::uint8_t whitePixel[4] = {255, 255, 255, 255};
  impl.white = gl::MakeTexture(1, 1, whitePixel, true);
  impl.particles.blended = impl.particles.unlit = impl.particles.round = true;
  impl.particles.buffer = MeshBuffer();
  impl.stack.reserve(256);
  impl.meshRenderers.reserve(2048);
  impl.shownMeshes.reserve(2048);
  impl.particleSystems.reserve(64);
  impl.canvases.reserve(16);
  impl.atlasPages.reserve(8);
  return renderer;
}

void Renderer::OnPhase(EnginePhase phase, float) {
  if (phase == EnginePhase::render) DrawFrame();
}

void Renderer::SetTarget(int drawableWidth, int drawableHeight, const Letterbox& picture) {
  // Clamped to at least one pixel, so a minimised window reporting 0 x 0 still leaves a valid
  // viewport size. The picture is stored as given.
  impl_->drawableWidth = std::max(drawableWidth, 1);
  impl_->drawableHeight = std::max(drawableHeight, 1);
  impl_->picture = picture;
}

void Renderer::WaitForGpu() const { glFinish(); }

void Renderer::SetTextDrawer(std::unique_ptr<TextDrawer> drawer) { impl_->textDrawer = std::move(drawer); }
TextDrawer* Renderer::textDrawer() const { return impl_->textDrawer.get(); }
const RenderStats& Renderer::stats() const { return impl_->stats; }

// The result may refer to an element of `textures`, which moves when the vector grows, so finish
// with it before asking for another name.
const gl::Texture& Renderer::Impl::TextureNamed(const std::string& name) {
  if (name.empty()) return white;
  for (const auto& [key, texture] : textures)
    if (key == name) return texture.id ? texture : white;
  std::filesystem::path file = options.contentDir / name;
  // A name without an extension means a PNG: "sky" is looked up as "sky.png", while "sky.jpg"
  // stays as it is.
  if (!file.has_extension()) file += ".png";
  gl::Texture loaded = gl::LoadTexture(file);
  if (!loaded.id) Log().warn("renderer: the texture \"{}\" cannot be read from {}; drawn white", name, file.string());
  // Failures are stored as well, so a missing picture is tried and logged once instead of in every
  // frame.
  textures.emplace_back(name, loaded);
  return loaded.id ? textures.back().second : white;
}

const gl::Texture& Renderer::Impl::TextureOf(const Sprite& sprite) {
  const SpritePixels* pixels = sprite.pixels.get();
  if (pixels == nullptr) return TextureNamed(sprite.texture);
  for (const auto& [source, texture] : pixelTextures)
    if (source.lock().get() == pixels) return texture.id ? texture : white;
  const auto width = static_cast<std::size_t>(pixels->width), height = static_cast<std::size_t>(pixels->height);
  gl::Texture made;
  if (width > 0 && height > 0 && pixels->rgba.size() == width * height * 4) {
    // GL takes rows bottom-up.
    std::vector<std::uint8_t> flipped(pixels->rgba.size());
    for (std::size_t row = 0; row < height; ++row)
      std::copy_n(pixels->rgba.begin() + static_cast<std::ptrdiff_t>(row * width * 4), width * 4,
                  flipped.begin() + static_cast<std::ptrdiff_t>((height - 1 - row) * width * 4));
    made = gl::MakeTexture(pixels->width, pixels->height, flipped.data(), false);
  }
  pixelTextures.emplace_back(sprite.pixels, made);
  return made.id ? pixelTextures.back().second : white;
}

void Renderer::Impl::DropUnusedPixelTextures() {
  std::erase_if(pixelTextures, [](auto& entry) {
    if (!entry.first.expired()) return false;
    gl::DeleteTexture(entry.second);
    return true;
  });
}

void Renderer::Impl::Gather() {
  DropUnusedPixelTextures();
  meshRenderers.clear();
  particleSystems.clear();
  canvases.clear();
  camera = nullptr;
  Engine& engine = Engine::Get();
  for (RootList list : {RootList::scene, RootList::persistent}) {
    const auto& roots = engine.roots(list);
    // Depth-first in hierarchy order (pushed in reverse so the first child comes out first).
    for (auto it = roots.rbegin(); it != roots.rend(); ++it) stack.push_back(it->get());
    while (!stack.empty()) {
      GameObject* object = stack.back();
      stack.pop_back();
      if (!object->activeInHierarchy() || object->destroyPending()) continue;
      for (const auto& component : object->components()) {
        if (!component->enabled()) continue;
        Component* c = component.get();
        // By kind, not dynamic_cast: this runs over every component of the shown tree every frame.
        if (const MeshRenderer* mesh = ComponentAs<MeshRenderer>(c)) {
          if (mesh->mesh) meshRenderers.push_back(mesh);
        } else if (const ParticleSystem* particles = ComponentAs<ParticleSystem>(c)) {
          if (particles->particleCount() > 0) particleSystems.push_back(particles);
        } else if (const Camera* cam = ComponentAs<Camera>(c)) {
          if (!camera && cam->isMain) camera = cam;
        } else if (const Canvas* canvas = ComponentAs<Canvas>(c)) {
          // The UI pass walks a root canvas's own tree; 3-D objects inside a page's container
          // (its camera, the characters) are still found by this walk.
          if (canvas->isRootCanvas()) canvases.push_back(canvas);
        }
      }
      const auto& children = object->children();
      for (auto it = children.rbegin(); it != children.rend(); ++it) stack.push_back(it->get());
    }
  }
  // By sort order, keeping hierarchy order among equals; an insertion sort, which (unlike
  // std::stable_sort) needs no scratch buffer.
  for (std::size_t i = 1; i < canvases.size(); ++i)
    for (std::size_t j = i; j > 0 && canvases[j - 1]->sortOrder > canvases[j]->sortOrder; --j)
      std::swap(canvases[j - 1], canvases[j]);
}

void Renderer::DrawFrame() {
  Impl& impl = *impl_;
  impl.stats = {};
  // The walk needs no GL, so it runs before the wait below and can overlap the GPU's work on the
  // previous frame.
  impl.Gather();
  if (impl.lastFrameDone) {
    // Waits while the simulation of this frame has already run alongside the last one's drawing.
    glClientWaitSync(impl.lastFrameDone, GL_SYNC_FLUSH_COMMANDS_BIT, kFrameWaitLimitNanoseconds);
    // Deleted even when the wait timed out; the frame then goes ahead with the GPU still busy.
    glDeleteSync(impl.lastFrameDone);
    impl.lastFrameDone = nullptr;
  }
  // glClear obeys the scissor rectangle, so the test must be off for the bar colour to reach the
  // whole drawable.
  glDisable(GL_SCISSOR_TEST);
  glViewport(0, 0, impl.drawableWidth, impl.drawableHeight);
  glClearColor(barColour.r, barColour.g, barColour.b, barColour.a);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  const Letterbox& box = impl.picture;
  glViewport(box.x, box.y, box.width, box.height);
  // The viewport does not limit glClear, only the scissor does. Without it the camera's clear
  // colour would paint over the bars. It stays on for the UI pass, which narrows the rectangle for
  // masks.
  glEnable(GL_SCISSOR_TEST);
  glScissor(box.x, box.y, box.width, box.height);
  // Without a main camera the scene is skipped, and the UI is drawn over the bar colour.
  if (impl.camera) {
    const Vec4 c = impl.camera->clearColour;
    glClearColor(c.r, c.g, c.b, c.a);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    impl.DrawScene(*this);
  }
  impl.DrawUi();
  glDisable(GL_SCISSOR_TEST);
  glBindVertexArray(0);
  // Placed after the last draw call, so that it signals only once the whole frame is done.
  impl.lastFrameDone = glFenceSync(GL_SYNC_GPU_COMMANDS_COMPLETE, 0);
}

const SceneProgram* Renderer::Impl::UseSceneProgram(unsigned parts) {
  SceneProgram& p = scenePrograms[parts % scene_shader::kVariants];
  if (!p.tried) {
    p.tried = true;
    std::string defines;
    if (parts & scene_shader::kLit) defines += "#define LIT\n";
    if (parts & scene_shader::kFog) defines += "#define FOG\n";
    if (parts & scene_shader::kTextured) defines += "#define TEXTURED\n";
    if (parts & scene_shader::kBends) defines += "#define BENDS\n";
    if (parts & scene_shader::kRound) defines += "#define ROUND\n";
    p.program = gl::Program("scene", (defines + kSceneVertex).c_str(), (defines + kSceneFragment).c_str());
    const gl::Program& g = p.program;
    p.view = g.Uniform("u_view");
    p.projection = g.Uniform("u_projection");
    p.bend = g.Uniform("u_bend");
    p.lightDirection = g.Uniform("u_lightDirection");
    p.lightColour = g.Uniform("u_lightColour");
    p.ambient = g.Uniform("u_ambient");
    p.fogRange = g.Uniform("u_fogRange");
    p.fogColour = g.Uniform("u_fogColour");
    p.texture = g.Uniform("u_texture");
    p.uvShift = g.Uniform("u_uvShift");
  }
  if (!p.program.id()) return nullptr;
  glUseProgram(p.program.id());
  if (p.frameSet != frameNumber) {
    p.frameSet = frameNumber;
    const SceneFrameValues& v = sceneValues;
    glUniformMatrix4fv(p.view, 1, GL_FALSE, glm::value_ptr(v.view));
    glUniformMatrix4fv(p.projection, 1, GL_FALSE, glm::value_ptr(v.projection));
    glUniform4f(p.bend, v.bend.x, v.bend.y, v.bend.z, v.bend.w);
    glUniform3f(p.lightDirection, v.lightDirection.x, v.lightDirection.y, v.lightDirection.z);
    glUniform3f(p.lightColour, v.lightColour.r, v.lightColour.g, v.lightColour.b);
    glUniform3f(p.ambient, v.ambient.r, v.ambient.g, v.ambient.b);
    glUniform2f(p.fogRange, v.fogRange.x, v.fogRange.y);
    glUniform3f(p.fogColour, v.fogColour.r, v.fogColour.g, v.fogColour.b);
    glUniform1i(p.texture, 0);
  }
  return &p;
}

// Whether a sphere (world space) may show in the view. Conservative: the world's bend moves what
// lies far ahead sideways and up or down in the vertex shader, so the sphere is first moved by
// the bend at its middle and grown by how much the bend varies over its depth.
bool MayShow(const SceneFrameValues& v, Vec3 worldCentre, float radius, bool bends) {
  Vec3 c = Vec3(v.view * Vec4(worldCentre, 1.0f));
  const float depth = -c.z;
  if (depth + radius < v.nearClip || depth - radius > v.farClip) return false;
  if (bends && v.bendOn) {
    auto shift = [](float bend, float bias, float d) {
      const float past = std::max(d - bias, 0.0f);
      return bend * past * past;
    };
    const float nearest = depth - radius, farthest = depth + radius;
    const float x0 = shift(v.bend.x, v.bend.z, nearest), x1 = shift(v.bend.x, v.bend.z, farthest);
    const float y0 = shift(v.bend.y, v.bend.w, nearest), y1 = shift(v.bend.y, v.bend.w, farthest);
    c.x += (x0 + x1) * 0.5f;
    c.y += (y0 + y1) * 0.5f;
    radius += std::abs(x1 - x0) * 0.5f + std::abs(y1 - y0) * 0.5f;
  }
  // The four side planes through the eye; inside is where x <= depth * tan (and likewise for y).
  const float ty = v.tanHalfHeight, tx = v.tanHalfWidth;
  const float sy = std::sqrt(1.0f + ty * ty), sx = std::sqrt(1.0f + tx * tx);
  return c.y - ty * depth <= radius * sy && -c.y - ty * depth <= radius * sy && c.x - tx * depth <= radius * sx &&
         -c.x - tx * depth <= radius * sx;
}

void Renderer::Impl::CollectShownMeshes(const Camera& cam) {
  const Materials* materials = Engine::Get().FindSystem<Materials>();
  shownMeshes.clear();
  const std::uint32_t mask = cam.cullingMask;
  for (const MeshRenderer* r : meshRenderers) {
    const int layer = r->gameObject()->layer();
    if (layer < 0 || layer >= 32 || !(mask & (1u << layer))) continue;
    ShownMesh shown;
    shown.renderer = r;
    shown.model = r->gameObject()->transform().LocalToWorld();
    shown.skinned = DrawnSkinned(*r) != nullptr;
    // A skinned mesh goes where its bones take it: never culled.
    if (!shown.skinned) {
      const MeshBounds& bounds = r->mesh->Bounds();
      const Vec3 centre = Vec3(shown.model * Vec4(bounds.centre, 1.0f));
      // A margin for the rounding of the transforms on the way.
      const float radius = bounds.radius * LargestStretch(shown.model) * 1.001f + 0.001f;
      if (!MayShow(sceneValues, centre, radius, r->bends)) {
        ++stats.culled;
        continue;
      }
    }
    const Materials::Material* material = materials && !r->material.empty() ? materials->Find(r->material) : nullptr;
    shown.colour = r->tint * (material ? material->colour : Vec4(1.0f));
    shown.blended = shown.colour.a < 0.999f;
    shown.uvShift = material ? materials->GetFloat(r->material, Materials::kRotation) / 360.0f : 0.0f;
    shownMeshes.push_back(shown);
  }
}

// Merges the shown meshes into their batches, in world space (in hierarchy order: drawing the
// opaque ones nearest first was tried and let more fragments through the depth test, not fewer).
void Renderer::Impl::BatchMeshes() {
  for (std::size_t i = 0; i < batchesUsed; ++i) batches[i]->vertices.clear();
  batchesUsed = 0;
  for (const ShownMesh& shown : shownMeshes) {
    const MeshRenderer* r = shown.renderer;
    RenderBatch* batch = nullptr;
    for (std::size_t i = 0; i < batchesUsed && !batch; ++i)
      if (SameKey(*batches[i], *r, shown.blended)) batch = batches[i].get();
    if (!batch) {
      if (batchesUsed == batches.size()) {
        batches.push_back(std::make_unique<RenderBatch>());
        batches.back()->buffer = MeshBuffer();
      }
      batch = batches[batchesUsed++].get();
      batch->material = r->material;
      batch->texture = r->texture;
      batch->unlit = r->unlit;
      batch->bends = r->bends;
      batch->blended = shown.blended;
    }
    batch->uvShift = shown.uvShift;
    AppendMesh(*r, shown.model, shown.skinned, skinning, shown.colour, movedVertices, batch->vertices);
    ++stats.meshes;
  }
}

// Particles: camera-facing quads.
void Renderer::Impl::BuildParticles(const Camera& cam) {
  particles.vertices.clear();
  const std::uint32_t mask = cam.cullingMask;
  const Transform& eye = cam.gameObject()->transform();
  const Vec3 right = eye.right(), up = eye.up();
  for (const ParticleSystem* system : particleSystems) {
    const int layer = system->gameObject()->layer();
    if (layer < 0 || layer >= 32 || !(mask & (1u << layer))) continue;
    const float half = system->startSize * 0.5f;
    for (int i = 0; i < system->particleCount(); ++i) {
      const ParticleSystem::Particle& p = system->particles()[i];
      Vec4 colour = system->startColor;
      colour.a *= 1.0f - std::clamp(p.age / std::max(p.lifetime, 0.0001f), 0.0f, 1.0f);
      const Vec2 corners[6] = {{-1, -1}, {1, -1}, {1, 1}, {-1, -1}, {1, 1}, {-1, 1}};  // two triangles
      for (const Vec2& corner : corners) {
        MeshVertex& v = particles.vertices.emplace_back();
        v.position = p.position + (right * corner.x + up * corner.y) * half;
        v.normal = -eye.forward();
        v.colour = colour;
        v.uv = corner * 0.5f + 0.5f;
      }
      ++stats.particles;
    }
  }
}

void Renderer::Impl::DrawBatch(RenderBatch& batch, unsigned parts) {
  if (batch.vertices.empty()) return;
  const SceneProgram* program = UseSceneProgram(parts);
  if (!program) return;
  if (parts & scene_shader::kTextured) {
    glUniform1f(program->uvShift, batch.uvShift);
    glBindTexture(GL_TEXTURE_2D, TextureNamed(batch.texture).id);
  }
  batch.buffer.Upload(batch.vertices.data(), batch.vertices.size() * sizeof(MeshVertex));
  glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(batch.vertices.size()));
  stats.vertices += static_cast<int>(batch.vertices.size());
  CountDraw();
}

void Renderer::Impl::DrawScene(const Renderer& renderer) {
  const Camera& cam = *camera;
  const float aspect = static_cast<float>(picture.width) / static_cast<float>(std::max(picture.height, 1));
  const WorldBending* bending = Engine::Get().FindSystem<WorldBending>();
  const bool bendOn = bending && bending->enabled;
  ++frameNumber;
  SceneFrameValues& v = sceneValues;
  v.view = ViewMatrix(cam.gameObject()->transform());
  v.projection = glm::perspective(glm::radians(cam.fieldOfView), aspect, cam.nearClip, cam.farClip);
  v.bendOn = bendOn;
  if (bendOn) v.bend = Vec4(bending->bendX, bending->bendY, bending->biasX, bending->biasY);
  v.lightDirection = glm::normalize(renderer.lightDirection);
  v.lightColour = renderer.lightColour;
  v.ambient = renderer.ambientColour;
  v.fogRange = Vec2(cam.fogStart, cam.fogEnd);
  v.fogColour = Vec3(cam.fogColour);
  v.tanHalfHeight = std::tan(glm::radians(cam.fieldOfView) * 0.5f);
  v.tanHalfWidth = v.tanHalfHeight * aspect;
  v.nearClip = cam.nearClip;
  v.farClip = cam.farClip;
  CollectShownMeshes(cam);
  BatchMeshes();
  BuildParticles(cam);

  glActiveTexture(GL_TEXTURE0);
  // Faces wound counter-clockwise seen from outside in the engine's left-handed world (x right,
  // y up, z ahead) reach the screen clockwise: those are the front faces; the backs are skipped.
  glEnable(GL_CULL_FACE);
  glFrontFace(GL_CW);
  glCullFace(GL_BACK);
  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LEQUAL);

  auto partsOf = [&](const RenderBatch& batch) {
    unsigned parts = 0;
    // Skies and glows stay clear of the light and the fog; everything lit fades into it.
    if (!batch.unlit) parts |= scene_shader::kLit | (cam.fog ? scene_shader::kFog : 0u);
    if (!batch.texture.empty()) parts |= scene_shader::kTextured;
    if (bendOn && batch.bends) parts |= scene_shader::kBends;
    if (batch.round) parts |= scene_shader::kRound;
    return parts;
  };
  glDisable(GL_BLEND);
  glDepthMask(GL_TRUE);
  // Lit meshes before unlit ones: the sky behind the track then fails the depth test early
  // instead of being shaded and overdrawn.
  for (bool unlit : {false, true})
    for (std::size_t i = 0; i < batchesUsed; ++i)
      if (!batches[i]->blended && batches[i]->unlit == unlit) DrawBatch(*batches[i], partsOf(*batches[i]));
  glEnable(GL_BLEND);
  glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  glDepthMask(GL_FALSE);
  for (std::size_t i = 0; i < batchesUsed; ++i)
    if (batches[i]->blended) DrawBatch(*batches[i], partsOf(*batches[i]));
  glDisable(GL_CULL_FACE);  // billboards face the camera whichever way they were wound
  DrawBatch(particles, partsOf(particles));
  glDepthMask(GL_TRUE);
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
}

}  // namespace platform
