#pragma once

#include <optional>
#include <string_view>

#include "bridge/kit/singleton.h"
#include "bridge/kit/string_map.h"
#include "engine/platform/host.h"

namespace Zeph {

/// Calls the host's activity by method name. `Instance` throws `HostError` when there is no host.
class AndroidBridge final : public Extend::Singleton<AndroidBridge> {
 public:
  template <class T = void>
  T CallFun(std::string_view method, const engine::HostArguments& arguments = {}) {
    [[maybe_unused]] engine::HostValue result = curActivity->Call(engine::Host::kActivity, method, arguments);
    if constexpr (!std::is_void_v<T>) return engine::HostResult<T>(std::move(result), method);
  }

 private:
  friend Extend::SingletonCreator;

  AndroidBridge() = default;

  void OnSingletonInit() override;

  engine::Host* curActivity = nullptr;  ///< The engine keeps it for longer than any global.
};

/// The host's form of a dictionary: null for none, and where there is no host.
engine::HostValue DicToMap(const std::optional<StringMap>& dictionary);

}  // namespace Zeph
