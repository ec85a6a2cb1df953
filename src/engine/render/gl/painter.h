#pragma once

#include <array>
#include <memory>
#include <unordered_map>

#include "engine/render/frame/render_queue.h"
#include "engine/render/gl/program.h"
#include "engine/render/gl/texture_cache.h"
#include "engine/render/gl/vertex_stream.h"
#include "engine/render/graphics.h"
#include "engine/render/sun.h"

namespace engine {
class Projector;
}

namespace engine::gl {

/// What the lit shaders need to know of a pass.
struct LitPass {
  Lighting lighting;
  std::optional<View> shadowView;  ///< Of the map that is bound; absent for no shadows.
  int shadowMapSize = 1;
};

/// Makes every draw call, into whatever framebuffer is bound: it turns materials into programs and state.
class Painter {
 public:
  explicit Painter(TextureCache& textures);

  /// A shader that does not compile is logged once, and drawn as a plain one.
  bool Accepts(const Shader& shader) { return ProgramOf(&shader); }

  void DrawDepth(const RenderQueue& queue, const View& view);
  /// Sends the queue's geometry for `DrawDepth` to draw runs of.
  void SendDepth(const RenderQueue& queue);
  void DrawDepth(std::span<const RenderQueue::Batch> runs, const View& view);
  /// The projectors cover the queue's solids, before the blended things are drawn.
  void DrawScene(const RenderQueue& queue, const View& view, const LitPass& pass, const Shader* replacement,
                 std::span<Projector* const> projectors);
  void DrawInWorld(const DrawList& list, const View& view);
  void DrawOverlay(const DrawList& list, Vec2 screenSize);
  /// Replaces every pixel of the viewport.
  void Fill(Texture& source, const Material* material);

  /// Goes through the motions of a draw call in that state, and changes no pixel.
  void Rehearse(const DrawState& state, const View& view);
  /// The same for the shadow map's pass, into the depth buffer that is bound.
  void RehearseDepth(const View& view);
  /// Whether a projector that `DrawScene` met waits for the lit programs that take it in. They are made and rehearsed
  /// one frame at a time, so that none waits for a compiler; until then the projector has a pass of its own.
  bool HasFoldToPrepare() const { return !_foldsToPrepare.empty(); }
  /// Has the lit programs that would take in a projector of that material prepared in a coming frame, unless they are.
  void PlanFold(const Material& projection);
  void PrepareFold(const View& view);

  DrawStatistics statistics;

 private:
  Program* ProgramOf(const Shader* shader);
  Program& UnlitProgram(const Shader* shader, const Texture* texture);
  void Use(Program& program, const Mat4& worldToClip, const Material& material, Texture* texture);
  void DrawBatch(const RenderQueue::Batch& batch, const View& view, const Shader* replacement);
  /// Readies the projector's program and state for drawing solids over again.
  void UseProjection(const Projector& projector, const View& view);

  /// A lone projector is laid on by the lit solids' own programs, which saves drawing them twice. For each shader of a
  /// projector, there is one for each of its blends, with and without its texture, over solids with and without theirs.
  struct Folds {
    static constexpr int kCount = 12;
    static int SlotOf(const Material& projection, bool textured);
    std::array<std::unique_ptr<Program>, kCount> programs;  ///< Null for one that failed.
    std::array<bool, kCount> tried{};
  };
  /// Null until it is prepared, and when it does not compile.
  Program* FoldedProgram(const Material& projection, bool textured);
  bool IsFoldReady(const Material& projection);
  static bool CanFold(const RenderQueue::Batch& batch);
  void DrawFolded(const RenderQueue::Batch& batch, const View& view, const Projector& projector);
  void UseProjection(Program& program, const Material& projection, const Mat4& worldToUv);
  /// Covers `solids` again with the projector, but those that it leaves as they are and, when it is `folded` into the
  /// lit programs, those that took it in.
  void ProjectOver(const Projector& projector, const View& view, std::span<const RenderQueue::Batch> solids,
                   bool folded);
  void DrawBatches(const DrawList& list, const Mat4& worldToClip, bool clipped);
  void Draw(uint32_t firstIndex, uint32_t indexCount);

  TextureCache& _textures;
  VertexStream _stream;
  Program _depth, _colored, _textured, _lit, _litTextured;
  std::unordered_map<Ref<const Shader>, std::unique_ptr<Program>> _programs;  ///< Null for one that failed.
  std::unordered_map<Ref<const Shader>, Folds> _folded;
  std::vector<Ref<const Material>> _foldsToPrepare;
  Ref<Texture> _rehearsalTiles;
  Geometry _screenQuad;
};

}  // namespace engine::gl
