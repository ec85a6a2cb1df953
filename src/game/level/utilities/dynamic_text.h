#pragma once

#include <string>
#include <vector>

#include "engine/scene/behaviour.h"

class VariableRef;

namespace engine {
class Label;
}

namespace Glisk {

/// A live value for a `DynamicTextDisplay`.
class DynamicTextData : public engine::Behaviour {
 public:
  virtual std::string GetValue() const = 0;
};

/// Fills the label of its object from a format such as "{0} of {1}" and up to three values.
class DynamicLabel : public engine::Behaviour {
 public:
  static void Describe(engine::TypeBuilder<DynamicLabel>& type);

  void UpdateTextData();
  engine::Routine UpdateDynamicTextLoop();

 protected:
  explicit DynamicLabel(bool constantUpdate) : _constantUpdate(constantUpdate) {}

 private:
  virtual std::vector<std::string> ReadValues() const = 0;

  void OnWake() override;
  void OnEnable() override { UpdateTextData(); }
  void OnStart() override { StartRoutine(UpdateDynamicTextLoop()); }

  std::string _format = "some text {0}";
  bool _constantUpdate;  ///< Refresh ten times a second, and not only when enabled.
  engine::Ref<engine::Label> _label;
};

/// A label whose values come from components.
class DynamicTextDisplay final : public DynamicLabel {
 public:
  static void Describe(engine::TypeBuilder<DynamicTextDisplay>& type);

  DynamicTextDisplay() : DynamicLabel(false) {}

 private:
  std::vector<std::string> ReadValues() const override;

  std::vector<engine::Ref<DynamicTextData>> _dynamicTextDatas;
};

/// A label whose values come from shared variables.
class DynamicTextDisplayer final : public DynamicLabel {
 public:
  static void Describe(engine::TypeBuilder<DynamicTextDisplayer>& type);

  DynamicTextDisplayer() : DynamicLabel(true) {}

 private:
  std::vector<std::string> ReadValues() const override;

  std::vector<engine::Ref<VariableRef>> _variableReferences;
};

}  // namespace Glisk
