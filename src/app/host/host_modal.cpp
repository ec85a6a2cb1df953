#include "app/host/host_modal.h"

#include "engine/input/input.h"
#include "engine/runtime/system.h"

namespace app {
namespace {

struct OpenModals final : engine::System {
  // Asking for a key makes the input's system first, and so has it run before this one.
  OpenModals() { engine::Input::WasPressed(engine::Key::Back); }

  void OnInput() override {
    std::erase(modals, nullptr);
    if (!modals.empty() && engine::Input::TakeKey(engine::Key::Back)) modals.back()->Dismiss();
  }

  std::vector<engine::Ref<HostModal>> modals;
};

}  // namespace

void HostModal::Describe(engine::TypeBuilder<HostModal>& type) { type.Operation("Dismiss", &HostModal::Dismiss); }

bool HostModal::Close() {
  if (Owner().IsMarkedForDestruction()) return false;
  engine::Destroy(Owner());
  return true;
}

void HostModal::OnWake() { engine::Global<OpenModals>().modals.push_back(this); }

}  // namespace app
