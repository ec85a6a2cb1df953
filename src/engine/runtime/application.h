#pragma once

#include <string>
#include <vector>

#include "engine/base/ordered_map.h"
#include "engine/math/color.h"
#include "engine/reflect/type.h"

namespace engine {

enum class InstallMode { Unknown, Store, DeveloperBuild, Adhoc, Enterprise, Editor };

/// From the worst connection to the best.
enum class Network { None, Carrier, LocalArea };

/// What the engine is told of the machine that it runs on.
struct DeviceInfo {
  InstallMode installMode = InstallMode::Store;
  std::string language = "en";  ///< Two lower-case letters.
  std::string model = "Desktop";
  std::string operatingSystem = "Linux";
  Network network = Network::LocalArea;
};

/// "project.yaml" in the asset folder.
struct ProjectSettings {
  static void Describe(TypeBuilder<ProjectSettings>& type);

  std::string name;
  std::string identifier;
  std::string version;
  std::vector<std::string> scenes;             ///< By build index.
  std::vector<std::string> layers{"Default"};  ///< By layer index.
  std::vector<std::string> tags;
  OrderedMap<std::string, Color> colors;  ///< The names that any colour in a data file may use.
};

namespace Application {

const ProjectSettings& Project();
const DeviceInfo& Device();

/// 32 hexadecimal digits, drawn once and kept in the data folder.
const std::string& DeviceIdentifier();

/// Asks whoever runs the frames to stop after this one.
void Quit();

/// True from the first `OnQuit` on.
bool IsQuitting();
bool IsMainThread();

/// Frames a second that the window aims at; 0 for no limit of its own.
int TargetFrameRate();
void SetTargetFrameRate(int rate);

/// How many screen refreshes a frame waits for; 0 for none.
int VSyncCount();
void SetVSyncCount(int count);

}  // namespace Application
}  // namespace engine
