#include "engine/assets/expansion.h"

#include <fmt/format.h>

#include "engine/base/text.h"
#include "engine/math/math.h"

namespace engine {
namespace {

constexpr int kMostCopies = 10000;

std::size_t NameLength(std::string_view text) {
  constexpr std::string_view kLetters = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ_0123456789";
  if (text.empty() || (text[0] >= '0' && text[0] <= '9')) return 0;
  return std::min(text.find_first_not_of(kLetters), text.size());
}

const Node& ValueOf(std::string_view name, const Variables& variables, const Node& where) {
  const auto found = variables.find(name);
  if (found == variables.end()) where.Fail(fmt::format("unknown parameter \"{}\"", name));
  return found->second;
}

/// A recursive-descent reader of sums and products.
class Arithmetic {
 public:
  static double Evaluate(std::string_view text, const Node& where) {
    Arithmetic reader(text, where);
    const double value = reader.Sum();
    if (!Trim(reader._rest).empty() || !std::isfinite(value)) reader.Fail();
    return value;
  }

 private:
  Arithmetic(std::string_view text, const Node& where) : _text(text), _rest(text), _where(where) {}

  [[noreturn]] void Fail() const { _where.Fail(fmt::format("cannot work out \"{}\"", Trim(_text))); }

  bool Take(std::string_view token) {
    _rest = Trim(_rest);
    if (!_rest.starts_with(token)) return false;
    _rest.remove_prefix(token.size());
    return true;
  }

  double Sum() {
    double value = Product();
    while (true) {
      if (Take("+")) {
        value += Product();
      } else if (Take("-")) {
        value -= Product();
      } else {
        return value;
      }
    }
  }

  double Product() {
    double value = Factor();
    while (true) {
      if (Take("*")) {
        value *= Factor();
      } else if (Take("/")) {
        value /= Factor();
      } else if (Take("%")) {
        value = std::fmod(value, Factor());
      } else {
        return value;
      }
    }
  }

  double Factor() {
    constexpr double kRadiansPerDegree = std::numbers::pi / 180;
    if (Take("-")) return -Factor();
    if (Take("sin")) return std::sin(Factor() * kRadiansPerDegree);
    if (Take("cos")) return std::cos(Factor() * kRadiansPerDegree);
    if (Take("floor")) return std::floor(Factor());
    if (Take("(")) {
      const double value = Sum();
      if (!Take(")")) Fail();
      return value;
    }
    double value = 0;
    const auto [end, error] = std::from_chars(_rest.data(), _rest.data() + _rest.size(), value);
    if (error != std::errc{}) Fail();
    _rest.remove_prefix(end - _rest.data());
    return value;
  }

  std::string_view _text;
  std::string_view _rest;
  const Node& _where;
};

/// The values that a tree holds, itself included.
std::size_t CountValues(const Node& node) {
  std::size_t count = 1;
  if (node.IsList()) {
    for (const Node& item : node.Items()) count += CountValues(item);
  } else if (node.IsMap()) {
    for (const Node::Entry& entry : node.Entries()) count += 1 + CountValues(entry.second);
  }
  return count;
}

Node ExpandText(const Node& node, const Variables& variables) {
  const std::string_view text = node.AsText();
  if (text.size() > 1 && text[0] == '$' && NameLength(text.substr(1)) == text.size() - 1) {
    return ValueOf(text.substr(1), variables, node);
  }
  if (text.size() > 1 && text[0] == '=') {
    return Node(Arithmetic::Evaluate(Interpolate(text.substr(1), variables, node), node)).SetOrigin(node.GetOrigin());
  }
  if (text.find('$') == text.npos) return node;
  return Node::Plain(Interpolate(text, variables, node)).SetOrigin(node.GetOrigin());
}

/// Anything but false, zero, nothing and an empty text.
bool IsTrue(const Node& node) {
  if (node.IsNumber()) return node.AsDouble() != 0;
  return node.IsScalar() ? node.AsText() != "false" && !node.AsText().empty() : !node.IsNull();
}

}  // namespace

std::string Interpolate(std::string_view text, const Variables& variables, const Node& where) {
  std::string result;
  for (std::size_t dollar; (dollar = text.find('$')) != text.npos;) {
    result += text.substr(0, dollar);
    text.remove_prefix(dollar + 1);
    const bool braced = text.starts_with('{');
    const std::string_view name = text.substr(braced, NameLength(text.substr(braced)));
    if (name.empty()) {
      result += '$';
      continue;
    }
    if (braced && !text.substr(name.size() + 1).starts_with('}')) where.Fail("\"${\" is not closed");
    const Node& value = ValueOf(name, variables, where);
    if (!value.IsNull()) result += value.AsText();
    text.remove_prefix(name.size() + 2 * braced);
  }
  return result.append(text);
}

namespace {

/// Expands one body, counting what it makes against the bound on a file's values.
class Expander {
 public:
  Node Expand(const Node& node, const Variables& variables) {
    if (node.IsText()) {
      Node expanded = ExpandText(node, variables);
      // A parameter brings in its whole value, however many times it is named.
      Count(node, expanded.IsScalar() ? 1 : CountValues(expanded));
      return expanded;
    }
    if (!node.IsList() && !node.IsMap()) {
      Count(node, 1);
      return node;
    }

    if (const Node* value = node.Find("value"); value && node.Entries().size() == 2 && node.Find("repeat")) {
      return Expand(*value, variables);
    }

    Count(node, 1);
    Node result = node.IsList() ? Node::List() : Node::Map();
    result.SetOrigin(node.GetOrigin());
    if (node.IsList()) {
      for (const Node& item : node.Items()) {
        ForEachCopy(item, variables, [&](const Variables& scope) { result.Append(Expand(item, scope)); });
      }
      return result;
    }
    for (const Node::Entry& entry : node.Entries()) {
      if (entry.first == "repeat" || entry.first == "when") continue;
      ForEachCopy(entry.second, variables, [&](const Variables& scope) {
        const std::string key = Interpolate(entry.first, scope, entry.second);
        if (result.Find(key)) entry.second.Fail(fmt::format("the key \"{}\" is given twice", key));
        Count(entry.second, 1);
        result.Set(key, Expand(entry.second, scope));
      });
    }
    return result;
  }

  void ForEachCopy(const Node& node, const Variables& variables, const std::function<void(const Variables&)>& visit) {
    const Node* condition = node.Find("when");
    const auto visitIfWanted = [&](const Variables& scope) {
      if (!condition || IsTrue(Expander().Expand(*condition, scope))) visit(scope);
    };
    const Node* repeat = node.Find("repeat");
    if (!repeat) return visitIfWanted(variables);

    const Node rows = Expander().Expand(*repeat, variables);
    const int count = rows.IsScalar() ? rows.AsInt() : static_cast<int>(rows.Items().size());
    if (count > kMostCopies) rows.Fail("too many repeats");
    for (int i = 0; i < count; ++i) {
      Variables scope = variables;
      scope["i"] = i;
      scope["n"] = i + 1;
      if (rows.IsList()) {
        const Node& row = scope["item"] = rows.Items()[i];
        if (row.IsMap()) {
          for (const auto& [name, value] : rows.Items()[i].Entries()) scope[name] = value;
        }
      }
      visitIfWanted(scope);
    }
  }

 private:
  void Count(const Node& where, std::size_t values) {
    _made += values;
    if (_made > kMostValuesInAFile) {
      where.Fail(fmt::format("the repeats here make more than {} values in the file", kMostValuesInAFile));
    }
  }

  std::size_t _made = 0;
};

}  // namespace

void ForEachCopy(const Node& node, const Variables& variables, const std::function<void(const Variables&)>& visit) {
  Expander().ForEachCopy(node, variables, visit);
}

Node Expand(const Node& node, const Variables& variables) { return Expander().Expand(node, variables); }

}  // namespace engine
