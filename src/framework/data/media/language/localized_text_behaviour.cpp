/*
 * Shows a translated text in the label or text mesh of the component's object. OnStart finds the
 * label and sets the default value, and each new value passes through SetEndedValue to UpdateText,
 * which looks up the key, fills in the value, changes the case and hands the result to the label.
 * Until a label is found and the translation table exists, a new value is stored but nothing is
 * drawn.
 */
#include "framework/data/media/language/localized_text_behaviour.h"

#include "engine/base/errors.h"
#include "engine/base/letter_case.h"
#include "engine/base/text.h"
#include "engine/runtime/application.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/text_mesh.h"
#include "framework/data/media/language/localized_translate.h"

namespace Corvana::Services::DevTools::Language {
namespace {

// Bounds the padding that a translation can ask for, on either side.
constexpr int kWidestField = 1000;

/// Fills "{0}", "{0,width}" (a negative width aligns left) and "{0:format}", which means nothing to a text.
std::optional<std::string> FillPlaceholder(std::string_view placeholder, const std::string& value) {
  // For "0,-6:N2" the part from the colon on is dropped and the fields are "0" and "-6", so the
  // value "42" comes out as "42" and four spaces.
  const auto fields = engine::Split(engine::Split(placeholder, ':').front(), ',');
  const std::optional<int> width = fields.size() == 1 ? 0 : engine::ParseNumber<int>(fields[1]);
  // An index that is no number fails here too, since an empty optional is unequal to 0.
  if (engine::ParseNumber<int>(fields[0]) != 0 || fields.size() > 2) return std::nullopt;
  if (!width || *width < -kWidestField || *width > kWidestField) return std::nullopt;
  return *width < 0 ? fmt::format("{:<{}}", value, -*width) : fmt::format("{:>{}}", value, *width);
}

/// A doubled brace stands for itself.
std::string FormatWith(const std::string& format, const std::string& value) {
  std::string formatted;
  for (std::string_view rest = format; !rest.empty();) {
    const bool isBrace = rest.front() == '{' || rest.front() == '}';
    if (!isBrace || rest.starts_with("{{") || rest.starts_with("}}")) {
      formatted += rest.front();
      rest.remove_prefix(isBrace ? 2 : 1);
      continue;
    }
    const std::size_t end = rest.find('}');
    // A lone "}" gives end 0 and an unclosed "{" gives npos, and both are errors. With the value
    // "5", "{{{0}}}" passes through "{{", "{0}" and "}}" and becomes "{5}".
    const auto filled = end == 0 || end == rest.npos ? std::nullopt : FillPlaceholder(rest.substr(1, end - 1), value);
    if (!filled) throw engine::FormatError("\"" + format + "\" is not a valid format for one value");
    formatted += *filled;
    rest.remove_prefix(end + 1);
  }
  return formatted;
}

}  // namespace

void Describe(engine::TypeBuilder<TEXTCASE_TYPE>& type) {
  using enum TEXTCASE_TYPE;
  type.Value("ORIGINAL_CASE", ORIGINAL_CASE).Value("UPPER_CASE", UPPER_CASE).Value("LOWER_CASE", LOWER_CASE);
}

void LocalizedTextBehaviour::Describe(engine::TypeBuilder<LocalizedTextBehaviour>& type) {
  // The operation "SetValue" is bound to SetEndedValue, because the C++ SetValue is a template and
  // has no single address to give.
  type.Field("LocalizedKey", &LocalizedTextBehaviour::LocalizedKey)
      .Field("CaseType", &LocalizedTextBehaviour::CaseType)
      .Field("UsesEndedValue", &LocalizedTextBehaviour::UsesEndedValue)
      .Field("DefaultValue", &LocalizedTextBehaviour::DefaultValue)
      .Field("TextMeshSortingLayer", &LocalizedTextBehaviour::TextMeshSortingLayer)
      .Operation("SetValue", &LocalizedTextBehaviour::SetEndedValue)
      .Operation("UpdateText", &LocalizedTextBehaviour::UpdateText);
}

void LocalizedTextBehaviour::SetEndedValue(std::string value) {
  _endedValue = std::move(value);
  UpdateText();
}

void LocalizedTextBehaviour::UpdateText() {
  if (!text || !LocalizedTranslate::IsInitialized()) return;
  std::string shown = LocalizedTranslate::GetLocalized(LocalizedKey);
  // The value goes in before the case changes, so it is put in upper or lower case along with the
  // translation.
  if (UsesEndedValue) shown = FormatWith(shown, _endedValue);
  const std::string& language = engine::Application::Device().language;
  if (CaseType == TEXTCASE_TYPE::UPPER_CASE) shown = engine::InUpperCase(shown, language);
  if (CaseType == TEXTCASE_TYPE::LOWER_CASE) shown = engine::InLowerCase(shown, language);
  text->SetText(shown);
}

void LocalizedTextBehaviour::OnStart() {
  text = GetComponent<engine::Label>();
  if (!text) throw engine::InvalidOperationError("LocalizedText need a Text or TextMesh component !");
  const auto textMesh = text.As<engine::TextMesh>();
  if (textMesh && !TextMeshSortingLayer.empty()) textMesh->SetSortingLayer(TextMeshSortingLayer);
  // Comes after the label is found, since UpdateText does nothing without one. It replaces a value
  // that was set before the start.
  SetEndedValue(DefaultValue);
}

}  // namespace Corvana::Services::DevTools::Language
