/*
 * Turns queued geometry, materials and projectors into GL draw calls. A pass first uploads its
 * geometry to the one shared stream, then sets state, then a program with its uniforms and
 * textures, and last draws index ranges, which refer to the latest upload. Shaders are compiled
 * when first met and the result is kept, failures included. A lone projector begins as an extra
 * pass over the solids; once PrepareFold has built lit programs that contain its shader, DrawScene
 * lays it on while it draws the solids themselves.
 */
#include "engine/render/gl/painter.h"

#include <fmt/format.h>
#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>

#include "engine/render/gl/shader_sources.h"
#include "engine/render/gl/targets.h"
#include "engine/render/projector.h"

namespace engine::gl {
namespace {

constexpr float kShadowOffset =
    1.5f;  ///< Texels by which a surface is lifted along its normal, clear of its own shadow.
constexpr float kShadowSlopeBias = 1.5f, kShadowConstantBias = 4;
constexpr int kFirstProjectorUnit = 4;  ///< A lone projector's textures go here on, clear of the solid's own.

void SetEnabled(GLenum capability, bool enabled) { enabled ? glEnable(capability) : glDisable(capability); }

enum class Depth { Ignore, Test, TestAndWrite };

void SetState(Blend blend, Depth depth, bool twoSided) {
  SetEnabled(GL_BLEND, blend != Blend::Opaque);
  // Colours arrive with their alpha multiplied in, so the source factor is one: white at half
  // alpha arrives as 0.5 and is added to half of what lies below.
  if (blend == Blend::Alpha) glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  // Adds to the colour but keeps the target's alpha, so a glow does not make a transparent render
  // texture opaque.
  if (blend == Blend::Additive) glBlendFuncSeparate(GL_ONE, GL_ONE, GL_ZERO, GL_ONE);
  SetEnabled(GL_DEPTH_TEST, depth != Depth::Ignore);
  glDepthMask(depth == Depth::TestAndWrite);
  SetEnabled(GL_CULL_FACE, !twoSided);
}

// Uniforms stay with their program, so one call before a pass serves all the batches that the
// program draws in it.
void SetLight(Program& program, const LitPass& pass) {
  program.Use();
  program.Set("toSun", -pass.lighting.direction);
  program.Set("sunColor", Vec3(pass.lighting.color.ToVec4()));
  program.Set("skyColor", Vec3(pass.lighting.ambient.ToVec4()));
  program.Set("groundColor", Vec3(pass.lighting.groundAmbient.ToVec4()));
  program.Set("shadowMap", ShadowMap::kTextureUnit);
  // Without shadows every point maps to a corner of the map, and what lies outside it is in the sun.
  const Mat4 clipToMap = glm::scale(glm::translate(Mat4(1), Vec3(0.5f)), Vec3(0.5f));
  // Clip coordinates run from -1 to 1 and the map's from 0 to 1, so halving and then adding 0.5
  // takes -1 to 0 and 1 to 1, depth included.
  program.Set("worldToShadow", pass.shadowView ? clipToMap * pass.shadowView->WorldToClip() : Mat4(0));
  program.Set("shadowOffset", pass.shadowView ? kShadowOffset * pass.shadowView->PixelSize() : 0.0f);
}

}  // namespace

Painter::Painter(TextureCache& textures)
    : _textures(textures),
      _depth(sources::kPlainVertex, sources::kDepthFragment),
      _colored(sources::kPlainVertex, sources::kColorFragment),
      _textured(sources::kPlainVertex, sources::kTextureFragment),
      _lit(sources::kLitVertex, sources::kLitFragment),
      _litTextured(sources::kLitVertex, sources::kLitFragment, "#define TEXTURED") {
  _screenQuad.AddQuad({}, kRight, kUp, {});
  glFrontFace(GL_CW);
  // Equal depths must pass, because a projector's own pass draws solids again at the depth they
  // already wrote; the invariant gl_Position in the shaders keeps the two results identical.
  glDepthFunc(GL_LEQUAL);
  glDisable(GL_DITHER);
  glPolygonOffset(kShadowSlopeBias, kShadowConstantBias);
}

// The map entry is made before compiling, so a failure leaves a null behind, and later calls
// return that without compiling or logging again. Callers take null to mean that a built-in
// program must do.
Program* Painter::ProgramOf(const Shader* shader) {
  if (!shader) return nullptr;
  const auto [entry, isNew] = _programs.try_emplace(shader);
  try {
    if (isNew) entry->second = std::make_unique<Program>(sources::kPlainVertex, shader->source);
  } catch (const Error& error) {
    Log::Error(fmt::format("Shader '{}' does not compile: {}", shader->Path(), error.what()));
  }
  return entry->second.get();
}

Program& Painter::UnlitProgram(const Shader* shader, const Texture* texture) {
  Program* own = ProgramOf(shader);
  return own ? *own : texture ? _textured : _colored;
}

void Painter::Use(Program& program, const Mat4& worldToClip, const Material& material, Texture* texture) {
  program.Use();
  program.Set("worldToClip", worldToClip);
  // The plain programs serve both ordinary draws and projector passes, so a matrix that a
  // projector left behind has to be cleared.
  program.Set("worldToUv", Mat4(0));
  program.Set("tiling", material.tiling);
  program.Set(Material::kColor, material.color.ToVec4());
  for (const auto& [name, value] : material.floats) program.Set(name, value);
  for (const auto& [name, value] : material.vectors) program.Set(name, value);
  for (const auto& [name, value] : material.colors) program.Set(name, value.ToVec4());
  _textures.Bind(texture);
  int unit = 0;
  for (const auto& [name, value] : material.textures) {
    // Units count up from 1 and stop short of the shadow map's, which must stay bound through the
    // pass; textures beyond that are left out.
    if (++unit == ShadowMap::kTextureUnit) break;
    _textures.Bind(value.Get(), unit);
    program.Set(name, unit);
  }
}

void Painter::Draw(uint32_t firstIndex, uint32_t indexCount) {
  if (indexCount == 0) return;
  _stream.Draw(firstIndex, indexCount);
  ++statistics.drawCalls;
  statistics.triangles += static_cast<int>(indexCount / 3);
}

void Painter::DrawDepth(const RenderQueue& queue, const View& view) {
  SendDepth(queue);
  DrawDepth(queue.Batches(), view);
}

// Kept apart from drawing so that one upload can serve several runs of batches.
void Painter::SendDepth(const RenderQueue& queue) { _stream.Upload(queue.GetGeometry()); }

void Painter::DrawDepth(std::span<const RenderQueue::Batch> batches, const View& view) {
  SetState(Blend::Opaque, Depth::TestAndWrite, false);
  Use(_depth, view.WorldToClip(), Material::DefaultLit(), nullptr);
  // Pushes the stored depths back, so that a lit face does not shade itself. It is switched off
  // afterwards because the colour passes must not be shifted.
  glEnable(GL_POLYGON_OFFSET_FILL);
  for (const RenderQueue::Batch& batch : batches) Draw(batch.firstIndex, batch.indexCount);
  glDisable(GL_POLYGON_OFFSET_FILL);
}

// The order matters: solids fill the depth buffer, projectors are laid on them, and blended
// batches go over both. The queue must hold its solids before its blended batches, since the first
// loop stops at the first blended one.
void Painter::DrawScene(const RenderQueue& queue, const View& view, const LitPass& pass, const Shader* replacement,
                        std::span<Projector* const> projectors) {
  _stream.Upload(queue.GetGeometry());
  SetLight(_lit, pass);
  SetLight(_litTextured, pass);
  // With one projector, asking whether its fold is ready also queues the missing programs, and
  // this frame falls back to the separate pass. With several, nothing is folded or planned.
  const Projector* folded =
      projectors.size() == 1 && IsFoldReady(*projectors.front()->material) ? projectors.front() : nullptr;
  if (folded) {
    SetLight(*FoldedProgram(*folded->material, false), pass);
    SetLight(*FoldedProgram(*folded->material, true), pass);
  }
  auto batch = queue.Batches().begin();
  for (; batch != queue.Batches().end() && !batch->state.IsBlended(); ++batch) {
    if (folded && CanFold(*batch) && !batch->unprojected) {
      DrawFolded(*batch, view, *folded);
    } else {
      DrawBatch(*batch, view, replacement);
    }
  }
  const std::span<const RenderQueue::Batch> solids{queue.Batches().begin(), batch};
  if (folded) {
    // Solids that CanFold refused still need the separate pass; the others are skipped there.
    ProjectOver(*folded, view, solids, true);
  } else {
    for (const Projector* projector : projectors) ProjectOver(*projector, view, solids, false);
  }
  for (; batch != queue.Batches().end(); ++batch) DrawBatch(*batch, view, replacement);
}

void Painter::DrawBatch(const RenderQueue::Batch& batch, const View& view, const Shader* replacement) {
  const auto& [material, texture, twoSided, fading] = batch.state;
  const Shader* shader = replacement ? replacement : material->shader.Get();
  // A shader or the unlit flag leads away from the lit programs, so a material whose shader failed
  // to compile is drawn unlit.
  Program& program = shader || material->unlit ? UnlitProgram(shader, texture) : texture ? _litTextured : _lit;
  // An opaque material that fades is blended but still writes depth, so its far parts stay hidden
  // when they are drawn after near ones.
  SetState(fading ? Blend::Alpha : material->blend,
           material->blend == Blend::Opaque ? Depth::TestAndWrite : Depth::Test, twoSided);
  Use(program, view.WorldToClip(), *material, texture);
  Draw(batch.firstIndex, batch.indexCount);
}

void Painter::UseProjection(const Projector& projector, const View& view) {
  const Material& material = *projector.material;
  Program& program = UnlitProgram(material.shader.Get(), material.texture.Get());
  SetState(material.blend, Depth::Test, false);
  Use(program, view.WorldToClip(), material, material.texture.Get());
  // Must follow Use, which set both the other way: with no tiling the vertex's own uv drops out,
  // and the world position alone decides.
  program.Set("tiling", Vec2(0));
  program.Set("worldToUv", projector.WorldToUv());
}

// Packs three choices into one index. A blend of value 2 with a projector texture, over untextured
// solids, gives (2 * 2 + 1) * 2 + 0 = 10.
int Painter::Folds::SlotOf(const Material& projection, bool textured) {
  return (static_cast<int>(projection.blend) * 2 + (projection.texture ? 1 : 0)) * 2 + (textured ? 1 : 0);
}

Program* Painter::FoldedProgram(const Material& projection, bool textured) {
  const auto found = _folded.find(projection.shader.Get());
  return found == _folded.end() ? nullptr : found->second.programs[Folds::SlotOf(projection, textured)].get();
}

bool Painter::IsFoldReady(const Material& projection) {
  if (FoldedProgram(projection, false) && FoldedProgram(projection, true)) return true;
  PlanFold(projection);
  return false;
}

void Painter::PlanFold(const Material& projection) {
  const auto found = _folded.find(projection.shader.Get());
  // One slot speaks for both, since PrepareFold marks the textured and the untextured one in the
  // same call, whether or not they compile.
  const bool tried = found != _folded.end() && found->second.tried[Folds::SlotOf(projection, false)];
  const auto waiting = [&](const Ref<const Material>& other) { return other.Get() == &projection; };
  // The newest is prepared first, so a projector that waits goes before those planned ahead.
  if (!tried && std::ranges::none_of(_foldsToPrepare, waiting)) _foldsToPrepare.emplace_back(&projection);
}

// A folded program is the built-in lit one with a projector added, and DrawFolded culls back faces
// and ignores fading, so a batch that needs anything else is refused.
bool Painter::CanFold(const RenderQueue::Batch& batch) {
  const DrawState& state = batch.state;
  return !state.twoSided && !state.fading && !state.material->shader && !state.material->unlit;
}

// The queue must not be empty. Builds both programs for its newest material and draws once with
// each, so that work a driver puts off until the first draw is done here and not amid a scene.
void Painter::PrepareFold(const View& view) {
  const Ref<const Material> projection = _foldsToPrepare.back();
  _foldsToPrepare.pop_back();
  if (!projection) return;
  if (!_rehearsalTiles) {
    // Sampled as floors and walls are, which is part of what the software renderer compiles for.
    _rehearsalTiles = Texture::Create(4, 4);
    _rehearsalTiles->SetRepeats(true);
    _rehearsalTiles->SetMipmaps(true);
  }
  const Shader* shader = projection->shader.Get();
  const char* body = shader                ? shader->source.c_str()
                     : projection->texture ? sources::kTextureFragment
                                           : sources::kColorFragment;
  const int blend = projection->blend == Blend::Alpha ? 1 : projection->blend == Blend::Additive ? 2 : 3;
  // One vertex used three times makes a triangle without area, which goes through a whole draw
  // call and covers no pixel.
  const Geometry nothing{{Vertex{}}, {0, 0, 0}};
  _stream.Upload(nothing);
  Folds& folds = _folded[projection->shader.Get()];
  for (const bool textured : {false, true}) {
    const int slot = Folds::SlotOf(*projection, textured);
    folds.tried[slot] = true;
    std::unique_ptr<Program>& program = folds.programs[slot];
    try {
      // The prologue renames main and the shader's inputs, so the body becomes the function
      // Projected; the epilogue lifts the renaming before the lit shader, whose own main calls
      // that function.
      const std::string fragment = fmt::format("{}{}{}{}", sources::kProjectedPrologue, body,
                                               sources::kProjectedEpilogue, sources::kLitFragment);
      program =
          std::make_unique<Program>(sources::kLitVertex, fragment,
                                    fmt::format("#define PROJECTED {}\n{}", blend, textured ? "#define TEXTURED" : ""));
    } catch (const Error&) {
      continue;  // The projector keeps its own pass, whose program reports what is wrong.
    }
    SetLight(*program, {});
    SetState(Blend::Opaque, Depth::TestAndWrite, false);
    Use(*program, view.WorldToClip(), Material::DefaultLit(), textured ? _rehearsalTiles.Get() : nullptr);
    UseProjection(*program, *projection, Mat4(0));
    Draw(0, 3);
  }
}

void Painter::DrawFolded(const RenderQueue::Batch& batch, const View& view, const Projector& projector) {
  const auto& [material, texture, twoSided, fading] = batch.state;
  Program& program = *FoldedProgram(*projector.material, texture != nullptr);
  SetState(material->blend, Depth::TestAndWrite, false);
  Use(program, view.WorldToClip(), *material, texture);
  // Comes after Use, which zeroes worldToUv and would undo it.
  UseProjection(program, *projector.material, projector.WorldToUv());
  Draw(batch.firstIndex, batch.indexCount);
}

void Painter::UseProjection(Program& program, const Material& projection, const Mat4& worldToUv) {
  program.Set("worldToUv", worldToUv);
  program.Set("_ProjectorColor", projection.color.ToVec4());
  for (const auto& [name, value] : projection.floats) program.Set(name, value);
  for (const auto& [name, value] : projection.vectors) program.Set(name, value);
  for (const auto& [name, value] : projection.colors) program.Set(name, value.ToVec4());
  int unit = kFirstProjectorUnit;
  _textures.Bind(projection.texture.Get(), unit);
  program.Set("_ProjectorTex", unit);
  for (const auto& [name, value] : projection.textures) {
    if (++unit == ShadowMap::kTextureUnit) break;
    _textures.Bind(value.Get(), unit);
    program.Set(name, unit);
  }
}

// Joins neighbouring batches into one draw, as they share program and state: index ranges 0 to 30
// and 30 to 90 become one call of 90. A spared batch or a gap between ranges ends the run.
void Painter::ProjectOver(const Projector& projector, const View& view, std::span<const RenderQueue::Batch> solids,
                          bool folded) {
  bool ready = false;
  uint32_t first = 0, count = 0;
  const auto flush = [&] {
    if (count == 0) return;
    // The program is readied at the first run, and not at all when every solid is spared.
    if (!std::exchange(ready, true)) UseProjection(projector, view);
    Draw(first, count);
    count = 0;
  };
  for (const RenderQueue::Batch& batch : solids) {
    const bool spared = batch.unprojected || (folded && CanFold(batch));
    if (spared || (count > 0 && first + count != batch.firstIndex)) flush();
    if (spared) continue;
    if (count == 0) first = batch.firstIndex;
    count += batch.indexCount;
  }
  flush();
}

void Painter::DrawInWorld(const DrawList& list, const View& view) {
  SetState(Blend::Alpha, Depth::Test, true);
  DrawBatches(list, view.WorldToClip(), false);
}

void Painter::DrawOverlay(const DrawList& list, Vec2 screenSize) {
  SetState(Blend::Alpha, Depth::Ignore, true);
  // Maps pixels to clip space from the bottom left: on a screen 800 wide, x = 400 becomes 400 * 2
  // / 800 - 1 = 0. The zero flattens z, so nothing is cut off for its depth.
  DrawBatches(list, glm::scale(glm::translate(Mat4(1), {-1, -1, 0}), {2.0f / screenSize, 0}), true);
}

void Painter::DrawBatches(const DrawList& list, const Mat4& worldToClip, bool clipped) {
  if (list.Batches().empty()) return;
  _stream.Upload(list);
  for (const DrawList::Batch& batch : list.Batches()) {
    Use(_textured, worldToClip, Material::DefaultTransparent(), batch.texture.Get());
    // Only the overlay's own clips: a camera's scissor stays on over the world's lists.
    const bool scissored = clipped && batch.clip;
    if (scissored) {
      // Rounds the edges and not the size, so clips that share an edge still meet: 10.4 to 20.6
      // becomes 10 to 21.
      const glm::ivec2 low(glm::round(batch.clip->Min())), high(glm::round(batch.clip->Max()));
      // GL rejects a negative size and would keep the previous box, so an inverted clip becomes an
      // empty one.
      glScissor(low.x, low.y, std::max(high.x - low.x, 0), std::max(high.y - low.y, 0));
      glEnable(GL_SCISSOR_TEST);
    }
    Draw(batch.firstIndex, batch.indexCount);
    if (scissored) glDisable(GL_SCISSOR_TEST);
  }
}

// Goes through DrawBatch itself, so program, state and textures are chosen just as for a real
// batch.
void Painter::Rehearse(const DrawState& state, const View& view) {
  const Geometry nothing{{Vertex{}}, {0, 0, 0}};
  _stream.Upload(nothing);
  SetLight(_lit, {});
  SetLight(_litTextured, {});
  DrawBatch({state, 0, 3}, view, nullptr);
}

void Painter::RehearseDepth(const View& view) {
  const Geometry nothing{{Vertex{}}, {0, 0, 0}};
  _stream.Upload(nothing);
  const RenderQueue::Batch batch{.indexCount = 3};
  DrawDepth({&batch, 1}, view);
}

void Painter::Fill(Texture& source, const Material* material) {
  const Material& used = material ? *material : Material::DefaultLit();
  _stream.Upload(_screenQuad);
  SetState(Blend::Opaque, Depth::Ignore, true);
  // The identity matrix takes the quad's corners as clip coordinates. Lighting plays no part:
  // without a shader of its own, even a lit material gets the plain texture program.
  Use(UnlitProgram(used.shader.Get(), &source), Mat4(1), used, &source);
  Draw(0, static_cast<uint32_t>(_screenQuad.indices.size()));
}

}  // namespace engine::gl
