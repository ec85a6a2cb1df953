#pragma once

#include "framework/core/json/json_node.h"

namespace Corvana::Libs::JSON {

/// A text.
class JSONString final : public JSONNode {
 public:
  explicit JSONString(std::string_view aData) : m_Data(aData) {}

  JSONNODE_TYPE Tag() const override { return JSONNODE_TYPE::String; }
  /// `Value` without the copy.
  const std::string& Text() const { return m_Data; }
  std::string Value() const override { return m_Data; }
  void SetValue(std::string_view value) override { m_Data = value; }
  bool Equals(const JSONOperand& other) const override;
  std::size_t GetHashCode() const override { return std::hash<std::string>()(m_Data); }
  void WriteToStringBuilder(std::string& stringBuilder, int, int, JSON_TEXTMODE) const override;
  void Serialize(std::ostream& aWriter) const override;

 private:
  std::string m_Data;
};

/// A double, written with at most 15 significant digits.
class JSONNumber final : public JSONNode {
 public:
  explicit JSONNumber(double aData) : m_Data(aData) {}
  explicit JSONNumber(std::string_view aData) { SetValue(aData); }

  JSONNODE_TYPE Tag() const override { return JSONNODE_TYPE::Number; }
  std::string Value() const override;
  /// Ignores a text that is not a number.
  void SetValue(std::string_view value) override;
  double AsDouble() override { return m_Data; }
  void SetAsDouble(double value) override { m_Data = value; }
  bool Equals(const JSONOperand& other) const override;
  std::size_t GetHashCode() const override { return std::hash<double>()(m_Data); }
  void WriteToStringBuilder(std::string& stringBuilder, int, int, JSON_TEXTMODE) const override;
  void Serialize(std::ostream& aWriter) const override;

 private:
  double m_Data = 0.0;
};

/// True or false.
class JSONBool final : public JSONNode {
 public:
  /// A template, so that a string literal takes the text form below and does not decay to `true`.
  explicit JSONBool(std::same_as<bool> auto aData) : m_Data(aData) {}
  explicit JSONBool(std::string_view aData) { SetValue(aData); }

  JSONNODE_TYPE Tag() const override { return JSONNODE_TYPE::Boolean; }
  std::string Value() const override;
  /// Ignores a text that is neither "true" nor "false".
  void SetValue(std::string_view value) override;
  bool AsBool() override { return m_Data; }
  void SetAsBool(bool value) override { m_Data = value; }
  /// Accepts a plain boolean only, never a node.
  bool Equals(const JSONOperand& other) const override { return other == JSONOperand(m_Data); }
  std::size_t GetHashCode() const override { return std::hash<bool>()(m_Data); }
  void WriteToStringBuilder(std::string& stringBuilder, int, int, JSON_TEXTMODE) const override;
  void Serialize(std::ostream& aWriter) const override;

 private:
  bool m_Data = false;
};

/// The word null. No container takes it.
class JSONNull final : public JSONNode {
 public:
  JSONNODE_TYPE Tag() const override { return JSONNODE_TYPE::NullValue; }
  std::string Value() const override { return "null"; }
  bool AsBool() override { return false; }
  bool Equals(const JSONOperand& other) const override;
  std::size_t GetHashCode() const override { return 0; }
  void WriteToStringBuilder(std::string& stringBuilder, int, int, JSON_TEXTMODE) const override;
  void Serialize(std::ostream& aWriter) const override;
};

}  // namespace Corvana::Libs::JSON
