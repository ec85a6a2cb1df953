#pragma once

#include "framework/core/json/json_node.h"

namespace Corvana::Libs::JSON {

/// Reads one text in a single pass, with an explicit stack.
///
/// Texts already on devices rely on how loose it is: unquoted words are strings, white space outside quotes vanishes
/// even inside a token, either bracket closes either container, and a token left over at the end is dropped. Only an
/// unmatched closing bracket, an open quote and a bad "\u" escape are errors.
class JSONParser {
 public:
  explicit JSONParser(std::string_view text);

  JSONNodePtr Run();

  /// After `Run`, whether the text ended before its last closing bracket.
  bool IsInsideContainer() const { return !_open.empty(); }

 private:
  void Open(JSONNodePtr container);
  void Close();
  void EndElement();
  void ReadQuoted();
  void ReadEscape();
  char32_t ReadCodePoint();
  char32_t ReadCodeUnit();

  std::string_view _rest;
  std::vector<JSONNodePtr> _open;
  JSONNodePtr _lastClosedRoot;
  std::string _token;
  std::string _name;
  bool _quoted = false;  ///< Some of the token stood in quotes, which makes it a string.
};

}  // namespace Corvana::Libs::JSON
