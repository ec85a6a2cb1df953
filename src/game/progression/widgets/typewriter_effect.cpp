#include "game/progression/widgets/typewriter_effect.h"

#include <algorithm>
#include <string_view>

#include "engine/base/text.h"
#include "engine/runtime/time.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/label.h"
#include "game/progression/widgets/visibility.h"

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
  timer += engine::Time::Delta();
  if (timer < charsPerSecond) return;
  timer = 0;
  std::string_view rest = std::string_view(words).substr(currentPos);
  if (!rest.empty()) engine::TakeCodePoint(rest);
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
