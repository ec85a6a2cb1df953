#include "framework/data/media/language/language_converter.h"

#include "engine/runtime/application.h"

namespace Corvana::Services::DevTools::Language::LanguageConverter {
namespace {

using enum DeviceLanguage;

struct Entry {
  DeviceLanguage language;
  std::string_view code;
};

constexpr Entry supportedLanguageByBack[] = {{French, "fr"}, {English, "en"}};

constexpr Entry supportedLanguageLocal[] = {
    {Afrikaans, "af"},  {Arabic, "ar"},        {Basque, "eu"},   {Belarusian, "by"}, {Bulgarian, "bg"},
    {Catalan, "ca"},    {Chinese, "zh"},       {Czech, "cs"},    {Danish, "da"},     {Dutch, "nl"},
    {English, "en"},    {Estonian, "et"},      {Faroese, "fo"},  {Finnish, "fi"},    {French, "fr"},
    {German, "de"},     {Greek, "el"},         {Hebrew, "iw"},   {Hungarian, "hu"},  {Icelandic, "is"},
    {Indonesian, "in"}, {Italian, "it"},       {Japanese, "ja"}, {Korean, "ko"},     {Latvian, "lv"},
    {Lithuanian, "lt"}, {Norwegian, "no"},     {Polish, "pl"},   {Portuguese, "pt"}, {Romanian, "ro"},
    {Russian, "ru"},    {SerboCroatian, "sh"}, {Slovak, "sk"},   {Slovenian, "sl"},  {Spanish, "es"},
    {Swedish, "sv"},    {Thai, "th"},          {Turkish, "tr"},  {Ukrainian, "uk"},  {Vietnamese, "vi"},
    {Unknown, "en"}};

/// What a device says where that is not the local code.
constexpr Entry kOtherDeviceCodes[] = {{Belarusian, "be"},    {Hebrew, "he"},       {Indonesian, "id"},
                                       {Norwegian, "nb"},     {Norwegian, "nn"},    {SerboCroatian, "bs"},
                                       {SerboCroatian, "hr"}, {SerboCroatian, "sr"}};

std::optional<DeviceLanguage> DeviceLanguageIn(std::span<const Entry> table) {
  const auto found = std::ranges::find(table, engine::Application::Device().language, &Entry::code);
  return found == table.end() ? std::nullopt : std::optional(found->language);
}

std::string CodeIn(std::span<const Entry> table) {
  const auto found = std::ranges::find(table, SystemLanguage(), &Entry::language);
  return std::string(found == table.end() ? "en" : found->code);
}

}  // namespace

DeviceLanguage SystemLanguage() {
  return DeviceLanguageIn(supportedLanguageLocal).value_or(DeviceLanguageIn(kOtherDeviceCodes).value_or(Unknown));
}

std::string GetSystemLanguageFormatedForBack() { return CodeIn(supportedLanguageByBack); }

std::string GetSystemLanguageFormated() { return CodeIn(supportedLanguageLocal); }

}  // namespace Corvana::Services::DevTools::Language::LanguageConverter
