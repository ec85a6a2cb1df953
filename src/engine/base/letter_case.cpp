#include "engine/base/letter_case.h"

#include <clocale>
#include <cwctype>
#include <memory>

#include "engine/base/text.h"

namespace engine {
namespace {

std::string MapLetters(std::string_view text, wint_t (*map)(wint_t, locale_t),
                       std::string (*mapAscii)(std::string_view)) {
  // This locale holds Unicode's own tables, whatever the user's is.
  const std::unique_ptr<std::remove_pointer_t<locale_t>, void (*)(locale_t)> unicode(
      newlocale(LC_CTYPE_MASK, "C.UTF-8", nullptr), freelocale);
  if (!unicode) return mapAscii(text);
  std::string mapped;
  while (!text.empty()) AppendCodePoint(mapped, map(TakeCodePoint(text), unicode.get()));
  return mapped;
}

/// In these, a letter keeps its dot or its lack of one in both cases.
bool HasDotlessI(std::string_view language) { return language == "tr" || language == "az"; }

}  // namespace

std::string InUpperCase(std::string_view text, std::string_view language) {
  return MapLetters(HasDotlessI(language) ? ReplaceAll(text, "i", "İ") : text, towupper_l, ToUpper);
}

std::string InLowerCase(std::string_view text, std::string_view language) {
  return MapLetters(HasDotlessI(language) ? ReplaceAll(text, "I", "ı") : text, towlower_l, ToLower);
}

}  // namespace engine
