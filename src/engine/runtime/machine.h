#pragma once

#include <filesystem>
#include <string>

/// What a program asks the machine before it has an engine.
namespace engine {

enum class Network;

/// Where this user's applications keep their data. Throws `StorageError` when the environment does not say.
std::filesystem::path UserDataFolder();

/// Two lower-case letters; "en" when the system names no language.
std::string SystemLanguage();

/// The best kind of connection that is up, whether or not it leads anywhere.
Network SystemNetwork();

}  // namespace engine
