/*
 * Creates a uniquely named folder on construction and deletes it on destruction, ignoring any
 * error then.
 */
#include "drive/temporary_folder.h"

#include <cstdlib>

#include "engine/base/errors.h"

namespace drive {

TemporaryFolder::TemporaryFolder() {
  std::string pattern = std::filesystem::temp_directory_path() / "ostrel-XXXXXX";
  // mkdtemp replaces the X's in place, so `pattern` holds the real name afterwards.
  if (!mkdtemp(pattern.data())) throw engine::StorageError("cannot make the temporary folder " + pattern);
  _path = pattern;
}

TemporaryFolder::~TemporaryFolder() {
  std::error_code ignored;
  std::filesystem::remove_all(_path, ignored);
}

}  // namespace drive
