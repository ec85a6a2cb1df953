#pragma once

#include <string>
#include <string_view>

/// For texts that people read: every alphabet changes, letter by letter, as a language (two lower-case letters) has it.
namespace engine {

std::string InUpperCase(std::string_view text, std::string_view language);
std::string InLowerCase(std::string_view text, std::string_view language);

}  // namespace engine
