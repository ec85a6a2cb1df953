/*
 * Answers questions about the application from one global state and from the running engine's
 * setup. `Quit` raises a flag of its own, apart from the one that `IsQuitting` reads.
 */
#include "engine/runtime/application.h"

#include <fmt/format.h>

#include "engine/base/errors.h"
#include "engine/math/random.h"
#include "engine/runtime/application_state.h"
#include "engine/runtime/engine.h"
#include "engine/storage/file_store.h"

namespace engine {

void ProjectSettings::Describe(TypeBuilder<ProjectSettings>& type) {
  type.Field("name", &ProjectSettings::name)
      .Field("identifier", &ProjectSettings::identifier)
      .Field("version", &ProjectSettings::version)
      .Field("scenes", &ProjectSettings::scenes)
      .Field("layers", &ProjectSettings::layers)
      .Field("tags", &ProjectSettings::tags)
      .Field("colors", &ProjectSettings::colors);
}

namespace Application {
namespace {

ApplicationState& State() { return Global<ApplicationState>(); }

// Answers the saved identifier if it is well formed, or else a fresh one, which it tries to save.
// When storage fails the error is logged and the fresh one is still answered.
std::string LoadOrDrawIdentifier() {
  constexpr std::string_view kFile = "device-id";
  constexpr std::size_t kDigits = 32;
  Random random = Random::Fresh();
  std::string identifier;
  while (identifier.size() < kDigits) identifier += fmt::format("{:08x}", random.NextBits());
  try {
    const std::string saved = FileStore::Read(kFile).value_or("");
    // A file of another length or with other characters, upper-case digits included, is replaced.
    if (saved.size() == kDigits && saved.find_first_not_of("0123456789abcdef") == saved.npos) return saved;
    FileStore::Replace(kFile, identifier);
  } catch (const StorageError& error) {
    Log::Error(error.what());
  }
  return identifier;
}

}  // namespace

const ProjectSettings& Project() { return State().project; }
const DeviceInfo& Device() { return Engine::Current().Setup().device; }

const std::string& DeviceIdentifier() {
  // A reference into the state: the first call fills it, so later calls touch no file and agree
  // with the first even if saving failed.
  std::string& identifier = State().deviceIdentifier;
  if (identifier.empty()) identifier = LoadOrDrawIdentifier();
  return identifier;
}

void Quit() { State().quitRequested = true; }
bool IsQuitting() { return State().quitting; }
bool IsMainThread() { return Engine::Current().IsMainThread(); }
int TargetFrameRate() { return State().targetFrameRate; }
void SetTargetFrameRate(int rate) { State().targetFrameRate = std::max(rate, 0); }
int VSyncCount() { return State().vSyncCount; }
void SetVSyncCount(int count) { State().vSyncCount = std::max(count, 0); }

}  // namespace Application
}  // namespace engine
