/*
 * Builds the rows of a console view as a tree, with every kind of row going through one function
 * and one form of callback, which receives the row's value as text. It also picks label colours by
 * tag.
 */
#include "engine/console/console_node.h"

#include <fmt/format.h>

#include <array>
#include <numeric>

namespace engine {

ConsoleNode& ConsoleNode::AddButton(std::string text, std::function<void()> onPress) {
  return Add(Kind::Button, std::move(text), {}, [onPress = std::move(onPress)](const std::string&) { onPress(); });
}

ConsoleNode& ConsoleNode::AddCheckbox(std::string name, bool ticked, std::function<void(bool)> onChange) {
  return Add(Kind::Checkbox, std::move(name), ticked ? "true" : "false",
             [onChange = std::move(onChange)](const std::string& state) { onChange(state == "true"); });
}

ConsoleNode& ConsoleNode::Add(Kind rowKind, std::string text, std::string shown,
                              std::function<void(const std::string&)> onChange) {
  return children.emplace_back(ConsoleNode{rowKind, std::move(text), std::move(shown), true, std::move(onChange), {}});
}

void ConsoleNode::CollapseChildren() {
  for (ConsoleNode& child : children) child.expanded = false;
}

std::string ColorByTag(std::string_view text, std::string_view tag) {
  // Sums the characters and takes the remainder: "ab" is 97 + 98 = 195, and 195 % 5 = 0 picks the
  // first colour. Tags with the same letters in another order share a colour.
  constexpr std::array kColors{"ffc93c", "3ecf6e", "2fe0e8", "b9a3ff", "ff8a3d"};
  return fmt::format("<color=#{}>{}", kColors[std::accumulate(tag.begin(), tag.end(), 0u) % kColors.size()], text);
}

}  // namespace engine
