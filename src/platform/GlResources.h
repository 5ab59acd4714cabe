// OpenGL helpers of the renderer (only platform sources include this): shader programs built
// for desktop GL 3.3 or GLES 3.0 from the same bodies, streaming vertex buffers and textures.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include <epoxy/gl.h>

namespace platform::gl {

// "#version 330 core" on desktop GL, "#version 300 es" with precision defaults on GLES.
std::string ShaderHeader();

// A linked program; id 0 when compiling or linking failed (the error is logged).
class Program {
 public:
  Program() = default;
  Program(const char* name, const char* vertexBody, const char* fragmentBody);
  ~Program();
  Program(Program&& other) noexcept;
  Program& operator=(Program&& other) noexcept;
  Program(const Program&) = delete;
  Program& operator=(const Program&) = delete;

  GLuint id() const { return id_; }
  GLint Uniform(const char* name) const { return glGetUniformLocation(id_, name); }

 private:
  GLuint id_ = 0;
};

// A vertex array with one vertex buffer and one index buffer, refilled every frame. The GPU
// buffers grow to the largest frame seen and are then reused. Where the context has buffer
// storage (desktop GL 4.4, or its extension), they are mapped once for good and refilled by a
// plain copy: each glBufferSubData cost llvmpipe a heap allocation (its transfer), every frame.
// Refilling assumes the GPU is done with the last frame's data (the renderer waits for it).
class StreamBuffer {
 public:
  struct Attribute {
    GLuint location;
    GLint components;
    std::size_t offset;
  };

  StreamBuffer() = default;
  StreamBuffer(std::size_t stride, std::initializer_list<Attribute> attributes);
  ~StreamBuffer();
  StreamBuffer(StreamBuffer&& other) noexcept;
  StreamBuffer& operator=(StreamBuffer&& other) noexcept;
  StreamBuffer(const StreamBuffer&) = delete;
  StreamBuffer& operator=(const StreamBuffer&) = delete;

  // Uploads the data and binds the vertex array (no indices: drawn with glDrawArrays).
  void Upload(const void* vertices, std::size_t vertexBytes, const std::uint32_t* indices = nullptr,
              std::size_t indexCount = 0);
  void Bind() const { glBindVertexArray(vao_); }
  bool persistent() const { return persistent_; }

 private:
  static constexpr std::size_t kMaxAttributes = 4;
  // One of the two buffers, its storage and, when persistent, its lasting mapping.
  struct Storage {
    GLuint id = 0;
    std::size_t capacity = 0;
    void* mapped = nullptr;
  };
  void Release();
  void Fill(GLenum target, Storage& storage, const void* data, std::size_t bytes);
  void PointAttributes() const;
  GLuint vao_ = 0;
  Storage vertices_, indices_;
  bool persistent_ = false;
  std::size_t stride_ = 0;
  std::size_t attributeCount_ = 0;
  Attribute attributes_[kMaxAttributes] = {};
};

struct Texture {
  GLuint id = 0;
  int width = 0;
  int height = 0;
};

// Loads an image file (PNG, JPEG ...) into an RGBA texture; id 0 when it cannot be read.
Texture LoadTexture(const std::filesystem::path& file);
// A texture of `width` x `height` RGBA pixels (rows bottom-up as GL takes them).
Texture MakeTexture(int width, int height, const std::uint8_t* rgba, bool repeat);
void DeleteTexture(Texture& texture);

}  // namespace platform::gl
