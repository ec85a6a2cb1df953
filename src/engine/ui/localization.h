#pragma once

#include <string>

/// The table of labels: every file under "labels/", each a map from a key to its texts by language, such as
/// `Continue: {zh: 继续}`. It is read on first use, in the device's language.
namespace engine::Localization {

/// The key's text in the device's language, else in English, else `key` itself.
const std::string& Translate(const std::string& key);

/// A temporary key would leave the result dangling, so this form copies.
inline std::string Translate(std::string&& key) { return Translate(key); }

}  // namespace engine::Localization
