#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/reflect/node.h"

namespace engine {

/// Puts a tree together from a parser's stream of values.
class NodeAssembler {
 public:
  /// Starts a list or a map, which takes the values added until `Close`.
  void Open(Node container) {
    // Trees are walked and freed recursively.
    if (_open.size() == kDeepestNesting) container.Fail("nested too deeply");
    _open.push_back({std::move(container), {}});
  }

  /// Gives the finished container, for the caller to `Add`.
  Node Close() {
    Node container = std::move(_open.back().container);
    _open.pop_back();
    return container;
  }

  /// In a map, keys and values take turns.
  void Add(Node node) {
    if (_open.empty()) {
      _root = std::move(node);
      return;
    }
    auto& [container, key] = _open.back();
    if (container.IsList()) {
      container.Append(std::move(node));
    } else if (!key) {
      if (container.Find(node.AsText())) node.Fail("the key \"" + node.AsText() + "\" is given twice");
      key = std::move(node);
    } else {
      // A block value starts on a later line than its key, which is where a reader looks.
      container.Set(key->AsText(), std::move(node.SetOrigin(key->GetOrigin())));
      key.reset();
    }
  }

  Node TakeRoot() { return std::move(_root); }

  /// The lists and maps open.
  std::size_t Depth() const { return _open.size(); }

  /// The keys of the maps open so far, such as "children/Guard/Sentry", to say where in a file a value lies.
  std::string KeyPath() const {
    std::string path;
    for (const auto& [container, key] : _open) {
      if (!key) continue;
      if (!path.empty()) path += '/';
      path += key->AsText();
    }
    return path;
  }

 private:
  struct Level {
    Node container;
    std::optional<Node> key;
  };

  std::vector<Level> _open;
  Node _root;
};

}  // namespace engine
