// Shader programs, streaming buffers and textures for the renderer.
#include "platform/GlResources.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <utility>
#include <vector>


#include "platform/Log.h"
#include "platform/PictureFile.h"

namespace platform::gl {
namespace {

// Compiles and links shader programs, streams vertex and index data, and makes textures, all in
// the GL context current on the calling thread. A program is built from two compiled stages behind
// a common header, and a failure at any step is logged and leaves id 0. Program and StreamBuffer
// own their GL names: a move leaves zero in the source, so one object deletes each name. Texture
// is a plain value without a destructor, so its holder has to pass it to DeleteTexture.
GLuint Compile(const char* name, GLenum stage, const char* body) {
  // The #version line has to come first in GLSL, so a body must not carry its own. The string is
  // named to keep its characters alive until glShaderSource has copied them.
  const std::string source = ShaderHeader() + body;
  const char* text = source.c_str();
  GLuint shader = glCreateShader(stage);
  glShaderSource(shader, 1, &text, nullptr);
  glCompileShader(shader);
  GLint ok = GL_FALSE;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
  if (ok != GL_TRUE) {
    char log[2048] = {};
    glGetShaderInfoLog(shader, sizeof log, nullptr, log);
    Log().error("renderer: the {} {} shader does not compile: {}", name,
                stage == GL_VERTEX_SHADER ? "vertex" : "fragment", log);
    glDeleteShader(shader);
    return 0;
  }
  return shader;
}

}  // namespace

std::string ShaderHeader() {
  // Asks about the current context, so one must exist by now. GLES gives fragment shaders no
  // default float precision, hence the extra lines there.
  if (epoxy_is_desktop_gl()) return "#version 330 core\n";
  return "#version 300 es\nprecision highp float;\nprecision mediump sampler2D;\n";
}

Program::Program(const char* name, const char* vertexBody, const char* fragmentBody) {
  GLuint vs = Compile(name, GL_VERTEX_SHADER, vertexBody);
  GLuint fs = Compile(name, GL_FRAGMENT_SHADER, fragmentBody);
  // Both stages are compiled before this test, so one run logs the errors of both.
  if (vs && fs) {
    id_ = glCreateProgram();
    glAttachShader(id_, vs);
    glAttachShader(id_, fs);
    glLinkProgram(id_);
    GLint ok = GL_FALSE;
    glGetProgramiv(id_, GL_LINK_STATUS, &ok);
    if (ok != GL_TRUE) {
      char log[2048] = {};
      glGetProgramInfoLog(id_, sizeof log, nullptr, log);
      Log().error("renderer: the {} shaders do not link: {}", name, log);
      glDeleteProgram(id_);
      // Zero marks the failure for id() and keeps the destructor from deleting the name again.
      id_ = 0;
    }
  }
  // GL keeps an attached shader until its program is deleted, so the names can be given up here
  // whether or not linking worked.
  if (vs) glDeleteShader(vs);
  if (fs) glDeleteShader(fs);
}

Program::~Program() {
  if (id_) glDeleteProgram(id_);
}
Program::Program(Program&& other) noexcept : id_(std::exchange(other.id_, 0)) {}
Program& Program::operator=(Program&& other) noexcept {
  if (this != &other) {
    if (id_) glDeleteProgram(id_);
    id_ = std::exchange(other.id_, 0);
  }
  return *this;
}

namespace {

// Whether buffers can be given lasting mappings (glBufferStorage with GL_MAP_PERSISTENT_BIT).
bool HasBufferStorage() {
  return epoxy_is_desktop_gl() && (epoxy_gl_version() >= 44 || epoxy_has_gl_extension("GL_ARB_buffer_storage"));
}

constexpr GLbitfield kLastingMapping = GL_MAP_WRITE_BIT | GL_MAP_PERSISTENT_BIT | GL_MAP_COHERENT_BIT;

}  // namespace

StreamBuffer::StreamBuffer(std::size_t stride, std::initializer_list<Attribute> attributes)
    : persistent_(HasBufferStorage()), stride_(stride) {
  for (const Attribute& a : attributes)
    if (attributeCount_ < kMaxAttributes) attributes_[attributeCount_++] = a;
  glGenVertexArrays(1, &vao_);
  glGenBuffers(1, &vertices_.id);
  glGenBuffers(1, &indices_.id);
  glBindVertexArray(vao_);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indices_.id);
  PointAttributes();
  glBindVertexArray(0);
}

void StreamBuffer::PointAttributes() const {
  glBindBuffer(GL_ARRAY_BUFFER, vertices_.id);
  for (std::size_t i = 0; i < attributeCount_; ++i) {
    const Attribute& a = attributes_[i];
    glEnableVertexAttribArray(a.location);
    glVertexAttribPointer(a.location, a.components, GL_FLOAT, GL_FALSE, static_cast<GLsizei>(stride_),
                          reinterpret_cast<const void*>(a.offset));
  }
}

StreamBuffer::~StreamBuffer() { Release(); }

void StreamBuffer::Release() {
  if (vao_) glDeleteVertexArrays(1, &vao_);
  // Deleting a buffer ends its mapping.
  for (Storage* storage : {&vertices_, &indices_})
    if (storage->id) glDeleteBuffers(1, &storage->id);
  vao_ = 0;
  vertices_ = indices_ = {};
}

StreamBuffer::StreamBuffer(StreamBuffer&& other) noexcept { *this = std::move(other); }

StreamBuffer& StreamBuffer::operator=(StreamBuffer&& other) noexcept {
  if (this != &other) {
    Release();
    vao_ = std::exchange(other.vao_, 0);
    vertices_ = std::exchange(other.vertices_, {});
    indices_ = std::exchange(other.indices_, {});
    persistent_ = other.persistent_;
    stride_ = other.stride_;
    attributeCount_ = other.attributeCount_;
    std::copy(other.attributes_, other.attributes_ + kMaxAttributes, attributes_);
  }
  return *this;
}

// Refills one buffer (the vertex array is bound), replacing its storage only when it is too small.
void StreamBuffer::Fill(GLenum target, Storage& storage, const void* data, std::size_t bytes) {
  if (bytes == 0) return;
  if (bytes > storage.capacity) {
    storage.capacity = bytes + bytes / 2;
    // Storage made with glBufferStorage cannot be resized: a new buffer takes the old one's place
    // (for the vertex array's attributes and its index binding, the array being bound).
    glDeleteBuffers(1, &storage.id);
    glGenBuffers(1, &storage.id);
    glBindBuffer(target, storage.id);
    storage.mapped = nullptr;
    if (persistent_) {
      glBufferStorage(target, static_cast<GLsizeiptr>(storage.capacity), nullptr, kLastingMapping);
      storage.mapped = glMapBufferRange(target, 0, static_cast<GLsizeiptr>(storage.capacity), kLastingMapping);
      if (storage.mapped == nullptr) {
        // A driver that refuses the mapping gets its data the ordinary way from now on.
        persistent_ = false;
        glDeleteBuffers(1, &storage.id);
        glGenBuffers(1, &storage.id);
        glBindBuffer(target, storage.id);
      }
    }
    if (storage.mapped == nullptr)
      glBufferData(target, static_cast<GLsizeiptr>(storage.capacity), nullptr, GL_DYNAMIC_DRAW);
    if (target == GL_ARRAY_BUFFER) PointAttributes();
  }
  if (storage.mapped) {
    std::memcpy(storage.mapped, data, bytes);
  } else {
    glBindBuffer(target, storage.id);
    glBufferSubData(target, 0, static_cast<GLsizeiptr>(bytes), data);
  }
}

void StreamBuffer::Upload(const void* vertices, std::size_t vertexBytes, const std::uint32_t* indices,
                          std::size_t indexCount) {
  glBindVertexArray(vao_);
  // Persistent storage, replaced only when a frame needs more: the renderer waits for the last
  // frame's fence before it uploads, so the storage is idle and no driver has to keep an orphaned
  // copy (Mesa allocated one for every orphaning, every frame).
  Fill(GL_ARRAY_BUFFER, vertices_, vertices, vertexBytes);
  Fill(GL_ELEMENT_ARRAY_BUFFER, indices_, indices, indexCount * sizeof(std::uint32_t));
}

Texture MakeTexture(int width, int height, const std::uint8_t* rgba, bool repeat) {
  Texture t;
  t.width = width;
  t.height = height;
  glGenTextures(1, &t.id);
  glBindTexture(GL_TEXTURE_2D, t.id);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
  // The default minifying filter needs mipmaps; none are made here, so without this line the
  // texture would be incomplete.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  const GLint wrap = repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
  // Clamps in both cases: `repeat` affects only the horizontal direction.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, repeat ? GL_CLAMP_TO_EDGE : wrap);
  return t;
}

Texture LoadTexture(const std::filesystem::path& file) {
  PictureSize size;
  std::vector<std::uint8_t> pixels;
  std::string error;
  // Image files list rows top-down; GL wants the first row at v = 0 at the bottom.
  if (!ReadPicture(file, true, size, pixels, error)) {
    Log().warn("renderer: {}", error);
    return {};
  }
  return MakeTexture(size.width, size.height, pixels.data(), true);
}

void DeleteTexture(Texture& texture) {
  if (texture.id) glDeleteTextures(1, &texture.id);
  // Clears the caller's value, so deleting it twice is harmless; other copies still hold the old
  // id.
  texture = {};
}

}  // namespace platform::gl
