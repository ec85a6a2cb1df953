/*
 * Provides the multisampled picture and the shadow map that scenes are drawn into, and resets them
 * cheaply. Where images can be copied, a reset copies a small strip of already cleared rows down
 * the target; elsewhere it is an ordinary clear. The multisampled target also shares one depth
 * clear among several pictures by giving each its own slice of the depth range. A shadow map may
 * start from a stored still copy, and its drawing is enclosed by Begin or BeginStill and End.
 */
#include "engine/render/gl/targets.h"

#include <GLES3/gl32.h>

#include <algorithm>
#include <cstdio>

namespace engine::gl {
namespace {

constexpr int kSamples = 4;     ///< What OpenGL ES 3.0 promises.
constexpr int kRim = 1;         ///< Texels round the shadow map that nothing is drawn into.
constexpr int kBlankRows = 64;  ///< Few enough to stay in the processor's cache while they are copied down.

/// Copying one image into another is in OpenGL ES from 3.2 on.
bool CanCopyImages() {
  // Asked once and kept, so the first call needs a current context. Version 3.2 gives 3 * 10 + 2 =
  // 32 and passes, 3.1 gives 31 and does not; an unreadable version counts as no.
  static const bool can = [] {
    const auto* version = reinterpret_cast<const char*>(glGetString(GL_VERSION));
    int major = 0, minor = 0;
    return version && std::sscanf(version, "OpenGL ES %d.%d", &major, &minor) == 2 && major * 10 + minor >= 32;
  }();
  return can;
}

void Allocate(GLuint buffer, int samples, GLenum format, int width, int height) {
  glBindRenderbuffer(GL_RENDERBUFFER, buffer);
  glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, width, height);
}

/// Clears whatever `buffers` of the bound framebuffer say, in every row and column.
void ClearWhole(GLbitfield buffers) {
  // glClear obeys both the scissor box and the depth mask, so the one is lifted for the moment and
  // the other opened, and it stays open.
  const bool scissored = glIsEnabled(GL_SCISSOR_TEST);
  glDisable(GL_SCISSOR_TEST);
  if (buffers & GL_DEPTH_BUFFER_BIT) glDepthMask(GL_TRUE);
  glClear(buffers);
  if (scissored) glEnable(GL_SCISSOR_TEST);
}

}  // namespace

std::unique_ptr<BlankRows> BlankRows::Make(int width, int samples, GLenum colorFormat, GLenum depthFormat) {
  if (!CanCopyImages()) return nullptr;
  return std::make_unique<BlankRows>(width, samples, colorFormat, depthFormat);
}

BlankRows::BlankRows(int width, int samples, GLenum colorFormat, GLenum depthFormat)
    : _width(width), _rows(kBlankRows) {
  // The caller's framebuffer is put back at the end, so a strip can be made or refilled in the
  // middle of a pass.
  GLint bound = 0;
  glGetIntegerv(GL_FRAMEBUFFER_BINDING, &bound);
  glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer);
  if (colorFormat) {
    Allocate(_color, samples, colorFormat, width, _rows);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, _color);
  }
  Allocate(_depth, samples, depthFormat, width, _rows);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, _depth);
  glClearDepthf(1);
  ClearWhole(GL_DEPTH_BUFFER_BIT);
  glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(bound));
}

void BlankRows::CopyColor(Color color, GLuint image, int x, int y, int width, int height) {
  const Color premultiplied = color.Premultiplied();
  // The strip is refilled only when the colour changes; repeated clears to the same colour cost
  // just the copies.
  if (_colorHeld != premultiplied) {
    GLint bound = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &bound);
    glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer);
    glClearColor(premultiplied.r, premultiplied.g, premultiplied.b, premultiplied.a);
    ClearWhole(GL_COLOR_BUFFER_BIT);
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(bound));
    _colorHeld = premultiplied;
  }
  CopyDown(_color, image, GL_RENDERBUFFER, x, y, width, height);
}

void BlankRows::CopyDepth(GLuint image, GLenum imageTarget, int height) const {
  CopyDown(_depth, image, imageTarget, 0, 0, _width, height);
}

void BlankRows::CopyDown(GLuint blank, GLuint image, GLenum imageTarget, int x, int y, int width, int height) const {
  // Repeats the strip until the height is covered, with a shorter last piece: 150 rows from y = 0
  // are copied as 64, 64 and 22. Sample counts and formats must match between strip and image, and
  // the scissor box has no effect on a copy.
  for (int top = y; top < y + height; top += _rows)
    glCopyImageSubData(blank, GL_RENDERBUFFER, 0, x, 0, 0, image, imageTarget, 0, x, top, 0, width,
                       std::min(_rows, y + height - top), 1);
}

MultisampleTarget::MultisampleTarget(int width, int height)
    : _width(width), _height(height), _blank(BlankRows::Make(width, kSamples, GL_RGBA8, GL_DEPTH_COMPONENT24)) {
  glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer);
  const auto attach = [&](GLuint buffer, GLenum format, GLenum attachment) {
    Allocate(buffer, kSamples, format, width, height);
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
  // Each picture of a round gets a slice of the depth range wholly nearer than the one before, so
  // older depths cannot hide it and no clear is needed. With four slices, for instance, the first
  // would take 0.75 to 1 and the second 0.5 to 0.75. When the round starts over, the farthest
  // slice is used again and the whole buffer is reset.
  const int slice = _pictures++ % kDepthSlices;
  const float farEdge = 1.0f - static_cast<float>(slice) / kDepthSlices;
  glDepthRangef(farEdge - 1.0f / kDepthSlices, farEdge);
  if (slice > 0) return;
  // A later picture of the round may draw rows that this one's scissor leaves out.
  if (_blank) {
    _blank->CopyDepth(_depth, GL_RENDERBUFFER, _height);
  } else {
    ClearWhole(GL_DEPTH_BUFFER_BIT);
  }
}

void MultisampleTarget::ClearColor(Color color) {
  if (!_blank) {
    const Color premultiplied = color.Premultiplied();
    glClearColor(premultiplied.r, premultiplied.g, premultiplied.b, premultiplied.a);
    glClear(GL_COLOR_BUFFER_BIT);
    return;
  }
  // A copy ignores the scissor box, so the box is cut to the target by hand: on a target 800 wide,
  // a box at x = 700 of width 200 leaves 700 to 800. One that lies wholly outside leaves an empty
  // area.
  int left = 0, bottom = 0, right = _width, top = _height;
  if (glIsEnabled(GL_SCISSOR_TEST)) {
    GLint box[4] = {};
    glGetIntegerv(GL_SCISSOR_BOX, box);
    left = std::clamp(box[0], 0, _width);
    bottom = std::clamp(box[1], 0, _height);
    right = std::clamp(box[0] + box[2], left, _width);
    top = std::clamp(box[1] + box[3], bottom, _height);
  }
  _blank->CopyColor(color, _color, left, bottom, right - left, top - bottom);
}

void MultisampleTarget::BindCorner(int width, int height) const {
  glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer);
  glViewport(0, 0, width, height);
}

void MultisampleTarget::ResolveCorner(GLuint destination, int width, int height) const {
  // Leaves this target bound for reading and the destination for drawing, so whoever draws next
  // has to bind what it needs.
  glBindFramebuffer(GL_READ_FRAMEBUFFER, _framebuffer);
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, destination);
  // Resolving samples cannot move or scale them, so the corner keeps its place in the destination.
  glBlitFramebuffer(0, 0, width, height, 0, 0, width, height, GL_COLOR_BUFFER_BIT, GL_NEAREST);
}

ShadowMap::ShadowMap(int size) : _size(size), _blank(BlankRows::Make(size, 0, 0, GL_DEPTH_COMPONENT16)) {
  // The map is bound to a unit of its own and unit 0 is made active again, so later texture calls
  // do not disturb it.
  glActiveTexture(GL_TEXTURE0 + kTextureUnit);
  glBindTexture(GL_TEXTURE_2D, _depth);
  glTexStorage2D(GL_TEXTURE_2D, 1, GL_DEPTH_COMPONENT16, size, size);
  // With comparison on, a lookup answers how much of the point is lit and not a depth, and linear
  // filtering blends four such answers.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  glActiveTexture(GL_TEXTURE0);
  glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, _depth, 0);
}

// The order counts: Bind opens the depth mask that a clear needs, and the rim is fenced off only
// after the whole map is reset, or it would keep old depths.
void ShadowMap::Begin(bool fromStill) const {
  Bind(_framebuffer);
  if (fromStill && _hasStill) {
    glCopyImageSubData(_still, GL_RENDERBUFFER, 0, 0, 0, 0, _depth, GL_TEXTURE_2D, 0, 0, 0, 0, _size, _size, 1);
  } else {
    MakeBlank(_depth, GL_TEXTURE_2D);
  }
  KeepRim();
}

void ShadowMap::BeginStill() {
  // Storage for the still copy is made at its first use, in the map's own format and size, as
  // copying it back requires.
  if (!_hasStill) {
    Allocate(_still, 0, GL_DEPTH_COMPONENT16, _size, _size);
    glBindFramebuffer(GL_FRAMEBUFFER, _stillFramebuffer);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, _still);
    _hasStill = true;
  }
  Bind(_stillFramebuffer);
  MakeBlank(_still, GL_RENDERBUFFER);
  KeepRim();
}

void ShadowMap::Bind(GLuint framebuffer) const {
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
  glViewport(0, 0, _size, _size);
  glDepthRangef(0, 1);  // The lit shader compares against the whole range.
  glDepthMask(GL_TRUE);
}

void ShadowMap::MakeBlank(GLuint depth, GLenum depthTarget) const {
  if (_blank) {
    _blank->CopyDepth(depth, depthTarget, _size);
  } else {
    // Clears the framebuffer that is bound, so Bind must have chosen the one that owns this depth
    // image.
    glClear(GL_DEPTH_BUFFER_BIT);
  }
}

void ShadowMap::KeepRim() const {
  // Leaves the outermost texels at the far depth. Lookups beyond the map are clamped to them and
  // so come out lit. A map of 1024 is drawn into from 1 to 1023.
  glScissor(kRim, kRim, _size - 2 * kRim, _size - 2 * kRim);
  glEnable(GL_SCISSOR_TEST);
}

// Must follow each Begin or BeginStill, or the box would go on cutting the passes after it.
void ShadowMap::End() const { glDisable(GL_SCISSOR_TEST); }

}  // namespace engine::gl
