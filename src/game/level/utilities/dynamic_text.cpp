/*
 * Formats a list of strings into a label, with the subclasses supplying the strings through
 * ReadValues. UpdateTextData does the work, both when the object is enabled and from the routine
 * that repeats it while _constantUpdate is set. The order of a subclass's list decides which
 * placeholder each value fills.
 */
#include "game/level/utilities/dynamic_text.h"

#include <fmt/args.h>

#include "engine/ui/label.h"
#include "game/level/utilities/enumerator_static_waiting.h"
#include "game/level/variables/variable_ref.h"

namespace Glisk {
namespace {
constexpr std::size_t kMaxValues = 3;
}

void DynamicLabel::Describe(engine::TypeBuilder<DynamicLabel>& type) {
  type.Field("_format", &DynamicLabel::_format)
      .Field("_constantUpdate", &DynamicLabel::_constantUpdate)
      .Operation("UpdateTextData", &DynamicLabel::UpdateTextData);
}

// The label has to be found before OnEnable refreshes the text.
void DynamicLabel::OnWake() { _label = GetComponent<engine::Label>(); }

void DynamicLabel::UpdateTextData() {
  const std::vector<std::string> values = ReadValues();
  // With no values or too many, only a warning is logged and the label keeps its text.
  if (values.empty()) {
    engine::Log::Warning("DynamicTextData is missing on " + Name() + " DynamicTextDisplay. Please add at least one.");
  } else if (values.size() > kMaxValues) {
    engine::Log::Warning("There are more than 3 DynamicTextData on " + Name() + " DynamicTextDisplay.");
  } else {
    fmt::dynamic_format_arg_store<fmt::format_context> arguments;
    // Values go in as strings, so a number format such as {0:.2f} does not apply to them.
    for (const std::string& value : values) arguments.push_back(value);
    // The format may not ask for more than was read: fmt throws on {1} when there is only one
    // value.
    _label->SetText(fmt::vformat(_format, arguments));
  }
}

engine::Routine DynamicLabel::UpdateDynamicTextLoop() {
  // Waits before refreshing, as OnEnable has already filled the label. The flag is read again each
  // round, so clearing it ends the routine.
  while (_constantUpdate) {
    co_await EnumeratorStaticWaiting::WaitFor100;
    UpdateTextData();
  }
}

void DynamicTextDisplay::Describe(engine::TypeBuilder<DynamicTextDisplay>& type) {
  type.Base<DynamicLabel>().Field("_dynamicTextDatas", &DynamicTextDisplay::_dynamicTextDatas);
}

std::vector<std::string> DynamicTextDisplay::ReadValues() const {
  std::vector<std::string> values;
  for (const auto& data : _dynamicTextDatas) values.push_back(data->GetValue());
  return values;
}

void DynamicTextDisplayer::Describe(engine::TypeBuilder<DynamicTextDisplayer>& type) {
  type.Base<DynamicLabel>().Field("_variableReferences", &DynamicTextDisplayer::_variableReferences);
}

std::vector<std::string> DynamicTextDisplayer::ReadValues() const {
  std::vector<std::string> values;
  for (const auto& variable : _variableReferences) values.push_back(variable->ToString());
  return values;
}

}  // namespace Glisk
