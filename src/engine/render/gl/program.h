#pragma once

#include <GLES3/gl3.h>

#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "engine/math/math.h"

namespace engine::gl {

/// A linked pair of shaders. The setters act on the program in use, and ignore names that it doesn't have.
class Program {
 public:
  /// Takes bodies that build on `shader_sources.h`. Throws with the compiler's message.
  Program(std::string_view vertex, std::string_view fragment, std::string_view defines = {});
  ~Program();
  Program(const Program&) = delete;
  Program& operator=(const Program&) = delete;

  void Use() const { glUseProgram(_name); }
  void Set(std::string_view name, int value) { glUniform1i(Location(name), value); }
  void Set(std::string_view name, float value) { glUniform1f(Location(name), value); }
  void Set(std::string_view name, const Vec2& value) { glUniform2fv(Location(name), 1, &value.x); }
  void Set(std::string_view name, const Vec3& value) { glUniform3fv(Location(name), 1, &value.x); }
  void Set(std::string_view name, const Vec4& value) { glUniform4fv(Location(name), 1, &value.x); }
  void Set(std::string_view name, const Mat4& value) { glUniformMatrix4fv(Location(name), 1, GL_FALSE, &value[0].x); }

 private:
  GLint Location(std::string_view name);

  GLuint _name;
  std::map<std::string, GLint, std::less<>> _locations;
};

}  // namespace engine::gl
