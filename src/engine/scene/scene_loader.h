#pragma once

#include <string>
#include <vector>

#include "engine/scene/scene.h"

namespace engine {

/// Builds scenes from their files, and keeps the loads that wait for the next frame.
class SceneLoader {
 public:
  /// A dormant object whose children are the scene's roots. Throws `DataError`.
  static SceneObject& Build(const std::string& name);
  static Scene& Activate(const std::string& name, SceneObject& contents, LoadMode mode);

  Promise<Ref<Scene>> Request(std::string name, LoadMode mode);
  void RunRequests();

 private:
  struct Pending {
    std::string name;
    LoadMode mode;
    Promise<Ref<Scene>> loaded;
  };

  std::vector<Pending> _pending;
};

}  // namespace engine
