#pragma once

#include <string>

/// A package's build settings.
class VKTSettings {
 public:
  virtual ~VKTSettings() = default;

  /// The build symbol that says the package is present.
  virtual std::string GetAmbitFlagName() const = 0;
};
