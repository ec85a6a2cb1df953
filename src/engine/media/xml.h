#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

/// One element of a parsed XML document. Comments and processing instructions are left out.
struct XmlElement {
  std::string name;
  std::string text;  ///< All the text inside, that of nested elements included.
  std::vector<std::pair<std::string, std::string>> attributes;
  std::vector<XmlElement> children;

  /// The first child of that name, or null.
  const XmlElement* FindChild(std::string_view childName) const;
  /// Throws `FormatError` when there is none.
  const XmlElement& Child(std::string_view childName) const;
  /// Throws `FormatError` when there is none.
  const std::string& Attribute(std::string_view attributeName) const;
};

/// The root element of a UTF-8 document. Throws `FormatError`. Never loads an external entity.
XmlElement ParseXml(std::string_view text);

}  // namespace engine
