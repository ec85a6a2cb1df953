/*
 * Parses XML text with pugixml and copies the tree into XmlElement values, which stay valid after
 * the pugixml document is gone. Malformed text, too deep nesting and failed lookups through Child
 * or Attribute surface as FormatError, while FindChild answers null.
 */
#include "engine/media/xml.h"

#include <fmt/format.h>
#include <pugixml.hpp>

#include "engine/base/errors.h"

namespace engine {
namespace {

/// Documents come from outside, and conversion recurses.
constexpr int kMaxDepth = 64;

// The root has depth 0, so an element at depth 64 still converts and one at 65 throws.
XmlElement Convert(const pugi::xml_node& node, int depth) {
  if (depth > kMaxDepth) throw FormatError("elements are nested too deeply");
  XmlElement element;
  element.name = node.name();
  for (const pugi::xml_attribute& attribute : node.attributes()) {
    element.attributes.emplace_back(attribute.name(), attribute.value());
  }
  for (const pugi::xml_node& child : node.children()) {
    if (child.type() == pugi::node_element) {
      // The child's text is complete when the recursion returns, so appending keeps document
      // order: x, a child holding y, then z gives "xyz" here and "y" in the child.
      element.text += element.children.emplace_back(Convert(child, depth + 1)).text;
    } else {
      element.text += child.value();
    }
  }
  return element;
}

}  // namespace

const XmlElement* XmlElement::FindChild(std::string_view childName) const {
  for (const XmlElement& child : children) {
    if (child.name == childName) return &child;
  }
  return nullptr;
}

const XmlElement& XmlElement::Child(std::string_view childName) const {
  if (const XmlElement* child = FindChild(childName)) return *child;
  throw FormatError(fmt::format("<{}> has no <{}>", name, childName));
}

const std::string& XmlElement::Attribute(std::string_view attributeName) const {
  for (const auto& [key, value] : attributes) {
    if (key == attributeName) return value;
  }
  throw FormatError(fmt::format("<{}> has no attribute '{}'", name, attributeName));
}

XmlElement ParseXml(std::string_view text) {
  pugi::xml_document document;
  const pugi::xml_parse_result result =
      document.load_buffer(text.data(), text.size(), pugi::parse_default, pugi::encoding_utf8);
  if (!result) throw FormatError(fmt::format("{} at byte {}", result.description(), result.offset));
  return Convert(document.document_element(), 0);
}

}  // namespace engine
