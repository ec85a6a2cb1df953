/*
 * Keeps the values that code gives an animator and parses and tests the conditions written over
 * them. Switches, numbers and triggers are all stored as floats, found by hashed name with a
 * linear search. A condition is parsed once into alternatives joined by `or`, each a list of terms
 * joined by `and`. Testing then goes through `FirstHolding`, whose choice of alternative also
 * decides which triggers are used up.
 */
#include "engine/animation/animator_parameters.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>

#include "engine/base/text.h"

namespace engine::animation {
namespace {

constexpr std::array<std::string_view, 6> kComparisons{"==", "!=", "<", "<=", ">", ">="};

// Rejects an empty word too, so text that ends after `and`, `or` or `not` fails to parse.
bool IsName(std::string_view word) { return !word.empty() && word.find_first_of("!<>=&|()") == word.npos; }

}  // namespace

float Parameters::Get(AnimatorId id) const {
  const auto found = std::ranges::find(_entries, id, &Entry::id);
  return found == _entries.end() ? 0 : found->value;
}

bool Parameters::IsTrigger(AnimatorId id) const {
  const auto found = std::ranges::find(_entries, id, &Entry::id);
  return found != _entries.end() && found->isTrigger;
}

// A new entry starts at 0, the value an unset parameter already reads as, so setting it to 0 for
// the first time does not count as a change.
void Parameters::Set(AnimatorId id, float value, bool isTrigger) {
  auto found = std::ranges::find(_entries, id, &Entry::id);
  if (found == _entries.end()) found = _entries.insert(found, {id, 0, isTrigger});
  _changed = _changed || found->value != value;
  *found = {id, value, isTrigger};
}

// Words are split at spaces only, so a sign needs a space on each side: `C>1` is a single word,
// which `IsName` refuses.
Condition::Condition(const Node& text) {
  std::vector<std::string_view> words = Split(text.AsText(), ' ');
  std::erase(words, "");
  std::size_t next = 0;
  const auto peek = [&] { return next < words.size() ? words[next] : std::string_view(); };
  // Moves on only when the word matches; `++next > 0` is there to advance and is true.
  const auto take = [&](std::string_view word) { return peek() == word && ++next > 0; };
  const auto require = [&](bool ok) {
    if (!ok) text.Fail(fmt::format("\"{}\" is not a condition like \"A and not B or C > 1\"", text.AsText()));
  };

  do {
    Terms& terms = _alternatives.emplace_back();
    do {
      const bool negated = take("not");
      require(IsName(peek()));
      // A bare name keeps the term's defaults, below or above 0 but not equal to it, so it holds
      // for any nonzero number.
      Term term{words[next++]};
      if (const std::string_view sign = peek(); std::ranges::count(kComparisons, sign) > 0) {
        ++next;
        const std::optional<float> threshold = ParseNumber<float>(peek());
        require(threshold.has_value());
        ++next;
        const bool differs = sign == "!=";
        // `<=` accepts below and equal. `!=` also ends in `=`, hence the separate test that keeps
        // it from accepting equality.
        term = {term.id, *threshold, differs || sign[0] == '<', !differs && sign.back() == '=',
                differs || sign[0] == '>'};
      }
      // Negation flips all three sides: `not C > 1` accepts below and equal, just as `C <= 1`
      // does.
      terms.push_back(negated ? Term{term.id, term.threshold, !term.below, !term.equal, !term.above} : term);
    } while (take("and"));
  } while (take("or"));
  require(next == words.size());
}

bool Condition::MentionsTrigger(const Parameters& parameters) const {
  return std::ranges::any_of(_alternatives, [&](const Terms& terms) {
    return std::ranges::any_of(terms, [&](const Term& term) { return parameters.IsTrigger(term.id); });
  });
}

// Only the first alternative that holds gives up its triggers: with both set, `A or B` uses A and
// leaves B for later. The list may already contain other layers' triggers, so the answer comes
// from its growth.
bool Condition::CollectTriggers(const Parameters& parameters, std::vector<AnimatorId>& triggers) const {
  const std::size_t before = triggers.size();
  if (const Terms* terms = FirstHolding(parameters)) {
    for (const Term& term : *terms) {
      if (parameters.IsTrigger(term.id) && parameters.Get(term.id) != 0) triggers.push_back(term.id);
    }
  }
  return triggers.size() > before;
}

const Condition::Terms* Condition::FirstHolding(const Parameters& parameters) const {
  const auto holds = [&](const Term& term) {
    const float value = parameters.Get(term.id);
    return value < term.threshold ? term.below : value > term.threshold ? term.above : term.equal;
  };
  for (const Terms& terms : _alternatives) {
    if (std::ranges::all_of(terms, holds)) return &terms;
  }
  return nullptr;
}

}  // namespace engine::animation
