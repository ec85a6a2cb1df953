#pragma once

#include <vector>

#include "engine/scene/behaviour.h"

namespace engine {

/// The behaviours that get one callback, in the order in which they were enabled. They may come and go during a walk.
class CallbackList {
 public:
  explicit CallbackList(Callback callback) : _index(static_cast<int>(callback)) {}

  /// Does nothing unless the behaviour's class overrides the callback.
  void Add(Behaviour& behaviour) {
    if (!(behaviour.GetType().Callbacks() >> _index & 1)) return;
    behaviour._places[_index] = static_cast<int>(_behaviours.size());
    _behaviours.push_back(&behaviour);
  }

  void Remove(Behaviour& behaviour) {
    int& place = behaviour._places[_index];
    if (place < 0) return;
    _behaviours[std::exchange(place, -1)] = nullptr;
    ++_gaps;
  }

  bool IsEmpty() const { return _behaviours.size() == _gaps; }

  /// Visits those that were there when the walk began and still are.
  template <class Visit>
  void Walk(Visit visit) {
    if (_gaps > 0) CloseGaps();
    for (std::size_t i = 0, count = _behaviours.size(); i < count; ++i) {
      if (_behaviours[i]) visit(*_behaviours[i]);
    }
  }

 private:
  void CloseGaps() {
    std::erase(_behaviours, nullptr);
    for (std::size_t i = 0; i < _behaviours.size(); ++i) _behaviours[i]->_places[_index] = static_cast<int>(i);
    _gaps = 0;
  }

  int _index;
  std::vector<Behaviour*> _behaviours;
  std::size_t _gaps = 0;
};

}  // namespace engine
