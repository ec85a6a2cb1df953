/*
 * Runs a program in a temporary folder of its own and hands back its exit code and both output
 * streams, which pass through files there.
 */
#include "support/program.h"

#include <fmt/format.h>
#include <sys/wait.h>

#include "drive/temporary_folder.h"
#include "engine/storage/file_store.h"

ProgramRun RunProgram(std::string_view name, std::string_view arguments, std::string_view input) {
  const drive::TemporaryFolder folder;
  engine::ReplaceFile(folder.Path() / "in", input);
  // The program is looked for beside the running test's own executable.
  const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe").parent_path() / name;
  const int status = std::system(fmt::format("cd '{}' && env -u DISPLAY -u WAYLAND_DISPLAY '{}' {} <in >out 2>errors",
                                             folder.Path().string(), program.string(), arguments)
                                     .c_str());
  // `std::system` gives a wait status, not the exit code: on Linux an exit code of 1 comes back as
  // 256.
  return {WEXITSTATUS(status), *engine::ReadFile(folder.Path() / "out"), *engine::ReadFile(folder.Path() / "errors")};
}
