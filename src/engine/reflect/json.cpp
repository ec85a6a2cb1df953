#include <nlohmann/json.hpp>

#include <algorithm>

#include "engine/base/errors.h"
#include "engine/reflect/node_assembler.h"

namespace engine {
namespace {

using Json = nlohmann::json;

/// The member names are the ones that the library's event parser calls.
struct JsonReader {
  NodeAssembler assembler;

  bool Add(Node node) { return assembler.Add(std::move(node)), true; }

  bool null() { return Add({}); }
  bool boolean(bool value) { return Add(value); }
  bool number_integer(std::int64_t value) { return Add(value); }
  bool number_unsigned(std::uint64_t value) { return Add(value); }
  bool number_float(double value, const std::string&) { return Add(value); }
  bool string(std::string& value) { return Add(std::move(value)); }
  bool binary(Json::binary_t&) { return false; }
  bool key(std::string& name) { return Add(std::move(name)); }
  bool start_object(std::size_t) { return assembler.Open(Node::Map()), true; }
  bool start_array(std::size_t) { return assembler.Open(Node::List()), true; }
  bool end_object() { return Add(assembler.Close()); }
  bool end_array() { return Add(assembler.Close()); }
  bool parse_error(std::size_t position, const std::string&, const std::exception&) {
    throw DataError("malformed JSON at byte " + std::to_string(position));
  }
};

/// Printable ASCII other than the quote and the backslash: what is written as it is, without escapes or checks.
bool IsPlain(std::string_view text) {
  return std::ranges::all_of(text, [](char c) { return c >= ' ' && c <= '~' && c != '"' && c != '\\'; });
}

void AppendQuoted(const std::string& text, std::string& out) {
  // Most texts are plain, and the gold is written many times a second.
  if (IsPlain(text)) {
    out.append(1, '"').append(text).append(1, '"');
    return;
  }
  out += Json(text).dump(-1, ' ', false, Json::error_handler_t::replace);
}

void AppendNode(const Node& node, std::string& out) {
  const char* separator = "";
  switch (node.GetKind()) {
    case Node::Kind::Null: out += "null"; break;
    case Node::Kind::Bool: out += node.AsText(); break;
    case Node::Kind::Text: AppendQuoted(node.AsText(), out); break;
    case Node::Kind::Number:
      // JSON has no number for an infinity or a NaN. As texts they read back.
      if (std::isfinite(node.AsDouble())) {
        out += node.AsText();
      } else {
        AppendQuoted(node.AsText(), out);
      }
      break;
    case Node::Kind::List:
      out += '[';
      for (const Node& item : node.Items()) {
        out += std::exchange(separator, ",");
        AppendNode(item, out);
      }
      out += ']';
      break;
    case Node::Kind::Map:
      out += '{';
      for (const auto& [key, value] : node.Entries()) {
        out += std::exchange(separator, ",");
        AppendQuoted(key, out);
        out += ':';
        AppendNode(value, out);
      }
      out += '}';
      break;
  }
}

}  // namespace

Node ParseJson(std::string_view text) {
  JsonReader reader;
  Json::sax_parse(text, &reader);
  return reader.assembler.TakeRoot();
}

std::string WriteJson(const Node& node) {
  std::string text;
  AppendNode(node, text);
  return text;
}

}  // namespace engine
