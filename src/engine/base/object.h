#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace engine {

class Object;
class Type;

namespace detail {

/// Where weak handles look for their object. Slots are reused but never freed, so a stale handle stays safe to test.
struct Slot {
  Object* object = nullptr;
  std::uint32_t generation = 0;
};

}  // namespace detail

/// Anything that a `Ref` can point to: scene objects, components and assets. The engine owns them all.
class Object {
 public:
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;
  virtual ~Object();

  /// The description of the object's own class.
  const Type& GetType() const { return *_type; }

  /// A component goes by the name of its scene object.
  virtual const std::string& Name() const = 0;

  /// Says which object this is, for logs: the names from its root down, joined by "/".
  virtual std::string Path() const { return Name(); }

  /// True from the call of `Destroy` on. Handles still reach the object until the end of that frame.
  bool IsMarkedForDestruction() const { return _marked; }

 protected:
  Object();

  /// Makes every handle test false. The memory lasts longer, since a callback of the object may still be running.
  void Expire();

 private:
  friend class RefBase;
  friend class Resources;
  friend class Type;
  friend class World;

  detail::Slot* _slot;
  const Type* _type = nullptr;
  bool _marked = false;
};

}  // namespace engine
