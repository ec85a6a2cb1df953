/*
 * Declares a component that pairs a translation key with a format, and a static helper that gives
 * the same text without needing a component.
 */
#pragma once

#include <string>
#include <string_view>

#include "engine/scene/behaviour.h"
#include "game/progression/widgets/text_formatting.h"

namespace engine {
class Label;
}  // namespace engine

/// Fills its object's label from the localisation table.
class LocalizedText final : public engine::Behaviour {
 public:
  static void Describe(engine::TypeBuilder<LocalizedText>& type);

  static std::string Localize(std::string_view key, TextFormatting::Formats format);

 private:
  void OnStart() override;

  std::string key;
  TextFormatting::Formats format = TextFormatting::Formats::None;
  // Assigned in `OnStart`, so not to be used earlier.
  engine::Ref<engine::Label> _text;
};
