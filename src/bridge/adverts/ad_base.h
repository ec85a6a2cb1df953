#pragma once

#include <string>

#include "engine/reflect/type.h"

namespace Zeph {

/// The advert calls of a platform, with the answers of one that has no host.
class ADBase {
 public:
  static void Describe(engine::TypeBuilder<ADBase>& /*type*/) {}

  virtual ~ADBase() = default;

  virtual void init() {}
  virtual void OpenAd(const std::string& /*adName*/) {}
  /// Shows a native advert. Screen pixels, from the top left.
  virtual void OpenAd(const std::string& /*adName*/, int /*width*/, int /*height*/, int /*x*/, int /*y*/) {}
  virtual void CloseAd(const std::string& /*adName*/) {}
  virtual bool IsAdReady(const std::string& /*adName*/) { return true; }
  virtual bool IsAdBeOpenInLevel(const std::string& /*adName*/, int /*level*/) { return true; }
  virtual std::string GetAdPositionParam(const std::string& /*adName*/, const std::string& /*param*/) { return {}; }
  virtual bool IsAdTypeExist(const std::string& /*adType*/) { return true; }
  virtual int GetVideoLimitOpenNum() { return 0; }
};

/// The desktop object. Completes every advert at once, successfully.
class ADPc final : public ADBase {
 public:
  using ADBase::OpenAd;
  void OpenAd(const std::string& adName) override;
};

}  // namespace Zeph
