/*
 * Fills placeholders in a text by running one regular expression per key, each over the result of
 * the one before. The file variant loads a text resource, fills it the same way and writes the
 * outcome.
 */
#include "framework/core/tools/text/template_string.h"

#include <regex>

#include "engine/assets/resources.h"
#include "engine/base/errors.h"
#include "engine/base/log.h"

namespace Harbek::Tools::Class {
namespace {

/// `std::regex` refuses a brace that opens no repetition count; in a template it stands for itself.
std::string EscapeLiteralBraces(const std::string& pattern) {
  // Escapes and counts are matched first and kept whole, so `\{` is not escaped twice and `a{2}`
  // still repeats. Any other brace gets a backslash: `<{name}>` becomes `<\{name\}>`.
  const std::regex escapeOrCountOrBrace(R"((\\.|\{\d+(?:,\d*)?\})|[{}])");
  std::string escaped;
  auto rest = pattern.begin();
  for (std::smatch match; std::regex_search(rest, pattern.end(), match, escapeOrCountOrBrace); rest = match[0].second) {
    escaped += match.prefix().str() + (match[1].matched ? "" : "\\") + match.str();
  }
  // Adds what follows the last match, which is the whole pattern when it has no braces.
  return escaped.append(rest, pattern.end());
}

}  // namespace

std::string TemplateString::replace(std::string input, const Replacements& replacement,
                                    const TemplatePattern& templatePredica) {
  for (const auto& [key, value] : replacement) {
    // Serves the log and the error message, and is the expression itself only when the caller
    // supplies a pattern.
    const std::string pattern = templatePredica ? templatePredica(key) : "{{" + key + "}}";
    engine::Log::Info("replacement string " + pattern);
    try {
      // The placeholder's own braces are never a count, not even around a key of digits.
      const std::regex expression(EscapeLiteralBraces(templatePredica ? pattern : R"(\{\{)" + key + R"(\}\})"));
      input = std::regex_replace(input, expression, value);
    } catch (const std::regex_error& error) {
      throw engine::ArgumentError(pattern + " is not a valid pattern: " + error.what());
    }
  }
  return input;
}

std::string TemplateFile::replace(std::string_view inputFile, const std::filesystem::path& outputFile,
                                  const Replacements& replacement, const TemplatePattern& templatePredica,
                                  std::filesystem::perms permissions) {
  const auto resource = engine::Resources::Load<engine::TextAsset>(inputFile);
  if (!resource) throw engine::DataError("There is no text resource " + std::string(inputFile));
  std::string text = TemplateString::replace(resource->text, replacement, templatePredica);
  // Comes after all replacements, so a missing resource or an invalid pattern leaves the output
  // file as it was.
  engine::ReplaceFile(outputFile, text, permissions);
  return text;
}

}  // namespace Harbek::Tools::Class
