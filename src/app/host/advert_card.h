#pragma once

#include <functional>

#include "app/host/host_modal.h"

namespace engine {
class Image;
class Label;
}  // namespace engine

namespace app {

/// Stands in for a full-screen advert: it counts down, and ends as completed unless it is dismissed first.
class AdvertCard final : public HostModal {
 public:
  static void Describe(engine::TypeBuilder<AdvertCard>& type);

  void Play(std::function<void(bool completed)> onEnd);
  void Dismiss() override { End(false); }

 private:
  void OnUpdate() override;

  void ShowTimeLeft();
  void End(bool completed);

  float _duration = 3;  ///< Real seconds.
  engine::Ref<engine::Label> _countdown;
  engine::Ref<engine::Image> _dial;
  float _left = 0;
  std::function<void(bool)> _onEnd;
};

}  // namespace app
