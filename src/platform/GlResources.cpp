// Shader programs, streaming buffers and textures for the renderer.
#include "platform/GlResources.h"

#include <string>
#include <utility>
#include <vector>


#include "platform/Log.h"
#include "platform/PictureFile.h"

namespace platform::gl {
namespace {

GLuint Compile(const char* name, GLenum stage, const char* body) {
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
  if (epoxy_is_desktop_gl()) return "#version 330 core\n";
  return "#version 300 es\nprecision highp float;\nprecision mediump sampler2D;\n";
}

Program::Program(const char* name, const char* vertexBody, const char* fragmentBody) {
  GLuint vs = Compile(name, GL_VERTEX_SHADER, vertexBody);
  GLuint fs = Compile(name, GL_FRAGMENT_SHADER, fragmentBody);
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
      id_ = 0;
    }
  }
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

StreamBuffer::StreamBuffer(std::size_t stride, std::initializer_list<Attribute> attributes) {
  glGenVertexArrays(1, &vao_);
  glGenBuffers(1, &vbo_);
  glGenBuffers(1, &ebo_);
  glBindVertexArray(vao_);
  glBindBuffer(GL_ARRAY_BUFFER, vbo_);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, ebo_);
  for (const Attribute& a : attributes) {
    glEnableVertexAttribArray(a.location);
    glVertexAttribPointer(a.location, a.components, GL_FLOAT, GL_FALSE, static_cast<GLsizei>(stride),
                          reinterpret_cast<const void*>(a.offset));
  }
  glBindVertexArray(0);
}

StreamBuffer::~StreamBuffer() { Release(); }

void StreamBuffer::Release() {
  if (vao_) glDeleteVertexArrays(1, &vao_);
  if (vbo_) glDeleteBuffers(1, &vbo_);
  if (ebo_) glDeleteBuffers(1, &ebo_);
  vao_ = vbo_ = ebo_ = 0;
}

StreamBuffer::StreamBuffer(StreamBuffer&& other) noexcept
    : vao_(std::exchange(other.vao_, 0)), vbo_(std::exchange(other.vbo_, 0)), ebo_(std::exchange(other.ebo_, 0)),
      vertexCapacity_(other.vertexCapacity_), indexCapacity_(other.indexCapacity_) {}

StreamBuffer& StreamBuffer::operator=(StreamBuffer&& other) noexcept {
  if (this != &other) {
    Release();
    vao_ = std::exchange(other.vao_, 0);
    vbo_ = std::exchange(other.vbo_, 0);
    ebo_ = std::exchange(other.ebo_, 0);
    vertexCapacity_ = other.vertexCapacity_;
    indexCapacity_ = other.indexCapacity_;
  }
  return *this;
}

void StreamBuffer::Upload(const void* vertices, std::size_t vertexBytes, const std::uint32_t* indices,
                          std::size_t indexCount) {
  glBindVertexArray(vao_);
  glBindBuffer(GL_ARRAY_BUFFER, vbo_);
  const std::size_t indexBytes = indexCount * sizeof(std::uint32_t);
  // Persistent storage, replaced only when a frame needs more: the renderer waits for the last
  // frame's fence before it uploads, so the storage is idle and no driver has to keep an orphaned
  // copy (Mesa allocated one for every orphaning, every frame).
  if (vertexBytes > vertexCapacity_) {
    vertexCapacity_ = vertexBytes + vertexBytes / 2;
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertexCapacity_), nullptr, GL_DYNAMIC_DRAW);
  }
  glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(vertexBytes), vertices);
  if (indexBytes > indexCapacity_) {
    indexCapacity_ = indexBytes + indexBytes / 2;
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indexCapacity_), nullptr, GL_DYNAMIC_DRAW);
  }
  glBufferSubData(GL_ELEMENT_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(indexBytes), indices);
}

Texture MakeTexture(int width, int height, const std::uint8_t* rgba, bool repeat) {
  Texture t;
  t.width = width;
  t.height = height;
  glGenTextures(1, &t.id);
  glBindTexture(GL_TEXTURE_2D, t.id);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  const GLint wrap = repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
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
  texture = {};
}

}  // namespace platform::gl
