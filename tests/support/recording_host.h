#pragma once

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/platform/host.h"

/// A host that notes every call. It shows nothing and sends no message by itself.
class RecordingHost final : public engine::Host {
 public:
  engine::HostValue Call(std::string_view object, std::string_view method,
                         const engine::HostArguments& arguments) override {
    _calls.push_back(engine::FormatHostCall(method, arguments));
    return behind ? behind->Call(object, method, arguments) : answers[std::string(method)];
  }

  /// The calls since the last time that they were taken.
  std::vector<std::string> Take() { return std::exchange(_calls, {}); }

  std::map<std::string, engine::HostValue> answers;  ///< By method; null for the others.
  std::shared_ptr<engine::Host> behind;              ///< When set, it takes each call too, and gives the answer.

 private:
  std::vector<std::string> _calls;
};
