#include "bare_frame.h"

#include <GLES3/gl3.h>
#include <SDL.h>
#include <glm/glm.hpp>
#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <ctime>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace {

constexpr int kWidth = 540, kHeight = 960, kShadowSide = 1024;
constexpr int kSettlingFrames = 5;  ///< The device compiles its shaders' variants in the first.

double ProcessMs() {
  timespec time{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &time);
  return 1e3 * static_cast<double>(time.tv_sec) + 1e-6 * static_cast<double>(time.tv_nsec);
}

GLuint Program(const char* vertex, const char* fragment) {
  const GLuint program = glCreateProgram();
  for (const auto& [kind, source] : {std::pair{GL_VERTEX_SHADER, vertex}, {GL_FRAGMENT_SHADER, fragment}}) {
    const char* parts[] = {"#version 300 es\nprecision highp float;", source};
    const GLuint shader = glCreateShader(kind);
    glShaderSource(shader, 2, parts, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    glDeleteShader(shader);
  }
  glLinkProgram(program);
  return program;
}

/// Appends the 12 triangles of a box, each vertex its position and then its face's normal.
void AddBox(std::vector<glm::vec3>& vertices, glm::vec3 centre, glm::vec3 half) {
  for (int axis = 0; axis < 3; ++axis)
    for (int sign : {-1, 1}) {
      glm::vec3 normal(0), u(0), v(0);
      normal[axis] = u[(axis + 1) % 3] = static_cast<float>(sign);
      v[(axis + 2) % 3] = 1;
      for (glm::vec3 corner :
           {normal - u - v, normal + u - v, normal + u + v, normal - u - v, normal + u + v, normal - u + v})
        vertices.insert(vertices.end(), {centre + corner * half, normal});
    }
}

/// 1,599 small boxes scattered on a ground box: 1,600 boxes, 19,200 triangles, placed the same way in every run.
std::vector<glm::vec3> Scene() {
  std::vector<glm::vec3> vertices;
  std::srand(1);
  for (int i = 0; i < 1599; ++i) {
    const glm::vec3 centre(std::rand() % 200 / 10.f - 10, std::rand() % 10 / 10.f, std::rand() % 400 / 10.f - 20);
    AddBox(vertices, centre, glm::vec3(.1f + std::rand() % 30 / 100.f));
  }
  AddBox(vertices, {0, -.5f, 0}, {30, .5f, 40});
  return vertices;
}

/// Puts back the context that was current when it was made.
class KeepCurrentContext {
 public:
  KeepCurrentContext() : _window(SDL_GL_GetCurrentWindow()), _context(SDL_GL_GetCurrentContext()) {}
  ~KeepCurrentContext() {
    if (_context) SDL_GL_MakeCurrent(_window, _context);
  }
  KeepCurrentContext(const KeepCurrentContext&) = delete;
  KeepCurrentContext& operator=(const KeepCurrentContext&) = delete;

 private:
  SDL_Window* _window;
  SDL_GLContext _context;
};

}  // namespace

struct BareFrame::Device {
  SDL_Window* window = nullptr;
  SDL_GLContext context = nullptr;
  GLuint buffer = 0, lit = 0, depthOnly = 0, overlay = 0, shadowMap = 0, atlas = 0, shadowTarget = 0;
  GLsizei vertexCount = 0;
  glm::mat4 camera{}, sun{};

  void Pass(GLuint target, int width, int height, GLuint program, const glm::mat4& view) const {
    glBindFramebuffer(GL_FRAMEBUFFER, target);
    glViewport(0, 0, width, height);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glUseProgram(program);
    glUniformMatrix4fv(glGetUniformLocation(program, "m"), 1, GL_FALSE, &view[0][0]);
    glUniformMatrix4fv(glGetUniformLocation(program, "l"), 1, GL_FALSE, &sun[0][0]);
    glDrawArrays(GL_TRIANGLES, 0, vertexCount);
  }

  void DrawFrame() const {
    glEnable(GL_DEPTH_TEST);
    glDisable(GL_BLEND);
    Pass(shadowTarget, kShadowSide, kShadowSide, depthOnly, sun);
    glBindTexture(GL_TEXTURE_2D, shadowMap);
    Pass(0, kWidth, kHeight, lit, camera);
    glDisable(GL_DEPTH_TEST);
    glEnable(GL_BLEND);
    glUseProgram(overlay);
    glBindTexture(GL_TEXTURE_2D, atlas);
    glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
    SDL_GL_SwapWindow(window);
    glFinish();
  }
};

BareFrame::BareFrame() : _device(std::make_unique<Device>()) {
  const KeepCurrentContext kept;
  SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) throw std::runtime_error(std::string("no video: ") + SDL_GetError());
  SDL_GL_ResetAttributes();
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
  SDL_GL_SetAttribute(SDL_GL_MULTISAMPLEBUFFERS, 1);
  SDL_GL_SetAttribute(SDL_GL_MULTISAMPLESAMPLES, 4);
  Device& device = *_device;
  device.window = SDL_CreateWindow("", 0, 0, kWidth, kHeight, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
  device.context = device.window ? SDL_GL_CreateContext(device.window) : nullptr;
  SDL_GL_ResetAttributes();
  if (!device.context) {
    const std::string error = SDL_GetError();
    if (device.window) SDL_DestroyWindow(device.window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    throw std::runtime_error("no window: " + error);
  }
  SDL_GL_SetSwapInterval(0);

  const std::vector<glm::vec3> vertices = Scene();
  device.vertexCount = static_cast<GLsizei>(vertices.size() / 2);
  glGenBuffers(1, &device.buffer);
  glBindBuffer(GL_ARRAY_BUFFER, device.buffer);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(glm::vec3)), vertices.data(),
               GL_STATIC_DRAW);
  for (GLuint attribute : {0u, 1u}) {
    glEnableVertexAttribArray(attribute);
    glVertexAttribPointer(attribute, 3, GL_FLOAT, GL_FALSE, 2 * sizeof(glm::vec3),
                          reinterpret_cast<const void*>(attribute * sizeof(glm::vec3)));
  }

  const char* vertex =
      "layout(location=0) in vec3 p; layout(location=1) in vec3 n; uniform mat4 m, l; flat out float d; out vec3 s;"
      "void main(){gl_Position=m*vec4(p,1); s=(l*vec4(p,1)).xyz*.5+.5; d=max(dot(n,normalize(vec3(1,2,1))),0.);}";
  device.lit = Program(vertex,
                       "uniform highp sampler2DShadow t; flat in float d; in vec3 s; out vec4 o;"
                       "void main(){o=vec4(vec3(.4+.6*d*texture(t,s-vec3(0,0,.002))),1);}");
  device.depthOnly = Program(vertex, "void main(){}");
  device.overlay = Program(
      "out vec2 u; void main(){u=vec2(gl_VertexID&1,gl_VertexID>>1); gl_Position=vec4(u.x*2.-1.,u.y*.6-1.,0,1);}",
      "uniform sampler2D t; in vec2 u; out vec4 o; void main(){o=texture(t,u);}");

  glGenTextures(1, &device.atlas);
  glBindTexture(GL_TEXTURE_2D, device.atlas);
  glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGBA8, 512, 512);
  glGenTextures(1, &device.shadowMap);
  glBindTexture(GL_TEXTURE_2D, device.shadowMap);
  glTexStorage2D(GL_TEXTURE_2D, 1, GL_DEPTH_COMPONENT16, kShadowSide, kShadowSide);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glGenFramebuffers(1, &device.shadowTarget);
  glBindFramebuffer(GL_FRAMEBUFFER, device.shadowTarget);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, device.shadowMap, 0);
  glEnable(GL_CULL_FACE);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);

  device.camera = glm::perspective(.9f, static_cast<float>(kWidth) / kHeight, 1.f, 80.f) *
                  glm::lookAt(glm::vec3(0, 22, -14), glm::vec3(0), glm::vec3(0, 1, 0));
  device.sun = glm::ortho(-25.f, 25.f, -25.f, 25.f, 1.f, 60.f) *
               glm::lookAt(glm::vec3(10, 20, 10), glm::vec3(0), glm::vec3(0, 1, 0));
}

BareFrame::~BareFrame() {
  SDL_GL_DeleteContext(_device->context);
  SDL_DestroyWindow(_device->window);
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

BareFrame::Figures BareFrame::Measure(int frames) {
  if (frames < 1) throw std::invalid_argument("no frames to measure");
  const KeepCurrentContext kept;
  SDL_GL_MakeCurrent(_device->window, _device->context);
  for (int frame = 0; frame < kSettlingFrames; ++frame) _device->DrawFrame();
  std::vector<double> milliseconds;
  const double processBefore = ProcessMs();
  for (int frame = 0; frame < frames; ++frame) {
    const auto start = std::chrono::steady_clock::now();
    _device->DrawFrame();
    milliseconds.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
  }
  const double processMs = (ProcessMs() - processBefore) / frames;
  if (glGetError() != GL_NO_ERROR) throw std::runtime_error("the device reported an error");
  std::ranges::nth_element(milliseconds, milliseconds.begin() + frames / 2);
  return {milliseconds[frames / 2], processMs};
}
