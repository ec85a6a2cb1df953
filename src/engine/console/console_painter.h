#pragma once

#include <functional>
#include <string>

#include "engine/base/ref.h"
#include "engine/math/rect.h"

struct ImGuiContext;

namespace engine {

class Console;
class GraphicMesh;
class Texture;

/// Lays the console out with Dear ImGui, and hands the result over as an ordinary interface mesh.
class ConsolePainter {
 public:
  /// What the tester did since the last frame. Pixels, from the top left.
  struct Gestures {
    Vec2 pointer{-1};
    bool pressed = false;
    float scroll = 0;
  };

  /// `scale` is the size of everything, against a screen 540 pixels wide.
  explicit ConsolePainter(float scale);
  ConsolePainter(const ConsolePainter&) = delete;
  ~ConsolePainter();

  float Scale() const { return _scale; }

  /// Lays out one frame of `size` pixels. Gives what the tester asked for, if anything, to be run afterwards.
  std::function<void()> Update(Console& console, Vec2 size, const Gestures& gestures);

  /// The last frame, stretched over `rect`.
  void Fill(GraphicMesh& mesh, const Rect& rect) const;

 private:
  float _scale;
  ImGuiContext* _context;
  Ref<Texture> _font;
};

}  // namespace engine
