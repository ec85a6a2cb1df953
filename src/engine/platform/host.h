#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "engine/base/errors.h"
#include "engine/base/ordered_map.h"

namespace engine {

/// Names something of the host whose methods can be called: its activity, a service or a class.
struct HostObject {
  std::string name;

  bool operator==(const HostObject&) const = default;
};

/// A map of texts as the host receives it, in the order in which the entries were put.
using HostMap = OrderedMap<std::string, std::string>;

/// An argument or a result. The host tells methods of one name apart by these types, so the width
/// of a number matters. `std::monostate` is null, and the result of a method that has none.
using HostValue = std::variant<std::monostate, bool, std::int32_t, std::int64_t, double, std::string,
                               std::vector<std::int64_t>, HostMap, HostObject>;
using HostArguments = std::vector<HostValue>;

/// A text for the operation `method` of the scene object named `object`.
struct HostMessage {
  std::string object;
  std::string method;
  std::string text;
};

/// The host refused a call, or answered with a value of the wrong type.
struct HostError : Error {
  using Error::Error;
};

/// The application that the game runs inside: it is called by method name and answers either with
/// the call's result or, later, with a text message to a scene object.
class Host {
 public:
  /// The object that serves the publisher's methods and hands out the system services.
  static constexpr std::string_view kActivity = "currentActivity";

  virtual ~Host() = default;

  /// Throws `HostError` for an unknown object or method and for arguments of the wrong types.
  virtual HostValue Call(std::string_view object, std::string_view method, const HostArguments& arguments) = 0;

  /// Queues a message for the start of the next frame, so that no answer overtakes its own call.
  void Send(HostMessage message);
};

/// The running engine's host, or null when the game runs without one.
Host* CurrentHost();

/// The result of `method` as a `T`. A null text is the empty text.
template <class T>
T HostResult(HostValue value, std::string_view method) {
  if (T* result = std::get_if<T>(&value)) return std::move(*result);
  if (std::is_same_v<T, std::string> && std::holds_alternative<std::monostate>(value)) return T{};
  throw HostError("the host's " + std::string(method) + " answered with a value of the wrong type");
}

/// A call on one line, for logs and tests: `openAd("level_win")`. A 64-bit integer ends in `L`.
std::string FormatHostCall(std::string_view method, const HostArguments& arguments);

}  // namespace engine
