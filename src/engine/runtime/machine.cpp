#include "engine/runtime/machine.h"

#include <SDL_locale.h>

#include <cstdlib>

#include "engine/base/errors.h"
#include "engine/base/text.h"
#include "engine/runtime/engine.h"

namespace engine {

std::filesystem::path UserDataFolder() {
  const auto isAbsolute = [](const char* path) { return path && path[0] == '/'; };
  if (const char* data = std::getenv("XDG_DATA_HOME"); isAbsolute(data)) return data;
  if (const char* home = std::getenv("HOME"); isAbsolute(home)) return std::filesystem::path(home) / ".local/share";
  throw StorageError("there is no home folder to save in: name a folder with --data-dir");
}

std::string SystemLanguage() {
  const std::unique_ptr<SDL_Locale, void (*)(void*)> locales(SDL_GetPreferredLocales(), SDL_free);
  const std::string_view language = locales && locales->language ? locales->language : "";
  return language.size() == 2 ? ToLower(language) : "en";
}

std::vector<std::filesystem::path> InstalledAssetFolders() {
  const std::filesystem::path share =
      std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path() / "share/ostrel";
  return {share / "assets", share / "generated"};
}

}  // namespace engine
