#include "engine/render/gl/targets.h"

namespace engine::gl {
namespace {

constexpr int kSamples = 4;  ///< What OpenGL ES 3.0 promises.
constexpr int kRim = 1;      ///< Texels round the shadow map that nothing is drawn into.

}  // namespace

MultisampleTarget::MultisampleTarget(int width, int height) : _width(width), _height(height) {
  glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer);
  const auto attach = [&](GLuint buffer, GLenum format, GLenum attachment) {
    glBindRenderbuffer(GL_RENDERBUFFER, buffer);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, kSamples, format, width, height);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer);
  };
  attach(_color, GL_RGBA8, GL_COLOR_ATTACHMENT0);
  attach(_depth, GL_DEPTH_COMPONENT24, GL_DEPTH_ATTACHMENT);
}

void MultisampleTarget::Bind() const {
  glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer);
  glViewport(0, 0, _width, _height);
}

void MultisampleTarget::BeginPicture() {
  Bind();
  const int slice = _pictures++ % kDepthSlices;
  const float farEdge = 1.0f - static_cast<float>(slice) / kDepthSlices;
  glDepthRangef(farEdge - 1.0f / kDepthSlices, farEdge);
  if (slice > 0) return;
  // A later picture of the round may draw rows that this one's scissor leaves out.
  const bool scissored = glIsEnabled(GL_SCISSOR_TEST);
  glDisable(GL_SCISSOR_TEST);
  glDepthMask(GL_TRUE);
  glClear(GL_DEPTH_BUFFER_BIT);
  if (scissored) glEnable(GL_SCISSOR_TEST);
}

void MultisampleTarget::BindCorner(int width, int height) const {
  glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer);
  glViewport(0, 0, width, height);
}

void MultisampleTarget::ResolveCorner(GLuint destination, int width, int height) const {
  glBindFramebuffer(GL_READ_FRAMEBUFFER, _framebuffer);
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, destination);
  // Resolving samples cannot move or scale them, so the corner keeps its place in the destination.
  glBlitFramebuffer(0, 0, width, height, 0, 0, width, height, GL_COLOR_BUFFER_BIT, GL_NEAREST);
}

ShadowMap::ShadowMap(int size) : _size(size) {
  glActiveTexture(GL_TEXTURE0 + kTextureUnit);
  glBindTexture(GL_TEXTURE_2D, _depth);
  glTexStorage2D(GL_TEXTURE_2D, 1, GL_DEPTH_COMPONENT16, size, size);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  glActiveTexture(GL_TEXTURE0);
  glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, _depth, 0);
}

void ShadowMap::Begin() const {
  glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer);
  glViewport(0, 0, _size, _size);
  glDepthRangef(0, 1);  // The lit shader compares against the whole range.
  glDepthMask(GL_TRUE);
  glClear(GL_DEPTH_BUFFER_BIT);
  glScissor(kRim, kRim, _size - 2 * kRim, _size - 2 * kRim);
  glEnable(GL_SCISSOR_TEST);
}

void ShadowMap::End() const { glDisable(GL_SCISSOR_TEST); }

}  // namespace engine::gl
