/*
 * Builds a GL program from two shader bodies and finds its uniforms by name. Both stages are
 * compiled and attached without checking either; a stage that failed makes the link fail, and only
 * then are the collected messages thrown.
 */
#include "engine/render/gl/program.h"

#include <fmt/format.h>

#include <array>

#include "engine/base/errors.h"
#include "engine/render/gl/shader_sources.h"

namespace engine::gl {
namespace {

using Message = std::array<char, 2048>;

/// Answers what the compiler had to say.
std::string Attach(GLuint program, GLenum stage, const std::string& source) {
  const GLuint shader = glCreateShader(stage);
  const char* text = source.c_str();
  glShaderSource(shader, 1, &text, nullptr);
  glCompileShader(shader);
  Message message{};
  glGetShaderInfoLog(shader, message.size(), nullptr, message.data());
  glAttachShader(program, shader);
  // Only marks the shader for deletion: it lives on while attached and goes with the program.
  glDeleteShader(shader);
  return message.data();
}

}  // namespace

Program::Program(std::string_view vertex, std::string_view fragment, std::string_view defines)
    : _name(glCreateProgram()) {
  // The common part comes first because #version must open the source. The #line makes the
  // compiler count lines from the start of the body.
  const auto source = [defines](const char* inputs, std::string_view body) {
    return fmt::format("{}{}{}\n#line 1\n{}", sources::kCommon, inputs, defines, body);
  };
  std::string messages = Attach(_name, GL_VERTEX_SHADER, source(sources::kVertexInputs, vertex));
  messages += Attach(_name, GL_FRAGMENT_SHADER, source(sources::kFragmentInputs, fragment));
  glLinkProgram(_name);
  GLint linked = GL_FALSE;
  glGetProgramiv(_name, GL_LINK_STATUS, &linked);
  if (linked) return;
  Message message{};
  glGetProgramInfoLog(_name, message.size(), nullptr, message.data());
  // A constructor that throws gets no destructor call, so the name is released here, after its log
  // is read.
  glDeleteProgram(_name);
  throw Error(messages + message.data());
}

Program::~Program() { glDeleteProgram(_name); }

GLint Program::Location(std::string_view name) {
  if (const auto known = _locations.find(name); known != _locations.end()) return known->second;
  std::string key(name);
  const GLint location = glGetUniformLocation(_name, key.c_str());
  // Names that the program lacks are remembered too, as -1, which glUniform calls ignore.
  _locations.emplace(std::move(key), location);
  return location;
}

}  // namespace engine::gl
