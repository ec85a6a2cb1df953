#include "drive/bot/sightings.h"

#include <algorithm>
#include <cmath>

#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/runtime/time.h"
#include "game/level/characters/guy.h"
#include "game/level/hazards/cam_detection_zone.h"
#include "game/level/hazards/laser.h"
#include "game/level/paths/patrol.h"

namespace drive {
namespace {

using engine::Vec3;
using Stance = FloorForecast::Stance;

/// How much a player remembers, in game seconds.
constexpr double kMemory = 20;

/// Two sightings this close are of the same stance.
constexpr float kSamePlace = 0.15f;
constexpr float kSameHeading = 4;

/// The periods that a player can make out, and how finely.
constexpr double kShortestPeriod = 0.3;
constexpr double kPeriodStep = 0.05;

/// A repetition is believed once it has gone on for so long, and for so much of a period.
constexpr double kShortestRepetition = 1;
constexpr double kRepetitionShare = 0.5;

/// How much of the present try a rhythm that was made out before must fit, in game seconds.
constexpr double kPhaseEvidence = 3;

/// A beam is seen along its first units as well as at its source.
constexpr float kBeamGlance = 4;
constexpr float kEyeHeight = 1;

bool IsOnScreen(Vec3 point) {
  const auto camera = engine::Camera::Main();
  if (!camera) return false;
  const Vec3 screen = camera->WorldToScreen(point + engine::kUp * kEyeHeight);
  const engine::Vec2 size = engine::Screen::Size();
  return screen.z > 0 && screen.x >= 0 && screen.y >= 0 && screen.x <= size.x && screen.y <= size.y;
}

bool IsSame(const Stance& a, const Stance& b) {
  return glm::distance(a.position, b.position) <= kSamePlace && engine::Angle(a.forward, b.forward) <= kSameHeading;
}

/// Its forward turned about the vertical by that many degrees.
Vec3 Turned(Vec3 forward, float degrees) { return engine::AngleAxis(degrees, engine::kUp) * forward; }

/// The turn about the vertical from one heading to the other, in degrees.
float TurnBetween(Vec3 from, Vec3 to) {
  const float fromAngle = std::atan2(from.x, from.z) * engine::kRadToDeg;
  const float toAngle = std::atan2(to.x, to.z) * engine::kRadToDeg;
  return engine::DeltaAngle(fromAngle, toAngle);
}

}  // namespace

void Sightings::Look(const std::vector<engine::Ref<engine::SceneObject>>& rooms) {
  _now = engine::Time::Now();
  for (const auto& room : rooms) {
    for (const auto& guy : room->GetComponentsInChildren<Ostrel::Guy>()) {
      if (!guy->IsDead()) Note(guy->GetTransform());
    }
    for (const auto& laser : room->GetComponentsInChildren<Ostrel::Laser>()) {
      const engine::Transform& beam = laser->GetTransform();
      Note(beam, IsOnScreen(beam.Position()) || IsOnScreen(beam.Position() + beam.Forward() * kBeamGlance));
    }
    for (const auto& camera : room->GetComponentsInChildren<Ostrel::CamDetectionZone>()) Note(camera->GetTransform());
    for (const auto& patrol : room->GetComponentsInChildren<Patrol>()) {
      if (patrol->GetComponent<engine::BoxCollider>()) Note(patrol->GetTransform());
    }
  }
}

void Sightings::Note(const engine::Transform& threat) { Note(threat, IsOnScreen(threat.Position())); }

void Sightings::Note(const engine::Transform& threat, bool isOnScreen) {
  // Out of sight, it is remembered as it was last seen, and no more is learnt of it.
  if (!isOnScreen) return;
  const std::string path = threat.Owner().Path();
  Memory& memory = _memories[path];
  if (!memory.sightings.empty() && memory.sightings.back().time >= _now) return;
  memory.sightings.push_back({_now, {threat.Position(), threat.Forward()}});
  while (_now - memory.sightings.front().time > kMemory) memory.sightings.pop_front();
  if (memory.period && Repeats(memory.sightings, *memory.period)) return;
  memory.period = FindPeriod(memory.sightings);
  if (!memory.period) return;

  Rhythm rhythm{*memory.period, {}};
  const double start = _now - *memory.period;
  for (const Sighting& sighting : memory.sightings) {
    if (sighting.time >= start) rhythm.sightings.push_back({sighting.time - start, sighting.stance});
  }
  // Standing still for a while says nothing of a rhythm that was seen before.
  if (Moves(rhythm.sightings)) _rhythms[path] = std::move(rhythm);
}

bool Sightings::Moves(const Seen& sightings) {
  return std::ranges::any_of(
      sightings, [&](const Sighting& sighting) { return !IsSame(sighting.stance, sightings.front().stance); });
}

Stance Sightings::StanceAt(const Seen& sightings, double time) {
  const auto after = std::ranges::lower_bound(sightings, time, {}, &Sighting::time);
  if (after == sightings.begin()) return sightings.front().stance;
  if (after == sightings.end()) return sightings.back().stance;
  const Sighting& before = *(after - 1);
  const float t = static_cast<float>((time - before.time) / (after->time - before.time));
  return {engine::Lerp(before.stance.position, after->stance.position, t),
          Turned(before.stance.forward, TurnBetween(before.stance.forward, after->stance.forward) * t)};
}

bool Sightings::Repeats(const Seen& sightings, double period) {
  const double first = sightings.front().time;
  const double repeated = sightings.back().time - (first + period);
  if (repeated < std::max(kShortestRepetition, kRepetitionShare * period)) return false;
  for (auto sighting = sightings.rbegin(); sighting != sightings.rend(); ++sighting) {
    if (sighting->time < first + period) break;
    if (!IsSame(sighting->stance, StanceAt(sightings, sighting->time - period))) return false;
  }
  return true;
}

std::optional<double> Sightings::FindPeriod(const Seen& sightings) {
  const double span = sightings.back().time - sightings.front().time;
  for (double period = kShortestPeriod; period + kShortestRepetition <= span; period += kPeriodStep) {
    if (Repeats(sightings, period)) return period;
  }
  return std::nullopt;
}

std::optional<Sightings::Phases> Sightings::FindPhases(const Seen& sightings, const Rhythm& rhythm) {
  const double last = sightings.back().time;
  const auto fits = [&](double phase) {
    for (auto sighting = sightings.rbegin(); sighting != sightings.rend(); ++sighting) {
      if (last - sighting->time > kPhaseEvidence) break;
      const double at = std::fmod(phase - (last - sighting->time) + 2 * rhythm.period, rhythm.period);
      if (!IsSame(sighting->stance, StanceAt(rhythm.sightings, at))) return false;
    }
    return true;
  };
  std::optional<Phases> found;
  for (double phase = 0; phase < rhythm.period; phase += kPeriodStep) {
    if (fits(phase)) {
      found = Phases{found ? found->earliest : phase, phase};
    } else if (found) {
      break;
    }
  }
  return found;
}

bool Sightings::Knows(const engine::Transform& threat) const { return _memories.contains(threat.Owner().Path()); }

std::optional<double> Sightings::PeriodOf(const engine::Transform& threat) const {
  const std::string path = threat.Owner().Path();
  if (const auto known = _memories.find(path); known != _memories.end() && known->second.period)
    return known->second.period;
  if (const auto rhythm = _rhythms.find(path); rhythm != _rhythms.end()) return rhythm->second.period;
  return std::nullopt;
}

double Sightings::Ahead(const Memory& memory, std::size_t tick) const {
  return _now - memory.sightings.back().time + static_cast<double>(tick) * FloorForecast::kTick;
}

FloorForecast::Track Sightings::InRhythm(const Memory& memory, const Rhythm& rhythm, double phase) const {
  FloorForecast::Track track;
  for (std::size_t tick = 0; tick < track.size(); ++tick) {
    track[tick] = StanceAt(rhythm.sightings, std::fmod(phase + Ahead(memory, tick), rhythm.period));
  }
  return track;
}

std::optional<FloorForecast::Track> Sightings::Repeated(const std::string& path, const Memory& memory) const {
  // A rhythm made out before says more than a stillness seen on this try. Of the phases that fit, the latest is the
  // one that the threat leaves soonest.
  if (const auto rhythm = _rhythms.find(path); rhythm != _rhythms.end()) {
    if (const auto phases = FindPhases(memory.sightings, rhythm->second)) {
      return InRhythm(memory, rhythm->second, phases->latest);
    }
  }
  FloorForecast::Track track;
  if (!memory.period) return std::nullopt;
  const double last = memory.sightings.back().time;
  for (std::size_t tick = 0; tick < track.size(); ++tick) {
    const double periods = std::ceil(Ahead(memory, tick) / *memory.period - 1e-9);
    track[tick] = StanceAt(memory.sightings, last + Ahead(memory, tick) - periods * *memory.period);
  }
  return track;
}

bool Sightings::IsHalted(const Memory& memory) {
  const Seen& sightings = memory.sightings;
  return sightings.size() < 2 || IsSame(sightings[sightings.size() - 2].stance, sightings.back().stance);
}

FloorForecast::Track Sightings::Expect(const engine::Transform& threat) const {
  FloorForecast::Track track;
  const std::string path = threat.Owner().Path();
  const auto known = _memories.find(path);
  if (known == _memories.end()) {
    track.fill({threat.Position(), threat.Forward()});
    return track;
  }
  const Memory& memory = known->second;
  if (auto repeated = Repeated(path, memory)) return *repeated;
  const Sighting& last = memory.sightings.back();
  const auto ahead = [&](std::size_t tick) { return Ahead(memory, tick); };

  if (!IsHalted(memory)) {
    const Sighting* before = &memory.sightings[memory.sightings.size() - 2];
    // On the move: it goes on as it goes.
    for (std::size_t tick = 0; tick < track.size(); ++tick) {
      const float pace = static_cast<float>(ahead(tick) / (last.time - before->time));
      track[tick] = {last.stance.position + (last.stance.position - before->stance.position) * pace,
                     Turned(last.stance.forward, TurnBetween(before->stance.forward, last.stance.forward) * pace)};
    }
    return track;
  }
  // Halted after a movement, it may come back the way that it went, at once: to and fro, without halting again.
  const Seen way = Movement(memory.sightings);
  for (std::size_t tick = 0; tick < track.size(); ++tick) {
    if (way.empty()) {
      track[tick] = last.stance;
      continue;
    }
    const double length = way.back().time;
    const double back = std::fmod(ahead(tick), 2 * length);
    track[tick] = StanceAt(way, back <= length ? length - back : back - length);
  }
  return track;
}

std::vector<FloorForecast::Track> Sightings::Otherwise(const engine::Transform& threat) const {
  const auto known = _memories.find(threat.Owner().Path());
  if (known == _memories.end()) return {};
  // Where in its rhythm a threat is cannot be told while it halts: it may leave at once, or as late as it can.
  if (const auto rhythm = _rhythms.find(known->first); rhythm != _rhythms.end()) {
    const auto phases = FindPhases(known->second.sightings, rhythm->second);
    if (phases && phases->latest - phases->earliest > kPeriodStep) {
      return {InRhythm(known->second, rhythm->second, phases->earliest)};
    }
  }
  if (Repeated(known->first, known->second) || !IsHalted(known->second)) return {};
  FloorForecast::Track stays;
  stays.fill(known->second.sightings.back().stance);
  return {stays};
}

Sightings::Seen Sightings::Movement(const Seen& sightings) {
  Seen way;
  double moving = 0;
  for (std::size_t i = 1; i < sightings.size(); ++i) {
    const Sighting& before = sightings[i - 1];
    const Sighting& sighting = sightings[i];
    if (IsSame(before.stance, sighting.stance)) continue;
    if (way.empty()) way.push_back({0, before.stance});
    moving += sighting.time - before.time;
    way.push_back({moving, sighting.stance});
  }
  return way;
}

}  // namespace drive
