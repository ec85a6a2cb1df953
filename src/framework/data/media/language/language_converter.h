#pragma once

#include <string>

namespace Corvana::Services::DevTools::Language {

enum class DeviceLanguage {
  Afrikaans,
  Arabic,
  Basque,
  Belarusian,
  Bulgarian,
  Catalan,
  Chinese,
  Czech,
  Danish,
  Dutch,
  English,
  Estonian,
  Faroese,
  Finnish,
  French,
  German,
  Greek,
  Hebrew,
  Hungarian,
  Icelandic,
  Indonesian,
  Italian,
  Japanese,
  Korean,
  Latvian,
  Lithuanian,
  Norwegian,
  Polish,
  Portuguese,
  Romanian,
  Russian,
  SerboCroatian,
  Slovak,
  Slovenian,
  Spanish,
  Swedish,
  Thai,
  Turkish,
  Ukrainian,
  Vietnamese,
  Unknown,
};

/// From the device's language to the codes that translations use. A language without a code gets "en".
namespace LanguageConverter {

DeviceLanguage SystemLanguage();

/// The back office speaks "fr" and "en".
std::string GetSystemLanguageFormatedForBack();

/// The code of local texts. Tables rely on its few departures from the standard, such as "by", "iw" and "in".
std::string GetSystemLanguageFormated();

}  // namespace LanguageConverter

}  // namespace Corvana::Services::DevTools::Language
