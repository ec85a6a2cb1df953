/*
 * Runs step sequences side by side: a greeting with a pause, a count over several frames, and a
 * fade. The fade is a chain in which each pass lowers the opacity, waits a frame and starts the
 * next pass.
 */
#include "demos/progression/sequence_test.h"

#include <fmt/format.h>

#include "engine/base/log.h"
#include "engine/math/color.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/scene_object.h"
#include "framework/core/runtime/sequence.h"

using Corvana::Services::DevTools::Sequence;

namespace {

constexpr float kPauseSeconds = 5;
constexpr int kCountedFrames = 10;
constexpr float kFadeStep = 0.1f;

const char* RunningFlag(const Sequence& sequence) { return sequence.IsRunning() ? "True" : "False"; }

// Logs 0 to 9, giving up control after each number so that the count spreads over ten frames.
engine::Routine CountFrames() {
  for (int i = 0; i < kCountedFrames; ++i) {
    engine::Log::Info(fmt::format("i →{}", i));
    co_await engine::NextFrame{};
  }
}

}  // namespace

void SequenceTest::Describe(engine::TypeBuilder<SequenceTest>& type) {
  type.Field("f", &SequenceTest::f).Operation("Fade", &SequenceTest::Fade);
}

void SequenceTest::OnStart() {
  // Fetched before `Fade` is called below, because its first step draws through this renderer.
  _myrenderer = GetComponent<engine::SpriteRenderer>();
  const auto greeting = Sequence::Create();
  // A sequence outlives its own steps, so they may point at it.
  greeting->AddAction([own = greeting.get()] { engine::Log::Info(fmt::format("first action {}", RunningFlag(*own))); });
  greeting->AddDelay(kPauseSeconds);
  greeting->AddAction([] { engine::Log::Info("second action"); });
  // Logged before `Run`, to compare with the flag that the first action reads while the sequence
  // is under way.
  engine::Log::Info(RunningFlag(*greeting));
  greeting->Run();
  Fade();

  const auto counting = Sequence::Create();
  counting->AddAction(CountFrames());
  counting->Run();
}

// Starting from 1 with steps of 0.1, ten passes lower the opacity and the eleventh stops the
// chain. Calling this during a fade starts a second chain on the same `f`, which then falls
// faster.
void SequenceTest::Fade() {
  const auto pass = Sequence::Create();
  pass->AddAction([self = engine::Ref(this), own = pass.get()] {
    // Covers the object being gone by the time the step runs, as well as a finished fade. Stopping
    // here keeps the later step from starting another pass.
    if (!self || self->f <= 0) return own->StopNow();
    self->f -= kFadeStep;
    const engine::Color color = self->_myrenderer->GetColor().WithAlpha(self->f);
    engine::Log::Info(fmt::format("RGBA({:.3f}, {:.3f}, {:.3f}, {:.3f})", color.r, color.g, color.b, color.a));
    self->_myrenderer->SetColor(color);
  });
  // Puts a frame between passes, so that the fade can be seen as it goes.
  pass->AddFrameDelay(1);
  pass->AddAction([self = engine::Ref(this)] {
    if (self) self->Fade();
  });
  pass->Run();
}
