/*
 * Simulates particles in world space and turns them into triangles for a view. Each late update
 * first moves and ages the live ones and removes the expired, then adds those that the rate and a
 * due burst call for, so the new ones stay at their birthplace until the next update. `Play`
 * bursts at once, while enabling only marks the burst as due. Stopping ends births but lets live
 * particles finish; disabling removes them.
 */
#include "engine/render/particle_system.h"

#include "engine/base/growth.h"
#include "engine/math/random.h"
#include "engine/render/frame/disc_textures.h"
#include "engine/render/geometry/baked_shape.h"

namespace engine {
namespace {

constexpr int kMostParticles = 500;

/// Apart from the game's generator, so that retuning an effect never changes a floor.
struct ParticleRandom {
  Random random{1};
};

}  // namespace

void ParticleSystem::Describe(TypeBuilder<ParticleSystem>& type) {
  using P = ParticleSystem;
  type.Base<Renderer>().Field("burst", &P::_burst).Field("rate", &P::_rate).Field("duration", &P::_duration);
  type.Field("loop", &P::_loop).Field("playOnEnable", &P::_playOnEnable).Field("lifetime", &P::_lifetime);
  type.Field("speed", &P::_speed).Field("size", &P::_size).Field("endSize", &P::_endSize);
  type.Field("endColor", &P::_endColor).Field("spread", &P::_spread).Field("radius", &P::_radius);
  type.Field("gravity", &P::_gravity).Field("drag", &P::_drag).Field("spin", &P::_spin).Field("mesh", &P::_mesh);
  type.Field("proportions", &P::_proportions).Field("glow", &P::_glow);
  type.Operation("Play", &P::Play).Operation("Stop", &P::Stop).Operation("Clear", &P::Clear);
}

// Visits the systems on this object, then those of its descendants, enabled or not; an action that
// needs an enabled one has to check for itself, as `Begin` does.
template <class Action>
void ParticleSystem::ForEachBelow(const Transform& transform, const Action& action) {
  for (const auto& component : transform.Owner().Components())
    if (auto* system = dynamic_cast<ParticleSystem*>(component.get())) action(*system);
  for (const Transform* child : transform.Children()) ForEachBelow(*child, action);
}

void ParticleSystem::Play() {
  ForEachBelow(GetTransform(), [](ParticleSystem& system) { system.Begin(); });
}

void ParticleSystem::Stop() {
  ForEachBelow(GetTransform(), [](ParticleSystem& system) { system._emitting = false; });
}

void ParticleSystem::Clear() {
  ForEachBelow(GetTransform(), [](ParticleSystem& system) { system._particles.clear(); });
}

void ParticleSystem::OnEnable() {
  Renderer::OnEnable();
  if (!_playOnEnable) return;
  // Whoever made the object may yet move it, so the burst waits for the end of the frame.
  _emitting = _burstDue = true;
  _time = 0;
}

void ParticleSystem::OnDisable() {
  Renderer::OnDisable();
  _emitting = false;
  _particles.clear();
}

void ParticleSystem::Begin() {
  if (!IsActiveAndEnabled()) return;
  _emitting = true;
  // The burst is born right here, so one still due from enabling is cancelled, or it would come
  // twice.
  _burstDue = false;
  _time = 0;
  Spawn(_burst);
}

void ParticleSystem::OnLateUpdate() {
  if (!IsPlaying()) return;
  const float delta = Time::Delta();
  Advance(delta);
  if (!_emitting) return;
  _owed += _rate * delta;
  // Only whole particles are born, and the fraction is kept. At a rate of 30 and a step of 0.05
  // seconds, 1.5 are owed: one is born now and 0.5 waits, so the next step has 2.
  const int due = static_cast<int>(_owed);
  _owed -= static_cast<float>(due);
  Spawn(due + (std::exchange(_burstDue, false) ? _burst : 0));
  _time += delta;
  if (_time < _duration) return;
  _time = 0;
  // A loop makes the next update burst again; otherwise emission ends here. Time past the duration
  // is not carried into the new cycle.
  _emitting = _burstDue = _loop;
}

void ParticleSystem::Advance(float delta) {
  // Exponential decay makes drag independent of the frame rate: a drag of 1 alone leaves about 37%
  // of the speed after a second, however many steps that takes.
  const float slowing = std::exp(-_drag * delta);
  for (Particle& particle : _particles) {
    particle.velocity = particle.velocity * slowing - kUp * (_gravity * delta);
    particle.position += particle.velocity * delta;
    particle.age += delta;
  }
  std::erase_if(_particles, [](const Particle& particle) { return particle.age >= particle.lifetime; });
}

void ParticleSystem::Spawn(int count) {
  Random& random = Global<ParticleRandom>().random;
  const auto within = [&random](Vec2 range) { return random.Range(range.x, range.y); };
  const Transform& transform = GetTransform();
  // Particles over the limit are dropped, not postponed: with 490 alive, a burst of 30 adds 10.
  const int spawned = std::min(count, kMostParticles - ParticleCount());
  // A burst grows the buffer once, at least doubling it as the vector would, rather than a particle at a time.
  ReserveGrowing(_particles, _particles.size() + std::max(spawned, 0));
  for (int i = spawned; i > 0; --i) {
    // `forward` is the cosine of the angle from +Z. Drawing it evenly, and not the angle, avoids
    // crowding directions round the axis. A spread of 180 gives the range from -1 to 1.
    const float forward = within({std::cos(_spread * kDegToRad), 1}), turn = within({0, 2 * kPi});
    const Vec2 sideways = Vec2(std::cos(turn), std::sin(turn)) * std::sqrt(std::max(1 - forward * forward, 0.0f));
    // The lifetime is kept above zero because `Emit` divides the age by it.
    _particles.push_back({.position = transform.Position() + random.InsideUnitSphere() * _radius,
                          .velocity = transform.TransformDirection({sideways, forward}) * within(_speed),
                          .axis = random.OnUnitSphere(),
                          .color = GetColor(),
                          .size = within(_size),
                          .angle = within({0, 360}),
                          .lifetime = std::max(within(_lifetime), 1e-3f)});
  }
}

const Material& ParticleSystem::DefaultMaterial() const {
  return _mesh ? Material::DefaultLit() : Material::DefaultTransparent();
}

DrawState ParticleSystem::State() const {
  DrawState state = Renderer::State();
  if (!_mesh && !state.texture) state.texture = &SoftDisc();
  // An end colour that is translucent needs blending even if the renderer's own colour is solid.
  if (_endColor && state.material->blend == Blend::Opaque) state.fading |= _endColor->a < 1;
  return state;
}

Extent ParticleSystem::WorldExtent() {
  Extent extent;
  // The size runs from its value at birth to the end share of it, so the larger of the two bounds
  // it for the whole life.
  for (const Particle& particle : _particles) extent.Add(particle.position, particle.size * std::max(_endSize, 1.0f));
  return extent;
}

void ParticleSystem::Emit(Geometry& geometry, const View& view) {
  // Baked at the first drawing and reused afterwards, for all particles of this system.
  if (_mesh && !_solid) {
    const ShapePart part{{.mesh = *_mesh, .size = _proportions, .bevel = 0.0f, .glow = _glow}};
    _solid = BakedShape::Of({&part, 1});
  }
  const float tolerance = view.ToleranceAt(WorldExtent());
  for (const Particle& particle : _particles) {
    const float life = particle.age / particle.lifetime, angle = particle.angle + _spin * particle.age;
    const float size = particle.size * Lerp(1.0f, _endSize, life);
    const Color& first = particle.color;
    // The end alpha is a share of the alpha at birth: 0.5 of 0.5 ends at 0.25.
    const Color last = _endColor ? _endColor->WithAlpha(_endColor->a * first.a) : _mesh ? first : first.WithAlpha(0);
    const Color32 color = ToColor32(Lerp(first, last, life) * Tint());
    // Also keeps the division by `size` below from meeting zero.
    if (size <= 0) continue;
    if (_mesh) {
      Mat4 matrix(glm::mat3_cast(AngleAxis(angle, particle.axis)) * size);
      matrix[3] = Vec4(particle.position, 1);
      // The matrix enlarges the shape's error by `size`, so the tolerance is divided by it first:
      // 0.01 at size 0.2 allows 0.05 in the shape itself.
      geometry.Append(_solid->At({tolerance / size, view.IsForShadow()}), matrix, color);
    } else {
      // Built from the view's own axes, so the disc faces it, and rolled about the viewing
      // direction.
      const Quat roll = AngleAxis(angle, view.Forward());
      geometry.AddQuad(particle.position, roll * view.Right() * (size / 2), roll * view.Up() * (size / 2), color);
    }
  }
}

}  // namespace engine
