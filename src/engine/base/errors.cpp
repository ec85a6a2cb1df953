/*
 * Gets an exception's text by throwing it again, so that the handlers can sort it by type; null
 * gives an empty text.
 */
#include "engine/base/errors.h"

namespace engine {

std::string MessageOf(const std::exception_ptr& error) {
  if (!error) return {};
  try {
    std::rethrow_exception(error);
  } catch (const std::exception& exception) {
    return exception.what();
  } catch (...) {
    return "unknown exception";
  }
}

}  // namespace engine
