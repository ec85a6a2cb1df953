#pragma once

#include <string>

#include "engine/math/color.h"

namespace Corvana::Services::Nimbrel {

/// The splash screens that go with a build team.
class SplashScreenTeam {
 public:
  static constexpr char kFolder[] = "Packages/com.corvana.private.harbek/Assets/SplashScreens/";

  /// Takes the names of files in `kFolder`.
  SplashScreenTeam(const std::string& portraitPath, const std::string& landscapePath, engine::Color backgroundColor)
      : PortraitPath(kFolder + portraitPath),
        LandscapePath(kFolder + landscapePath),
        BackgroundColor(backgroundColor) {}

  /// One picture for both orientations, on black.
  static SplashScreenTeam OfPicture(const std::string& file) { return {file, file, engine::kBlack}; }
  static SplashScreenTeam Default() { return OfPicture("default_splashscreen.png"); }
  static SplashScreenTeam Corvana() { return OfPicture("Corvana.png"); }

  std::string PortraitPath;
  std::string LandscapePath;
  engine::Color BackgroundColor;
};

}  // namespace Corvana::Services::Nimbrel
