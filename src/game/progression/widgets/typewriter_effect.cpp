#include "game/progression/widgets/typewriter_effect.h"

#include <algorithm>
#include <cmath>
#include <string_view>

#include "engine/base/text.h"
#include "engine/runtime/time.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/label.h"
#include "game/progression/widgets/visibility.h"

namespace {

/// A frame that only just fills its characters' time, as sums of frame times often fall short, still shows them.
constexpr float kTolerance = 1e-4f;

}  // namespace

void TypewriterEffect::Describe(engine::TypeBuilder<TypewriterEffect>& type) {
  type.Field("charsPerSecond", &TypewriterEffect::charsPerSecond)
      .Field("myText", &TypewriterEffect::myText)
      .Field("btnNext", &TypewriterEffect::btnNext)
      .Operation("StartEffect", &TypewriterEffect::StartEffect)
      .Operation("Quick", &TypewriterEffect::Quick)
      .Operation("OnFinish", &TypewriterEffect::OnFinish);
}

void TypewriterEffect::OnWake() {
  isActive = true;
  charsPerSecond = std::max(kInterval, charsPerSecond);
  words = myText->Text();
  myText->SetText("");
}

void TypewriterEffect::OnStartWriter() {
  if (!isActive) return;
  // Counted in characters rather than seconds, so that a long frame shows all that its time covers and the rest of a
  // character's time carries over to the next frame.
  timer += engine::Time::Delta() / charsPerSecond;
  if (timer < 1 - kTolerance) return;
  std::string_view rest = std::string_view(words).substr(currentPos);
  for (; timer >= 1 - kTolerance && !rest.empty(); timer -= 1) engine::TakeCodePoint(rest);
  if (std::abs(timer) < kTolerance) timer = 0;
  if (rest.empty()) return OnFinish();
  currentPos = words.size() - rest.size();
  myText->SetText(words.substr(0, currentPos));
}

void TypewriterEffect::OnFinish() {
  timer = 0;
  isActive = false;
  currentPos = 0;
  charsPerSecond = kInterval;
  myText->SetText(words);
  Show(btnNext);
}
