#pragma once

#include <string>

#include "engine/assets/asset.h"

/// One value that components share by being linked to the same asset. Nobody is told of a change, and nothing is saved.
class VariableRef : public engine::Asset {
 public:
  static void Describe(engine::TypeBuilder<VariableRef>& type);

  /// The value as a label shows it; empty when there is none.
  virtual std::string ToString() const;

  engine::Node Value;  ///< Of any type. A typed variable hides it with its own.

 protected:
  static std::string TextOf(const engine::Node& value);
};

/// A shared value of one type.
template <class T>
class TypedVariable : public VariableRef {
 public:
  static void Describe(engine::TypeBuilder<TypedVariable>& type) {
    type.template Base<VariableRef>().Field("Value", &TypedVariable::Value);
  }

  std::string ToString() const override { return TextOf(engine::ToNode(Value)); }

  T Value{};
};

class BoolReference final : public TypedVariable<bool> {};
class IntVariable final : public TypedVariable<int> {};
class FloatVariable final : public TypedVariable<float> {};
class StringVariable final : public TypedVariable<std::string> {};
class V2Reference final : public TypedVariable<engine::Vec2> {};
class V3Reference final : public TypedVariable<engine::Vec3> {};
