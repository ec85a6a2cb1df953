#pragma once

#include <filesystem>
#include <functional>
#include <string>

#include "engine/base/ordered_map.h"
#include "engine/storage/file_store.h"

namespace Harbek::Tools::Class {

/// The value of each placeholder, in the order in which they are filled.
using Replacements = engine::OrderedMap<std::string, std::string>;

/// Gives the regular expression that stands for a key, in place of "{{key}}".
using TemplatePattern = std::function<std::string(const std::string& key)>;

namespace TemplateString {

/// Fills one key after another, so a value may hold the placeholder of a later key. A key is part of a regular
/// expression and a value is a replacement pattern, in which "$$" gives a dollar sign. Throws `ArgumentError` for a
/// pattern that is not valid.
std::string replace(std::string input, const Replacements& replacement, const TemplatePattern& templatePredica = {});

}  // namespace TemplateString

namespace TemplateFile {

/// Fills the text resource `inputFile`, and both writes the result to `outputFile` and answers it.
std::string replace(std::string_view inputFile, const std::filesystem::path& outputFile,
                    const Replacements& replacement, const TemplatePattern& templatePredica = {},
                    std::filesystem::perms permissions = engine::kReadableByAll);

}  // namespace TemplateFile

}  // namespace Harbek::Tools::Class
