#pragma once

#include <optional>
#include <vector>

#include "engine/assets/asset.h"
#include "framework/core/log/harbek_log.h"

/// Says which tags may print plain messages. Without a list, no source does and every free text tag does.
class ConsoleTagEnablerObject final : public engine::Asset {
 public:
  /// One source's switch.
  struct TagEnabler {
    static void Describe(engine::TypeBuilder<TagEnabler>& type);

    HarbekLog::LogSource source{};
    bool enabled = false;
  };

  static void Describe(engine::TypeBuilder<ConsoleTagEnablerObject>& type);

  /// Starts over: every source off, free text tags on.
  void CreateDictionary();

  /// The source's first entry, or null. It lasts until the list next changes.
  TagEnabler* GetTag(HarbekLog::LogSource source);
  void SetTag(HarbekLog::LogSource source, bool enabled = false);
  void EnableTag(HarbekLog::LogSource tag, bool enabled);
  void SetAllTags(bool enabled);
  bool IsTagEnabled(HarbekLog::LogSource tag);
  bool AreCustomTagsEnabled();
  engine::OrderedMap<HarbekLog::LogSource, bool> GetTags();

  std::optional<std::vector<TagEnabler>> TagsEnabled;
  std::string CustomFlagKey = "CUSTOM_FLAGS_ENABLED";
  bool CustomTagsEnabled = true;

 private:
  std::vector<TagEnabler>& Tags();
};
