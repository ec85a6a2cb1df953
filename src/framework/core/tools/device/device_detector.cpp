/*
 * Turns the screen's pixels into inches and sorts the device by the length of the diagonal, once
 * per run.
 */
#include "framework/core/tools/device/device_detector.h"

#include "engine/base/global.h"
#include "engine/render/screen.h"

namespace Corvana::Tools::DeviceDetector {
namespace {

constexpr float kLargestPhoneInches = 6.5f;

DEVICE_TYPE Classify() {
  // For example, 1200 by 1600 pixels at 200 dpi is 6 by 8 inches, a diagonal of 10 and so a
  // tablet.
  const float diagonal = glm::length(engine::Screen::Size() / engine::Screen::Dpi());
  return diagonal > kLargestPhoneInches ? DEVICE_TYPE::TABLET : DEVICE_TYPE::PHONE;
}

struct State {
  const DEVICE_TYPE active_device = Classify();
};

}  // namespace

DEVICE_TYPE GetAndroidDeviceType() { return engine::Global<State>().active_device; }

}  // namespace Corvana::Tools::DeviceDetector
