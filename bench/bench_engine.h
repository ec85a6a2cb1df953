#pragma once

#include "drive/temporary_folder.h"
#include "engine/assets/resources.h"
#include "engine/assets/template.h"
#include "engine/runtime/engine.h"
#include "engine/storage/file_store.h"

/// An engine with an empty scene and a data folder of its own.
class BenchEngine {
 public:
  BenchEngine()
      : _engine({.assetFolders = AssetFolders(),
                 .dataFolder = _folder.Path(),
                 .clock = _clock,
                 .printedLogLevel = engine::LogLevel::Warning}) {}

  void RunFrame() {
    _clock->Advance(1.0 / 60);
    _engine.RunFrame();
  }

  /// Builds an object in the scene from the YAML of a template.
  engine::Ref<engine::SceneObject> Spawn(const std::string& name, std::string_view yaml) {
    engine::ReplaceFile(_folder.Path() / "assets" / (name + ".yaml"), yaml);
    return engine::Instantiate(engine::Resources::Load<engine::Template>(name));
  }

 private:
  std::vector<std::filesystem::path> AssetFolders() const {
    std::vector<std::filesystem::path> folders = engine::InstalledAssetFolders();
    folders.push_back(_folder.Path() / "assets");
    return folders;
  }

  drive::TemporaryFolder _folder;
  std::shared_ptr<engine::VirtualClock> _clock = std::make_shared<engine::VirtualClock>();
  engine::Engine _engine;
};
