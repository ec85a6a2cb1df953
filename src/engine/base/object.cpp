/*
 * Gives each object a slot that outlasts it, through which a handle can tell that the object is
 * gone. Slots are reused, and their generation tells one occupant from the next.
 */
#include "engine/base/object.h"

#include <deque>
#include <mutex>
#include <vector>

#include "engine/base/errors.h"
#include "engine/base/ref.h"
#include "engine/base/text.h"

namespace engine {
namespace {

/// Outlives every engine, because a handle may.
struct SlotPool {
  std::mutex mutex;
  // A deque leaves its elements in place as it grows at the end, so pointers to slots stay valid.
  std::deque<detail::Slot> slots;
  std::vector<detail::Slot*> unused;
};

SlotPool& Pool() {
  static SlotPool& pool = *new SlotPool;
  return pool;
}

}  // namespace

Object::Object() {
  SlotPool& pool = Pool();
  const std::lock_guard lock(pool.mutex);
  if (pool.unused.empty()) {
    _slot = &pool.slots.emplace_back();
  } else {
    _slot = pool.unused.back();
    pool.unused.pop_back();
  }
  _slot->object = this;
}

Object::~Object() { Expire(); }

void Object::Expire() {
  // Expire may come before the destructor, which then finds nothing left to do.
  if (!_slot) return;
  _slot->object = nullptr;
  ++_slot->generation;
  SlotPool& pool = Pool();
  const std::lock_guard lock(pool.mutex);
  // Comes after the slot is emptied, since another thread may take it as soon as the mutex is
  // free.
  pool.unused.push_back(_slot);
  _slot = nullptr;
}

void RefBase::ThrowMissing(const std::type_info& type) const {
  throw NullReferenceError(_slot ? "the " + NameOfClass(type) + " has been destroyed"
                                 : "no " + NameOfClass(type) + " is set");
}

}  // namespace engine
