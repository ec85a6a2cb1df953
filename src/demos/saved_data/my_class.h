#pragma once

#include <optional>
#include <string>
#include <utility>

#include "engine/reflect/type_builder.h"

/// A small record with which the typed save is tried out. Its private flag is never saved.
class MyClass {
 public:
  static void Describe(engine::TypeBuilder<MyClass>& type);

  MyClass() = default;
  MyClass(bool flag, std::string text) : test(std::move(text)), boolTest(flag), _boolTest(flag) {}

  std::optional<std::string> test;
  bool boolTest = false;

 private:
  bool _boolTest = false;
};
