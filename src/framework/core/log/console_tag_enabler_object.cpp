/*
 * Keeps the on/off switches of the log sources in a list that is made on first need. Access goes
 * through Tags(), which calls CreateDictionary while the optional is empty, so even a query can
 * change the asset's fields. SetTag appends an entry for a source that has none.
 */
#include "framework/core/log/console_tag_enabler_object.h"

#include "framework/core/extensions/enum_utils.h"

using HarbekLog::LogSource;

void ConsoleTagEnablerObject::TagEnabler::Describe(engine::TypeBuilder<TagEnabler>& type) {
  type.Field("source", &TagEnabler::source).Field("enabled", &TagEnabler::enabled);
}

void ConsoleTagEnablerObject::Describe(engine::TypeBuilder<ConsoleTagEnablerObject>& type) {
  type.Field("TagsEnabled", &ConsoleTagEnablerObject::TagsEnabled)
      .Field("CustomFlagKey", &ConsoleTagEnablerObject::CustomFlagKey)
      .Field("CustomTagsEnabled", &ConsoleTagEnablerObject::CustomTagsEnabled);
}

void ConsoleTagEnablerObject::CreateDictionary() {
  // Must come before SetAllTags, which reaches Tags(): with the list still absent, that would call
  // CreateDictionary again without end.
  TagsEnabled.emplace();
  CustomTagsEnabled = true;
  SetAllTags(false);
}

ConsoleTagEnablerObject::TagEnabler* ConsoleTagEnablerObject::GetTag(LogSource source) {
  for (TagEnabler& tag : Tags()) {
    if (tag.source == source) return &tag;
  }
  return nullptr;
}

void ConsoleTagEnablerObject::SetTag(LogSource source, bool enabled) {
  if (TagEnabler* tag = GetTag(source)) {
    tag->enabled = enabled;
  } else {
    Tags().push_back({source, enabled});
  }
}

void ConsoleTagEnablerObject::EnableTag(LogSource tag, bool enabled) { SetTag(tag, enabled); }

void ConsoleTagEnablerObject::SetAllTags(bool enabled) {
  for (const LogSource source : Corvana::Tools::Extensions::EnumUtils::GetValues<LogSource>())
    EnableTag(source, enabled);
}

bool ConsoleTagEnablerObject::IsTagEnabled(LogSource tag) {
  const TagEnabler* entry = GetTag(tag);
  // A source missing from the list counts as off.
  return entry && entry->enabled;
}

bool ConsoleTagEnablerObject::AreCustomTagsEnabled() {
  // Without a list the stored flag has no say, since CreateDictionary sets it to true before it is
  // returned.
  if (!TagsEnabled) CreateDictionary();
  return CustomTagsEnabled;
}

engine::OrderedMap<LogSource, bool> ConsoleTagEnablerObject::GetTags() {
  engine::OrderedMap<LogSource, bool> tags;
  for (const TagEnabler& tag : Tags()) tags[tag.source] = tag.enabled;
  return tags;
}

std::vector<ConsoleTagEnablerObject::TagEnabler>& ConsoleTagEnablerObject::Tags() {
  if (!TagsEnabled) CreateDictionary();
  return *TagsEnabled;
}
