/*
 * Searches for the cheapest row of walking and waiting ticks through a forecast. PlanWalk answers
 * a clear forecast itself and leaves any other to a Planner; ShouldWalk needs only the first tick
 * of such a plan. The Planner starts from the present state of the shooter and goes tick by tick:
 * each course is carried on by a wait or a step, Live charges it for that tick, and Offer drops it
 * if a cheaper one has the same survivors.
 */
#include "drive/bot/walk_planner.h"

#include <cstdint>

#include "drive/bot/floor_forecast.h"
#include "game/level/characters/guy.h"
#include "game/level/combat/guy_shooter.h"
#include "game/level/combat/weapon_data.h"

namespace drive {
namespace {

// For each tick, against a gain of 1 for every place that the agent has advanced by then.
constexpr float kSeenCost = 200'000;
constexpr float kCloseCallCost = 3'000;
constexpr float kAimingGain = 2;

/// A boss's path runs out, so there a shot is worth more than getting on.
constexpr float kBossShotGain = 400;

constexpr int kNobody = -1;

/// One way of having come to a place at a moment.
struct Course {
  double cost = 0;
  WalkPlan walks;
  int target = kNobody;
  float aimed = 0;  ///< Seconds.
  FloorForecast::TargetSet alive;
  std::array<int, FloorForecast::kMaxTargets> shotsLeft{};
};

/// The courses that end at one place: the cheapest for each set of survivors.
using Courses = std::vector<Course>;

// Courses with different survivors are kept side by side, because a dearer one with fewer guards
// alive may turn out cheaper later. Target, aim and shots left are not compared: those of the
// cheaper course are kept. On a tie the earlier one stays.
void Offer(Courses& courses, const Course& course) {
  for (Course& rival : courses) {
    if (rival.alive != course.alive) continue;
    if (course.cost < rival.cost) rival = course;
    return;
  }
  courses.push_back(course);
}

class Planner {
 public:
  // A shot takes the longer of the aiming time and the gap between shots, plus one tick. With 0.5
  // s of aiming and a fire rate of 4, whose gap is 0.25 s, that is 0.5 s and a tick.
  Planner(const FloorForecast& forecast, const Ostrel::GuyShooter& shooter, float caution,
          std::span<const bool> committed)
      : _forecast(forecast),
        _committed(committed),
        _shooter(shooter),
        _shotTime(std::max(shooter.AimingTime(), 1 / shooter.Weapon->FireRate) + FloorForecast::kTick),
        _closeCallCost(kCloseCallCost * caution) {}

  WalkPlan Plan() const {
    std::vector<Courses> now(FloorForecast::kPlaces);
    std::vector<Courses> next(FloorForecast::kPlaces);
    now[0].push_back(Present());
    for (int tick = 1; tick <= FloorForecast::kTicks; ++tick) {
      for (int place = 0; place < FloorForecast::kPlaces && place <= tick; ++place) {
        const FloorForecast::Prospect prospect = _forecast.At(place, tick);
        // After the swap this still holds the courses of two ticks ago.
        next[place].clear();
        // A place is reached by a step from the one before or by waiting in it; place 0 only by
        // waiting.
        for (int from = std::max(place - 1, 0); from <= place; ++from) {
          const bool walks = from != place;
          if (tick <= std::ssize(_committed) && _committed[tick - 1] != walks) continue;
          // A copy, as the same course is carried on once by waiting and once by walking.
          for (Course course : now[from]) {
            course.walks[tick - 1] = walks;
            Live(course, prospect, place, tick);
            Offer(next[place], course);
          }
        }
      }
      std::swap(now, next);
    }

    const Course* best = nullptr;
    for (const Courses& courses : now) {
      for (const Course& course : courses) {
        if (!best || course.cost < best->cost) best = &course;
      }
    }
    return best->walks;
  }

 private:
  // Aiming that is already under way counts: progress of 0.5 with an aiming time of 0.8 s starts
  // the course at 0.4 s.
  Course Present() const {
    Course course;
    for (int i = 0; const FloorForecast::Target& target : _forecast.Targets()) {
      course.alive[i] = true;
      course.shotsLeft[i] = target.shotsToKill;
      if (target.guy == _shooter.GetCurrentTarget()) {
        course.target = i;
        course.aimed = _shooter.AimingProgress() * _shooter.AimingTime();
      }
      ++i;
    }
    return course;
  }

  /// Spends one tick at a place.
  void Live(Course& course, const FloorForecast::Prospect& prospect, int place, int tick) const {
    // Charged in every tick, so an early step pays longer. Over four ticks, two steps and two
    // waits gain 1 + 2 + 2 + 2 = 7; two waits and then two steps gain 0 + 0 + 1 + 2 = 3.
    course.cost -= place;
    // Guards that this course has shot no longer see. Sight is charged before the shot below, so
    // one that falls in this tick still counts in it.
    if (prospect.caught || (prospect.seenBy & course.alive).any()) course.cost += kSeenCost;
    if (prospect.nearlyCaught || (prospect.nearlySeenBy & course.alive).any()) course.cost += _closeCallCost;

    const FloorForecast::TargetSet candidates = prospect.inReach & course.alive;
    // A target is kept while it lives and is in reach. Changing it uses up the tick and starts the
    // aim from nothing.
    if (course.target == kNobody || !candidates[course.target]) {
      course.target = candidates.any() ? _forecast.Pick(candidates, place, tick) : kNobody;
      course.aimed = 0;
      return;
    }

    course.cost -= kAimingGain;
    course.aimed += FloorForecast::kTick;
    if (course.aimed < _shotTime) return;
    if (_forecast.Targets()[course.target].isBoss) course.cost -= kBossShotGain;
    if (--course.shotsLeft[course.target] == 0) course.alive &= ~_forecast.Victims(course.target, tick);
    course.aimed = 0;
  }

  const FloorForecast& _forecast;
  std::span<const bool> _committed;
  const Ostrel::GuyShooter& _shooter;
  float _shotTime;  ///< From finding a target until the bullet lands.
  float _closeCallCost;
};

}  // namespace

bool ShouldWalk(const FloorForecast& forecast, const engine::SceneObject& agent, float caution) {
  return forecast.IsClear() || PlanWalk(forecast, agent, caution, {})[0];
}

WalkPlan PlanWalk(const FloorForecast& forecast, const engine::SceneObject& agent, float caution,
                  std::span<const bool> committed) {
  if (forecast.IsClear()) {
    WalkPlan plan;
    plan.set();
    // Commitments win over walking on: with two waits committed, the plan waits for two ticks and
    // walks in all the others.
    for (std::size_t tick = 0; tick < committed.size() && tick < plan.size(); ++tick) plan[tick] = committed[tick];
    return plan;
  }
  // From here on the agent must have a GuyShooter with a weapon; a clear forecast needs neither.
  return Planner(forecast, *agent.GetComponent<Ostrel::GuyShooter>(), caution, committed).Plan();
}

}  // namespace drive
