#pragma once

#include "engine/scene/behaviour.h"
#include "framework/core/extensions/text_form.h"

namespace engine {
class Label;
}

namespace Corvana::Services::DevTools::Language {

enum class TEXTCASE_TYPE : std::int32_t { ORIGINAL_CASE, UPPER_CASE, LOWER_CASE };
void Describe(engine::TypeBuilder<TEXTCASE_TYPE>& type);

/// Shows the translation of its key in its object's label or text mesh. While there is no `LocalizedTranslate` table,
/// the text stays as the scene has it.
class LocalizedTextBehaviour final : public engine::Behaviour {
 public:
  static void Describe(engine::TypeBuilder<LocalizedTextBehaviour>& type);

  const std::string& EndedValue() const { return _endedValue; }
  void SetEndedValue(std::string value);

  template <class T>
  void SetValue(const T& value) {
    SetEndedValue(Tools::Extensions::TextOf(value));
  }

  /// Throws `FormatError` when the translation should take the value and has a brace that is no placeholder.
  void UpdateText();

  std::string LocalizedKey;
  TEXTCASE_TYPE CaseType = TEXTCASE_TYPE::ORIGINAL_CASE;
  bool UsesEndedValue = false;  ///< The value goes where the translation has "{0}".
  std::string DefaultValue;     ///< The value from the start on.
  std::string TextMeshSortingLayer;

 private:
  void OnStart() override;

  std::string _endedValue;
  engine::Ref<engine::Label> text;  ///< A text mesh is a label too. Empty until the start.
};

}  // namespace Corvana::Services::DevTools::Language
