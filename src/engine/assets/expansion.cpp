/*
 * Expands a body by walking it once, member by member. ForEachCopy reads the "repeat" and "when"
 * of a member and calls back with the variables of each copy wanted, and Expand then builds that
 * copy, going down through lists and maps. Text ends in ExpandText, which brings in a whole value,
 * works out a sum through Interpolate and Arithmetic, or fills in names. What is made is spent
 * from the caller's budget before it is added, and faults are reported through Node::Fail with the
 * keys or text at hand.
 */
#include "engine/assets/expansion.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <algorithm>
#include <utility>
#include <vector>

#include "engine/base/text.h"
#include "engine/math/math.h"

namespace engine {
namespace {

constexpr int kMostCopies = 10000;

// The length of the name that the text starts with, or 0 when none starts there. A name may hold
// digits but not begin with one: "speed*2" gives 5 and "2x" gives 0. When the whole text is a name
// the search finds nothing, and the minimum turns that into the size.
std::size_t NameLength(std::string_view text) {
  constexpr std::string_view kLetters = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ_0123456789";
  if (text.empty() || (text[0] >= '0' && text[0] <= '9')) return 0;
  return std::min(text.find_first_not_of(kLetters), text.size());
}

// The reference points into the variables, so it holds only while they are left unchanged.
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
    // The text must be used up, so "2 3" fails on the 3 left over. Checking the final value covers
    // division by zero too, as "1 / 0" gives an infinity rather than an error.
    if (!Trim(reader._rest).empty() || !std::isfinite(value)) reader.Fail();
    return value;
  }

 private:
  Arithmetic(std::string_view text, const Node& where) : _text(text), _rest(text), _where(where) {}

  [[noreturn]] void Fail() const { _where.Fail(fmt::format("cannot work out \"{}\"", Trim(_text))); }

  // Consumes the token only when it comes next, past any blanks. A miss therefore leaves the
  // reader where it was, and the callers can try one token after another.
  bool Take(std::string_view token) {
    _rest = Trim(_rest);
    if (!_rest.starts_with(token)) return false;
    _rest.remove_prefix(token.size());
    return true;
  }

  // Adds as it goes, so that equal ranks group from the left: "10 - 4 - 3" is 3, not 9.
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

  // Binds tighter than a sum because Sum reads whole products. The remainder takes the sign of its
  // left side, as fmod gives it: "-7 % 3" is -1.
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
    // Each sign, function and bracket is a step deeper in the reader.
    if (++_depth > kDeepestNesting) {
      _where.Fail(fmt::format("\"{}\" nests more than {} deep", Trim(_text).substr(0, 40), kDeepestNesting));
    }
    const double value = Operand();
    --_depth;
    return value;
  }

  // Signs and functions take one factor, not a product, so "sin 30 * 2" is the sine of 30 degrees,
  // doubled: 1.
  double Operand() {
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
    // from_chars skips no blanks itself; the failed tries above have already trimmed them.
    const auto [end, error] = std::from_chars(_rest.data(), _rest.data() + _rest.size(), value);
    if (error != std::errc{}) Fail();
    _rest.remove_prefix(end - _rest.data());
    return value;
  }

  std::string_view _text;
  std::string_view _rest;
  const Node& _where;
  std::size_t _depth = 0;  ///< Factors open.
};

/// Anything but false, zero, nothing and an empty text.
bool IsTrue(const Node& node) {
  if (node.IsNumber()) return node.AsDouble() != 0;
  return node.IsScalar() ? node.AsText() != "false" && !node.AsText().empty() : !node.IsNull();
}

}  // namespace

// Goes through the written text once and never reads what it filled in, so a dollar sign inside a
// value stays as it is. With n = 3, "leg_${n}b" gives "leg_3b"; without the braces the name would
// be read as "nb".
std::string Interpolate(std::string_view text, const Variables& variables, const Node& where, DataBudget& budget) {
  std::string result;
  // Spent before it is added, so that text that doubles is refused before it is made.
  const auto append = [&](std::string_view piece) {
    budget.Spend(where, 0, piece.size());
    result += piece;
  };
  for (std::size_t dollar; (dollar = text.find('$')) != text.npos;) {
    append(text.substr(0, dollar));
    text.remove_prefix(dollar + 1);
    const bool braced = text.starts_with('{');
    const std::string_view name = text.substr(braced, NameLength(text.substr(braced)));
    if (name.empty()) {
      append("$");
      // Only the dollar sign has been passed, so the text after it is still searched: with n = 3,
      // "$$n" gives "$3".
      continue;
    }
    if (braced && !text.substr(name.size() + 1).starts_with('}')) where.Fail("\"${\" is not closed");
    const Node& value = ValueOf(name, variables, where);
    if (!value.IsNull()) append(value.AsText());
    // Passes the name and, when there are braces, both of them: for "${id}" that is 2 + 2
    // characters after the dollar sign.
    text.remove_prefix(name.size() + 2 * braced);
  }
  append(text);
  return result;
}

namespace {

/// Expands bodies, spending what it makes from a budget, and keeps what it makes within `kDeepestNesting`.
class Expander {
 public:
  explicit Expander(DataBudget& budget) : _budget(budget) {}

  // Expands the node as a single copy. Its own "repeat" and "when" are not acted on here, so a
  // caller that wants them obeyed goes through ForEachCopy first.
  Expanded ExpandWhole(const Node& node, const Variables& variables) {
    Node expanded = Expand(node, variables);
    return {std::move(expanded), _deepest};
  }

  void ForEachCopy(const Node& node, const Variables& variables, const std::function<void(const Variables&)>& visit) {
    const Node* condition = node.Find("when");
    const auto visitIfWanted = [&](const Variables& scope) {
      // The condition is worked out anew for each copy, with that copy's variables, so it may
      // depend on "i" or on the row.
      if (!condition || IsTrue(Aside(*condition, scope))) visit(scope);
    };
    const Node* repeat = node.Find("repeat");
    if (!repeat) return visitIfWanted(variables);

    const Node rows = Aside(*repeat, variables);
    // A scalar is a count and a list gives a copy for each row. With 3, "i" runs 0, 1, 2 and "n"
    // runs 1, 2, 3; zero or a negative count makes no copies.
    const int count = rows.IsScalar() ? rows.AsInt() : static_cast<int>(rows.Items().size());
    if (count > kMostCopies) rows.Fail("too many repeats");
    // Each copy holds the variables of its own.
    std::size_t scalarBytes = 0;
    for (const auto& [name, value] : variables) scalarBytes += value.IsScalar() ? value.AsText().size() : 0;
    for (int i = 0; i < count; ++i) {
      Variables scope = variables;
      scope["i"] = i;
      scope["n"] = i + 1;
      if (rows.IsList()) {
        const Node& row = scope["item"] = rows.Items()[i];
        if (row.IsMap()) {
          // The members of a row become variables by name, and win over outer ones and over "i",
          // "n" and "item". They are read from the rows and not through the reference above, which
          // points into the very map being added to.
          for (const auto& [name, value] : rows.Items()[i].Entries()) scope[name] = value;
        }
      }
      if (!_budget.Take(scope.size(), scalarBytes)) _budget.Refuse(*repeat, Keys());
      visitIfWanted(scope);
    }
  }

 private:
  /// A value that the expansion reads, such as a condition or the rows of a repeat, rather than one that it keeps.
  Node Aside(const Node& node, const Variables& variables) {
    // What is only read must not count towards the nesting of the result, so it is measured from
    // depth zero and both measures are put back. What it spends from the budget stays spent.
    const std::size_t depth = std::exchange(_depth, 0);
    const std::size_t deepest = _deepest;
    Node expanded = Expand(node, variables);
    _depth = depth;
    _deepest = deepest;
    return expanded;
  }

  Node Expand(const Node& node, const Variables& variables) {
    if (node.IsText()) return ExpandText(node, variables);
    if (!node.IsList() && !node.IsMap()) {
      Spend(node, {1, node.IsScalar() ? node.AsText().size() : 0, 0});
      return node;
    }

    // A map of just "repeat" and "value" stands for the value itself, which lets scalars be
    // repeated: with a repeat of 3 and a value of "$i", a list gains 0, 1 and 2. The caller has
    // already run the repeat.
    if (const Node* value = node.Find("value"); value && node.Entries().size() == 2 && node.Find("repeat")) {
      return Expand(*value, variables);
    }

    Spend(node, {1, 0, 1});
    ++_depth;
    Node result = node.IsList() ? Node::List() : Node::Map();
    // Most bodies repeat nothing, and make as many members as they hold.
    result.Reserve(node.IsList() ? node.Items().size() : node.Entries().size());
    result.SetOrigin(node.GetOrigin());
    if (node.IsList()) {
      for (const Node& item : node.Items()) {
        ForEachCopy(item, variables, [&](const Variables& scope) { result.Append(Expand(item, scope)); });
      }
    } else {
      for (const Node::Entry& entry : node.Entries()) {
        // These two have been acted on by the ForEachCopy call that led here, and are no data of
        // the result.
        if (entry.first == "repeat" || entry.first == "when") continue;
        _keys.push_back(entry.first);
        ForEachCopy(entry.second, variables, [&](const Variables& scope) {
          // A key is filled in per copy: "leg_$n" repeated twice gives "leg_1" and "leg_2". A key
          // without a parameter can be made only once, as the second copy meets the check for
          // duplicates.
          const std::string key = entry.first.find('$') == std::string::npos
                                      ? entry.first
                                      : Interpolate(entry.first, scope, entry.second, _budget);
          if (result.Find(key)) entry.second.Fail(fmt::format("the key \"{}\" is given twice", key));
          Spend(entry.second, {1, key.size(), 0});
          result.Set(key, Expand(entry.second, scope));
        });
        _keys.pop_back();
      }
    }
    --_depth;
    return result;
  }

  Node ExpandText(const Node& node, const Variables& variables) {
    const std::string_view text = node.AsText();
    // Only a bare name counts, so "$size" keeps a list or a number as it is, while "${size}" is
    // filled in as text.
    if (text.size() > 1 && text[0] == '$' && NameLength(text.substr(1)) == text.size() - 1) {
      // A parameter brings in its whole value, however many times it is named.
      const Node& value = ValueOf(text.substr(1), variables, node);
      Spend(node, DataSize::Of(value));
      return value;
    }
    Spend(node, {1, 0, 0});
    if (text.size() > 1 && text[0] == '=') {
      // Variables go in as text before the sum is read. With n = 3, "=2 * $n + 1" becomes "2 * 3 +
      // 1", which is 7; a variable holding "1 + 2" is not bracketed and would give 5.
      return Node(Arithmetic::Evaluate(Interpolate(text.substr(1), variables, node, _budget), node))
          .SetOrigin(node.GetOrigin());
    }
    if (text.find('$') == text.npos) {
      Spend(node, {0, text.size(), 0});
      return node;
    }
    return Node::Plain(Interpolate(text, variables, node, _budget)).SetOrigin(node.GetOrigin());
  }

  /// Spends what a value brings in at the depth where it is placed.
  void Spend(const Node& where, const DataSize& size) {
    if (!_budget.Take(size.values, size.bytes)) _budget.Refuse(where, Keys());
    // A value brings its own nesting along: one of height 2 placed inside 3 open lists reaches 5.
    const std::size_t height = _depth + size.height;
    if (height > kDeepestNesting) {
      where.Fail(fmt::format("lists and maps nest more than {} deep once it is expanded{}", kDeepestNesting,
                             _keys.empty() ? "" : fmt::format(", in \"{}\"", Keys())));
    }
    _deepest = std::max(_deepest, height);
  }

  std::string Keys() const { return fmt::format("{}", fmt::join(_keys, "/")); }

  DataBudget& _budget;
  std::size_t _depth = 0;               ///< Lists and maps open in what is being made.
  std::size_t _deepest = 0;             ///< Of what has been made.
  std::vector<std::string_view> _keys;  ///< Of the maps open, for errors.
};

}  // namespace

void ForEachCopy(const Node& node, const Variables& variables, DataBudget& budget,
                 const std::function<void(const Variables&)>& visit) {
  Expander(budget).ForEachCopy(node, variables, visit);
}

Expanded Expand(const Node& node, const Variables& variables, DataBudget& budget) {
  return Expander(budget).ExpandWhole(node, variables);
}

}  // namespace engine
