#pragma once

#include <cstdint>

/// Tells a phone from a tablet by the screen's diagonal. The first answer stands for the rest of the run.
namespace Corvana::Tools::DeviceDetector {

enum class DEVICE_TYPE : std::int32_t { UNKNOWN, PHONE, TABLET, AMBIT_EDITOR };

DEVICE_TYPE GetAndroidDeviceType();
inline DEVICE_TYPE GetDeviceType() { return GetAndroidDeviceType(); }
inline DEVICE_TYPE GetDeviceTypeWithoutEditor() { return GetDeviceType(); }

}  // namespace Corvana::Tools::DeviceDetector
