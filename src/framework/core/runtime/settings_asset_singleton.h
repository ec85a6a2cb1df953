#pragma once

#include "engine/assets/asset.h"
#include "engine/base/global.h"

namespace Corvana::Tools::HarbekData {

/// A settings asset that prepares itself each time it is fetched.
class IScriptableSingleton {
 public:
  virtual ~IScriptableSingleton() = default;
  virtual void OnInit() = 0;
};

namespace detail {
engine::Ref<engine::Asset> FetchSettingsAsset(const engine::Type& type);
std::string SettingsName(const engine::Type& type);
}  // namespace detail

/// Gives a settings asset one instance: the resource named after `T`, else any that is loaded, else the one under
/// "HarbekData/", else a new one with its defaults.
template <class T>
class SettingsAssetSingleton : public engine::Asset, public IScriptableSingleton {
 public:
  static engine::Ref<T> Instance() {
    if (!Stored()) CreateOrFetchSettingsAsset();
    return Stored();
  }

  static void CreateOrFetchSettingsAsset() {
    if (!Stored()) SetInstance(detail::FetchSettingsAsset(engine::TypeOf<T>()).template As<T>());
    static_cast<IScriptableSingleton&>(*Stored()).OnInit();
  }

  static void CreateCurrentInstance() { Instance(); }
  static std::string GetFilename() { return detail::SettingsName(engine::TypeOf<T>()) + ".asset"; }

  /// Only authoring tools write assets; in the game these two do nothing.
  static void SaveInstance() {}
  void SaveAssets() {}

 protected:
  static void SetInstance(engine::Ref<T> instance) { Stored() = instance; }

 private:
  struct State {
    engine::Ref<T> _instance;
  };

  static engine::Ref<T>& Stored() { return engine::Global<State>()._instance; }
};

}  // namespace Corvana::Tools::HarbekData
