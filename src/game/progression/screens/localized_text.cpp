/*
 * Translates a key, formats the result and writes it to the label on the same object when the
 * component starts.
 */
#include "game/progression/screens/localized_text.h"

#include "engine/scene/scene_object.h"
#include "engine/ui/label.h"
#include "engine/ui/localization.h"

void LocalizedText::Describe(engine::TypeBuilder<LocalizedText>& type) {
  type.Field("key", &LocalizedText::key).Field("format", &LocalizedText::format);
}

std::string LocalizedText::Localize(std::string_view key, TextFormatting::Formats format) {
  return TextFormatting::Format(engine::Localization::Translate(std::string(key)), format);
}

void LocalizedText::OnStart() {
  // Looked up and filled once; this class does not refresh the text later.
  _text = GetComponent<engine::Label>();
  _text->SetText(Localize(key, format));
}
