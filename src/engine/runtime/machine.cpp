/*
 * Answers each question afresh from the environment, SDL or the kernel, keeping no state and
 * needing no running engine.
 */
#include "engine/runtime/machine.h"

#include <SDL_locale.h>
#include <ifaddrs.h>
#include <net/if.h>

#include <cstdlib>

#include "engine/base/errors.h"
#include "engine/base/text.h"
#include "engine/runtime/engine.h"
#include "install_layout.h"

namespace engine {

std::filesystem::path UserDataFolder() {
  // An empty or relative path counts as unset, so `XDG_DATA_HOME=data` falls through to `HOME`.
  const auto isAbsolute = [](const char* path) { return path && path[0] == '/'; };
  if (const char* data = std::getenv("XDG_DATA_HOME"); isAbsolute(data)) return data;
  if (const char* home = std::getenv("HOME"); isAbsolute(home)) return std::filesystem::path(home) / ".local/share";
  throw StorageError("there is no home folder to save in: name a folder with --data-dir");
}

std::string SystemLanguage() {
  const std::unique_ptr<SDL_Locale, void (*)(void*)> locales(SDL_GetPreferredLocales(), SDL_free);
  const std::string_view language = locales && locales->language ? locales->language : "";
  // Only the first preferred locale counts, and a three-letter code such as "fil" gives "en".
  return language.size() == 2 ? ToLower(language) : "en";
}

Network SystemNetwork() {
  ifaddrs* first = nullptr;
  if (getifaddrs(&first) != 0) return Network::None;
  Network best = Network::None;
  for (const ifaddrs* link = first; link; link = link->ifa_next) {
    if (!(link->ifa_flags & IFF_RUNNING) || (link->ifa_flags & IFF_LOOPBACK)) continue;
    // The kernel's name for a mobile modem.
    const bool mobile = std::string_view(link->ifa_name).starts_with("ww");
    // The order of the enumerators in `Network` decides which connection wins.
    best = std::max(best, mobile ? Network::Carrier : Network::LocalArea);
  }
  freeifaddrs(first);
  return best;
}

std::vector<std::filesystem::path> InstalledAssetFolders() {
  // Starts from the program's own path, not the working folder: `/opt/game/bin/run` with
  // "../share/ostrel" gives `/opt/game/share/ostrel`.
  const std::filesystem::path share =
      (std::filesystem::read_symlink("/proc/self/exe").parent_path() / OSTREL_SHARE_FROM_PROGRAMS).lexically_normal();
  return {share / "assets", share / "generated"};
}

}  // namespace engine
