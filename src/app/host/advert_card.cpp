#include "app/host/advert_card.h"

#include "engine/ui/image.h"
#include "engine/ui/label.h"

namespace app {

void AdvertCard::Describe(engine::TypeBuilder<AdvertCard>& type) {
  type.Base<HostModal>()
      .Field("_duration", &AdvertCard::_duration)
      .Field("_countdown", &AdvertCard::_countdown)
      .Field("_dial", &AdvertCard::_dial);
}

void AdvertCard::Play(std::function<void(bool)> onEnd) {
  _onEnd = std::move(onEnd);
  _left = _duration;
  ShowTimeLeft();
}

void AdvertCard::OnUpdate() {
  _left -= engine::Time::RealDelta();
  if (_left <= 0) return End(true);
  ShowTimeLeft();
}

void AdvertCard::ShowTimeLeft() {
  _countdown->SetText(std::to_string(static_cast<int>(std::ceil(_left))));
  _dial->SetFillAmount(_left / _duration);
}

void AdvertCard::End(bool completed) {
  if (Close() && _onEnd) _onEnd(completed);
}

}  // namespace app
