// The least that a game-sized frame costs on this machine, drawn with nothing of ours between it and the device:
// 540×960, 19,200 triangles in one draw call, a 1024² shadow map, 4× MSAA and one blended interface quad. Prints the
// median milliseconds of 200 frames, each finished. Every time target in docs/performance.md is stated for a machine
// on which this prints 6.5; run it just before and just after a benchmark and compare their ratio with the target's.
// It draws off screen, as the benchmarks do, unless SDL_VIDEODRIVER names another driver.
//   build/release/bin/ostrel-yardstick
#include <GLES3/gl3.h>
#include <SDL.h>
#include <glm/glm.hpp>
#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <utility>
#include <vector>

namespace {

constexpr int kWidth = 540, kHeight = 960, kShadowSide = 1024, kFrames = 200;

GLuint Program(const char* vertex, const char* fragment) {
  const GLuint program = glCreateProgram();
  for (const auto& [kind, source] : {std::pair{GL_VERTEX_SHADER, vertex}, {GL_FRAGMENT_SHADER, fragment}}) {
    const char* parts[] = {"#version 300 es\nprecision highp float;", source};
    const GLuint shader = glCreateShader(kind);
    glShaderSource(shader, 2, parts, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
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

/// 1,599 small boxes scattered on a ground box: 1,600 boxes, 19,200 triangles. The default seed of `rand` places them
/// the same way in every run.
std::vector<glm::vec3> Scene() {
  std::vector<glm::vec3> vertices;
  for (int i = 0; i < 1599; ++i) {
    const glm::vec3 centre(std::rand() % 200 / 10.f - 10, std::rand() % 10 / 10.f, std::rand() % 400 / 10.f - 20);
    AddBox(vertices, centre, glm::vec3(.1f + std::rand() % 30 / 100.f));
  }
  AddBox(vertices, {0, -.5f, 0}, {30, .5f, 40});
  return vertices;
}

}  // namespace

int main(int, char**) {
  SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
  SDL_Init(SDL_INIT_VIDEO);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
  SDL_GL_SetAttribute(SDL_GL_MULTISAMPLEBUFFERS, 1);
  SDL_GL_SetAttribute(SDL_GL_MULTISAMPLESAMPLES, 4);
  SDL_Window* window = SDL_CreateWindow("", 0, 0, kWidth, kHeight, SDL_WINDOW_OPENGL);
  if (!window || !SDL_GL_CreateContext(window)) {
    std::fprintf(stderr, "no window: %s\n", SDL_GetError());
    return 1;
  }

  const std::vector<glm::vec3> vertices = Scene();
  const auto vertexCount = static_cast<GLsizei>(vertices.size() / 2);
  GLuint buffer = 0;
  glGenBuffers(1, &buffer);
  glBindBuffer(GL_ARRAY_BUFFER, buffer);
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
  const GLuint lit = Program(vertex,
                             "uniform highp sampler2DShadow t; flat in float d; in vec3 s; out vec4 o;"
                             "void main(){o=vec4(vec3(.4+.6*d*texture(t,s-vec3(0,0,.002))),1);}");
  const GLuint depthOnly = Program(vertex, "void main(){}");
  const GLuint overlay = Program(
      "out vec2 u; void main(){u=vec2(gl_VertexID&1,gl_VertexID>>1); gl_Position=vec4(u.x*2.-1.,u.y*.6-1.,0,1);}",
      "uniform sampler2D t; in vec2 u; out vec4 o; void main(){o=texture(t,u);}");

  GLuint shadowMap = 0, atlas = 0, shadowTarget = 0;
  glGenTextures(1, &atlas);
  glBindTexture(GL_TEXTURE_2D, atlas);
  glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGBA8, 512, 512);
  glGenTextures(1, &shadowMap);
  glBindTexture(GL_TEXTURE_2D, shadowMap);
  glTexStorage2D(GL_TEXTURE_2D, 1, GL_DEPTH_COMPONENT16, kShadowSide, kShadowSide);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glGenFramebuffers(1, &shadowTarget);
  glBindFramebuffer(GL_FRAMEBUFFER, shadowTarget);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, shadowMap, 0);
  glEnable(GL_CULL_FACE);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);

  const glm::mat4 camera = glm::perspective(.9f, static_cast<float>(kWidth) / kHeight, 1.f, 80.f) *
                           glm::lookAt(glm::vec3(0, 22, -14), glm::vec3(0), glm::vec3(0, 1, 0));
  const glm::mat4 sun = glm::ortho(-25.f, 25.f, -25.f, 25.f, 1.f, 60.f) *
                        glm::lookAt(glm::vec3(10, 20, 10), glm::vec3(0), glm::vec3(0, 1, 0));
  const auto pass = [&](GLuint target, int width, int height, GLuint program, const glm::mat4& view) {
    glBindFramebuffer(GL_FRAMEBUFFER, target);
    glViewport(0, 0, width, height);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glUseProgram(program);
    glUniformMatrix4fv(glGetUniformLocation(program, "m"), 1, GL_FALSE, &view[0][0]);
    glUniformMatrix4fv(glGetUniformLocation(program, "l"), 1, GL_FALSE, &sun[0][0]);
    glDrawArrays(GL_TRIANGLES, 0, vertexCount);
  };

  std::vector<double> milliseconds;
  for (int frame = 0; frame < kFrames; ++frame) {
    const auto start = std::chrono::steady_clock::now();
    glEnable(GL_DEPTH_TEST);
    glDisable(GL_BLEND);
    pass(shadowTarget, kShadowSide, kShadowSide, depthOnly, sun);
    glBindTexture(GL_TEXTURE_2D, shadowMap);
    pass(0, kWidth, kHeight, lit, camera);
    glDisable(GL_DEPTH_TEST);
    glEnable(GL_BLEND);
    glUseProgram(overlay);
    glBindTexture(GL_TEXTURE_2D, atlas);
    glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
    SDL_GL_SwapWindow(window);
    glFinish();
    milliseconds.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
  }
  if (glGetError() != GL_NO_ERROR) {
    std::fprintf(stderr, "the device reported an error\n");
    return 1;
  }
  std::ranges::sort(milliseconds);
  std::printf("%.2f\n", milliseconds[milliseconds.size() / 2]);
  return 0;
}
