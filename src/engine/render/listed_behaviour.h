#pragma once

#include <vector>

#include "engine/scene/behaviour.h"

namespace engine {

/// A behaviour that drawing can find without walking the scene. `T` is the class that derives from this.
template <class T>
class ListedBehaviour : public Behaviour {
 public:
  /// Those that are enabled now, in an order that the same game repeats. Don't enable or disable one while walking it.
  static const std::vector<T*>& AllEnabled() { return Global<List>().members; }

 protected:
  void OnEnable() override {
    std::vector<T*>& members = Global<List>().members;
    _place = members.size();
    members.push_back(static_cast<T*>(this));
  }

  void OnDisable() override {
    std::vector<T*>& members = Global<List>().members;
    static_cast<ListedBehaviour*>(members.back())->_place = _place;
    members[_place] = members.back();
    members.pop_back();
  }

 private:
  struct List {
    std::vector<T*> members;
  };

  size_t _place = 0;
};

}  // namespace engine
