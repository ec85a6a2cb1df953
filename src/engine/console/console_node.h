#pragma once

#include <functional>
#include <list>
#include <string>
#include <string_view>

namespace engine {

/// One row of a console view. Labels may hold the tags <alpha=#aa>, <color=#rrggbb> and <size=n%>, each of which lasts
/// until the next of its kind.
struct ConsoleNode {
  enum class Kind { Category, Text, Input, NumberInput, Checkbox, Button };

  // Each of these appends a row and gives it; it stays where it is as more are added.
  ConsoleNode& AddCategory(std::string name) { return Add(Kind::Category, std::move(name), {}, {}); }
  ConsoleNode& AddText(std::string text) { return Add(Kind::Text, std::move(text), {}, {}); }
  ConsoleNode& AddButton(std::string text, std::function<void()> onPress);
  ConsoleNode& AddCheckbox(std::string name, bool ticked, std::function<void(bool)> onChange);
  ConsoleNode& Add(Kind rowKind, std::string text, std::string shown, std::function<void(const std::string&)> onChange);

  /// Folds the categories among its children.
  void CollapseChildren();

  Kind kind = Kind::Category;
  std::string label;
  std::string value;  ///< An input's text, or "true" or "false" for a checkbox.
  bool expanded = true;
  std::function<void(const std::string& value)> action;  ///< Runs when the row is pressed or changed.
  std::list<ConsoleNode> children;
};

/// `text` in a colour that is always the same for one `tag`.
std::string ColorByTag(std::string_view text, std::string_view tag);

}  // namespace engine
