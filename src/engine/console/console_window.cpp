#include "engine/console/console_window.h"

#include "engine/console/console.h"
#include "engine/input/input.h"
#include "engine/scene/rect_transform.h"

namespace engine {
namespace {

constexpr float kDesignWidth = 540;
constexpr float kPixelsPerNotch = 60;

}  // namespace

void ConsoleWindow::OnPress(const PointerEvent& /*event*/) {
  _held = _tapped = true;
  _dragged = false;
}

void ConsoleWindow::OnRelease(const PointerEvent& /*event*/) { _held = false; }

void ConsoleWindow::OnDrag(const PointerEvent& event) {
  _dragged = true;
  _scroll += event.delta.y;
}

void ConsoleWindow::OnUpdate() {
  Console& console = Global<Console>();
  const Rect bounds = ScreenBounds(GetRect());
  const bool shown = console.IsOpen() && !bounds.IsEmpty();
  SetHitTarget(shown);
  if (_painter || shown) MarkDirty();
  if (!shown) return _painter.reset();

  // In quarter steps, so that resizing the window does not build the font again and again.
  const float scale = std::max(1.0f, std::round(4 * bounds.width / kDesignWidth) / 4);
  if (!_painter || _painter->Scale() != scale) _painter = std::make_unique<ConsolePainter>(scale);

  ConsolePainter::Gestures gestures;
  // A drag takes the pointer away, so that the row on which it began is not pressed.
  const Vec2 pointer = Input::PointerPosition();
  if (!_dragged) gestures.pointer = {pointer.x - bounds.x, bounds.Max().y - pointer.y};
  gestures.pressed = std::exchange(_tapped, false) || _held;
  gestures.scroll = std::exchange(_scroll, 0) - Input::ScrollDelta() * kPixelsPerNotch * scale;
  if (const auto action = _painter->Update(console, bounds.Size(), gestures)) action();
}

void ConsoleWindow::BuildMesh(GraphicMesh& mesh, const MeshContext& context) {
  if (_painter) _painter->Fill(mesh, context.rect);
}

}  // namespace engine
