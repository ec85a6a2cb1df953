/*
 * Ties the life of a GL name to a C++ object: construction generates one, destruction deletes it,
 * and copying is barred because two owners would delete the same name twice.
 */
#pragma once

#include <GLES3/gl3.h>

namespace engine::gl {

/// Owns one GL object's name. It must go before its context does.
template <auto Generate, auto Delete>
class Object {
 public:
  Object() { Generate(1, &_name); }
  ~Object() { Delete(1, &_name); }
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;

  // Lets the object stand wherever a GL call takes a name.
  operator GLuint() const { return _name; }

 private:
  GLuint _name = 0;
};

using BufferObject = Object<glGenBuffers, glDeleteBuffers>;
using FramebufferObject = Object<glGenFramebuffers, glDeleteFramebuffers>;
using RenderbufferObject = Object<glGenRenderbuffers, glDeleteRenderbuffers>;
using TextureObject = Object<glGenTextures, glDeleteTextures>;
using VertexArrayObject = Object<glGenVertexArrays, glDeleteVertexArrays>;

}  // namespace engine::gl
