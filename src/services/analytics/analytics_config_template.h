#pragma once

#include <string>

#include "engine/assets/asset.h"

namespace Corvana::Services::ExternalServices::Analytics {

namespace ProvidersNaming {
inline constexpr char AMPLITUDE[] = "Amplitude";
inline constexpr char AMBITEDITOR[] = "AmbitEditorProvider";
}  // namespace ProvidersNaming

/// The settings of one provider, and the routes that it is on.
class AnalyticsConfigTemplate : public engine::Asset {
 public:
  static void Describe(engine::TypeBuilder<AnalyticsConfigTemplate>& type);

  /// Gives the asset its `Name`: that of the provider which these settings belong to.
  void OnLoaded() override { SetName(name); }

  const std::string& LinkToMenu() const { return linkToMenu; }
  bool UseForGamePlay() const { return useForGamePlay; }
  bool UseForUA() const { return useForUA; }

 protected:
  std::string name;
  std::string linkToMenu;  ///< For an authoring tool.
  bool useForGamePlay = false;
  bool useForUA = false;  ///< On the user-acquisition route.
};

// The known services. Their tokens and keys are for the provider of each to read.

class AdjustAnalyticsConfig final : public AnalyticsConfigTemplate {
 public:
  static void Describe(engine::TypeBuilder<AdjustAnalyticsConfig>& type);

  AdjustAnalyticsConfig() { name = "Adjust"; }

  bool ForProduction = false;
  std::string AdjustAppTokenIOS;
  std::string AdjustAppTokenAndroid;
};

class AmplitudeAnalyticsConfig final : public AnalyticsConfigTemplate {
 public:
  static void Describe(engine::TypeBuilder<AmplitudeAnalyticsConfig>& type);

  AmplitudeAnalyticsConfig() {
    name = ProvidersNaming::AMPLITUDE;
    useForGamePlay = true;
  }

  std::string amplitudeApiKey;
};

class EditorAnalyticsProviderConfiguration final : public AnalyticsConfigTemplate {
 public:
  EditorAnalyticsProviderConfiguration() { name = ProvidersNaming::AMBITEDITOR; }

  void SetUA(bool use) { useForUA = use; }
  void SetGamePlay(bool use) { useForGamePlay = use; }
};

class FacebookAnalyticsConfig final : public AnalyticsConfigTemplate {
 public:
  FacebookAnalyticsConfig() {
    name = "Facebook";
    linkToMenu = "Facebook/Edit Settings";
    useForGamePlay = true;
  }
};

class FirebaseAnalyticsConfig final : public AnalyticsConfigTemplate {
 public:
  FirebaseAnalyticsConfig() { name = "Firebase"; }
};

class GameAnalyticsConfig final : public AnalyticsConfigTemplate {
 public:
  GameAnalyticsConfig() {
    name = "GameAnalytics";
    linkToMenu = "Window/GameAnalytics/Select Settings";
    useForGamePlay = true;
  }
};

class TenjinAnalyticsConfig final : public AnalyticsConfigTemplate {
 public:
  TenjinAnalyticsConfig() { name = "Tenjin"; }
};

class WebGLAnalyticsConfig final : public AnalyticsConfigTemplate {
 public:
  WebGLAnalyticsConfig() { name = "WebGL"; }
};

}  // namespace Corvana::Services::ExternalServices::Analytics
