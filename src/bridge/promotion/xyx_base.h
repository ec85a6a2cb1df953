#pragma once

#include <optional>
#include <string>

#include "bridge/promotion/xyx_item.h"
#include "engine/reflect/type.h"

namespace Zeph {

/// The cross-promotion calls of a platform, with the answers of one that has no host.
class XyxBase {
 public:
  static void Describe(engine::TypeBuilder<XyxBase>& /*type*/) {}

  virtual ~XyxBase() = default;

  virtual void init() {}
  virtual void OpenMiniProgram(const std::string& /*userName*/, const std::string& /*path*/) {}
  virtual void DownloadApp(const std::string& /*url*/) {}
  virtual std::string NativeGetConfigString() { return {}; }
  virtual void Exposure(const std::string& /*reportUrl*/, const std::string& /*icon*/) {}
  virtual std::optional<PushList> LoadRemoteData() { return std::nullopt; }

  /// Reads the host's XML list. A malformed one is logged and, like an empty one, gives nothing.
  static std::optional<PushList> DealPushData(const std::string& str);
};

/// The desktop object. Reads the list from the text asset "test", if there is one.
class XyxPc final : public XyxBase {
 public:
  std::optional<PushList> LoadRemoteData() override;
};

}  // namespace Zeph
