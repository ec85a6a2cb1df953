#pragma once

#include "drive/temporary_folder.h"
#include "engine/runtime/engine.h"

/// An engine with an empty scene and a data folder of its own.
class BenchEngine {
 public:
  BenchEngine()
      : _engine({.assetFolders = engine::InstalledAssetFolders(),
                 .dataFolder = _folder.Path(),
                 .clock = _clock,
                 .printedLogLevel = engine::LogLevel::Warning}) {}

  void RunFrame() {
    _clock->Advance(1.0 / 60);
    _engine.RunFrame();
  }

 private:
  drive::TemporaryFolder _folder;
  std::shared_ptr<engine::VirtualClock> _clock = std::make_shared<engine::VirtualClock>();
  engine::Engine _engine;
};
