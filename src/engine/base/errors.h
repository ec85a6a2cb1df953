#pragma once

#include <exception>
#include <stdexcept>
#include <string>

namespace engine {

/// Base of the errors that report a misuse. The frame loop logs whatever escapes a callback and goes on.
struct Error : std::runtime_error {
  using std::runtime_error::runtime_error;
};

/// Something absent or destroyed was used.
struct NullReferenceError : Error {
  using Error::Error;
};

struct ArgumentError : Error {
  using Error::Error;
};

struct InvalidCastError : Error {
  using Error::Error;
};

/// The call does not fit the state of its object.
struct InvalidOperationError : Error {
  using Error::Error;
};

/// Text or bytes that do not have the form asked for.
struct FormatError : Error {
  using Error::Error;
};

/// A file or the data folder could not be read or written.
struct StorageError : Error {
  using Error::Error;
};

/// Broken data. The text names the file, the line and the object, as far as they are known.
struct DataError : Error {
  using Error::Error;
};

/// The text of any exception.
std::string MessageOf(const std::exception_ptr& error);

}  // namespace engine
