#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/render/renderer.h"
#include "engine/render/shape_part.h"

namespace engine {

class BakedShape;

/// Throws soft discs, or small solids, along its object's +Z. They live in world space and in game time. The renderer's
/// colour is the one with which they are born; a pair of numbers is a range to draw from.
class ParticleSystem final : public Renderer {
 public:
  static void Describe(TypeBuilder<ParticleSystem>& type);

  /// These three also act on the particle systems below this one. `Play` starts over, and lets live particles be.
  void Play();
  /// No more are born.
  void Stop();
  /// Removes the live ones.
  void Clear();

  /// True while it emits or has live particles.
  bool IsPlaying() const { return _emitting || !_particles.empty(); }
  int ParticleCount() const { return static_cast<int>(_particles.size()); }
  void SetStartColor(Color color) { SetColor(color); }

  DrawState State() const override;
  Extent WorldExtent() override;
  void Emit(Geometry& geometry, const View& view) override;

 private:
  struct Particle {
    Vec3 position, velocity;
    Vec3 axis;  ///< What a solid tumbles about.
    Color color;
    float size, angle, lifetime;
    float age = 0;
  };

  void OnEnable() override;
  void OnDisable() override;
  void OnLateUpdate() override;
  const Material& DefaultMaterial() const override;

  void Begin();
  void Spawn(int count);
  void Advance(float delta);
  template <class Action>
  static void ForEachBelow(const Transform& transform, const Action& action);

  int _burst = 0;       ///< Born at the start of each cycle.
  float _rate = 0;      ///< Born in a second.
  float _duration = 1;  ///< Of a cycle.
  bool _loop = false;
  bool _playOnEnable = false;
  Vec2 _lifetime{1};
  Vec2 _speed{1};
  Vec2 _size{0.2f};
  float _endSize = 1;              ///< A share of the size at birth.
  std::optional<Color> _endColor;  ///< When absent, discs fade out and solids keep their colour.
  float _spread = 25;              ///< Degrees from +Z; 180 is every way.
  float _radius = 0;               ///< Of the ball in which they are born.
  float _gravity = 0;              ///< Downwards, in units a second squared.
  float _drag = 0;                 ///< Per second.
  float _spin = 0;                 ///< Degrees a second.
  std::optional<Primitive> _mesh;
  Vec3 _proportions{1};  ///< Of the solid.
  float _glow = 0;

  std::vector<Particle> _particles;
  std::shared_ptr<BakedShape> _solid;
  bool _emitting = false;
  bool _burstDue = false;
  float _time = 0;  ///< Into the cycle.
  float _owed = 0;  ///< The part of a particle that the rate has built up.
};

}  // namespace engine
