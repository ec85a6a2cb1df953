/*
 * Runs callbacks timed by an animator's clips and swaps clips inside an override controller. Both
 * callbacks end in `OnClipFinished`, which turns the clip's length into a sequence delay; the
 * next-clip form first polls on the executor's host until the clip changes. The replacing
 * functions read the controller's pairs, change them in a local list and hand that back through
 * `ApplyOverrides`.
 */
#include "framework/core/runtime/animator_controller_extensions.h"

#include "framework/core/runtime/main_thread_executor.h"
#include "framework/core/runtime/sequence.h"

namespace AnimatorControllerExtensions {
namespace {

using Corvana::Tools::Ambit::MainThreadExecutor;
using engine::Animator;
using engine::Ref;

// Compares clips by identity, so the same clip starting again is no change. A frame without a clip
// is none either, and polling goes on. The action is dropped when there is no clip at the start.
engine::Routine AfterClipChange(Ref<Animator> animator, int layer, std::function<void()> action) {
  const auto first = GetCurrentClipInfo(animator, layer);
  if (!first) co_return;
  while (true) {
    co_await engine::NextFrame{};
    // The host outlives scenes, and so the animator.
    if (!animator) co_return;
    const auto current = GetCurrentClipInfo(animator, layer);
    if (current && current->clip != first->clip) break;
  }
  OnClipFinished(animator, layer, std::move(action));
}

}  // namespace

Clip AnimationClipOverrides::Get(std::string_view name) const {
  const std::size_t index = IndexOf(name);
  return index < size() ? at(index).second : nullptr;
}

void AnimationClipOverrides::Set(std::string_view name, Clip clip) {
  if (const std::size_t index = IndexOf(name); index < size()) at(index).second = clip;
}

// Gives `size()` when nothing matches, which both callers test before they index.
std::size_t AnimationClipOverrides::IndexOf(std::string_view name) const {
  return std::find_if(begin(), end(), [&](const auto& pair) { return pair.first->Name() == name; }) - begin();
}

void OnClipFinished(Ref<Animator> animator, int layer, std::function<void()> a) {
  if (const auto current = GetCurrentClipInfo(animator, layer)) {
    Corvana::Services::DevTools::Sequence::Run(std::move(a), current->clip->Length());
  }
}

void OnNextClipFinished(Ref<Animator> animator, int layer, std::function<void()> a) {
  // `instance()` is empty until a host exists, so this comes first.
  MainThreadExecutor::initAmbitThread(false);
  MainThreadExecutor::instance()->StartRoutine(AfterClipChange(animator, layer, std::move(a)));
}

OverrideController GetOverrideController(Ref<engine::AnimatorController> controller) {
  return engine::AnimatorOverrideController::Create(*controller);
}

void ReplaceAnimationBy(OverrideController controller, const std::string& name, Clip clip) {
  ReplaceAllAnimationsBy(controller, {{name, clip}});
}

void ReplaceAllAnimationsBy(OverrideController controller, Clip clip) {
  auto overrides = controller->Overrides();
  for (auto& [base, replacement] : overrides) replacement = clip;
  controller->ApplyOverrides(overrides);
}

void ReplaceAllAnimationsBy(OverrideController controller, const std::vector<std::pair<std::string, Clip>>& clips) {
  AnimationClipOverrides overrides(controller->Overrides().size());
  overrides.assign(controller->Overrides().begin(), controller->Overrides().end());
  // Overrides not named here keep their present clip. Of two entries with one name, the later
  // wins.
  for (const auto& [name, clip] : clips) overrides.Set(name, clip);
  controller->ApplyOverrides(overrides);
}

}  // namespace AnimatorControllerExtensions
