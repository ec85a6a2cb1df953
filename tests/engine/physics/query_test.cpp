/*
 * Checks rays, sphere sweeps, overlaps and ray fans against shapes whose answers can be worked out
 * by hand, or against one another. The queries are made straight after spawning or changing
 * objects, with no frame run in between, so they must see the scene as it stands. The fan tests
 * take the single ray as the truth and demand equal results from RayFan, not merely close ones.
 */
#include <random>

#include "engine/physics/ray_fan.h"
#include "engine/physics/rigidbody.h"
#include "support/engine_test.h"

namespace engine {
namespace {

using testing::ElementsAre;

class QueryTest : public EngineTest {
 protected:
  // Looks on all layers, so a test that is about layers calls Physics::Raycast itself.
  static std::optional<RayHit> Cast(Vec3 origin, Vec3 direction, float length = 100) {
    return Physics::Raycast(origin, direction, length, LayerMask::All());
  }
};

TEST_F(QueryTest, ARayMeetsEachShapeAtItsSurface) {
  struct Case {
    const char* object;
    Vec3 origin, direction, point, normal;
  };
  // The turned box is 3 long along x, so its face is at 1.5, and a direction 7 long must give the
  // same point as a unit one. The sphere's radius is 2 * 2.5 = 5, so at x = 3 its surface is at y
  // = 4. The capsule's cap is centred at y = 1.5 with radius 0.5, so at 1.9 the ray meets it 0.3
  // from the axis.
  const Case cases[] = {
      {"{BoxCollider: {size: [2, 2, 4], center: [0, 0, 1]}}", {0, 0, -9}, kForward, {0, 0, -1}, -kForward},
      {"{rotation: [0, 90, 0], scale: [1, 1, 3], BoxCollider: }", {9, 0, 0}, -kRight * 7.0f, {1.5f, 0, 0}, kRight},
      {"{scale: 2, SphereCollider: {radius: 2.5}}", {3, 9, 0}, -kUp, {3, 4, 0}, {0.6f, 0.8f, 0}},
      {"{CapsuleCollider: {height: 4}}", {-9, 1.4f, 0}, kRight, {-0.5f, 1.4f, 0}, -kRight},
      {"{CapsuleCollider: {height: 4}}", {-9, 1.9f, 0}, kRight, {-0.3f, 1.9f, 0}, {-0.6f, 0.8f, 0}},
      {"{CapsuleCollider: {height: 4, axis: z}}", {0, 0, -9}, kForward, {0, 0, -2}, -kForward},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.object);
    const auto object = Spawn(c.object);
    const auto hit = Cast(c.origin, c.direction, kInfinity);
    ASSERT_TRUE(hit);
    EXPECT_THAT(hit->point, IsNear(c.point));
    EXPECT_THAT(hit->normal, IsNear(c.normal));
    // A ray that stops a centimetre short, one that points away and one that starts beneath the
    // surface must all miss.
    EXPECT_FALSE(Cast(c.origin, c.direction, hit->distance - 0.01f));
    EXPECT_FALSE(Cast(c.origin, -c.direction));
    EXPECT_FALSE(Cast(c.point - c.normal * 0.1f, c.direction)) << "from inside";
    DestroyImmediate(object);
  }
}

TEST_F(QueryTest, ARayFindsTheNearestColliderOnItsLayers) {
  Spawn("{name: Far, layer: Obstacle, position: [0, 0, 6], BoxCollider: }");
  Spawn("{name: Near, layer: GameTriggers, position: [0, 0, 3], BoxCollider: {isTrigger: true}}");
  // The nearer box is a trigger, and rays meet triggers as well as solids.
  EXPECT_EQ(Cast({}, kForward)->collider->Name(), "Near");
  EXPECT_EQ(Physics::Raycast({}, kForward, 9, LayerMask::Named({"Obstacle"}))->collider->Name(), "Far");
  EXPECT_FALSE(Physics::Raycast({}, kForward, 9, LayerMask::Named({"Player"})));
  // A direction of zero length gives no hit.
  EXPECT_FALSE(Cast({}, {}));
}

TEST_F(QueryTest, AChangeIsSeenAtOnce) {
  const auto room = Spawn("{Rigidbody: {isKinematic: true}, children: {Wall: {position: [0, 0, 3], BoxCollider: }}}");
  for (float z : {1.0f, 2.0f}) {
    room->GetTransform().SetPosition({0, 0, z});
    // The wall's centre is at 3 + z and its near face half a unit closer.
    EXPECT_FLOAT_EQ(Cast({}, kForward)->distance, 2.5f + z);
  }
  // The wall has no body of its own; the switch on its parent's body takes it out of queries.
  room->GetComponent<Rigidbody>()->SetDetectCollisions(false);
  EXPECT_FALSE(Cast({}, kForward));
  room->GetComponent<Rigidbody>()->SetDetectCollisions(true);
  EXPECT_TRUE(Cast({}, kForward));
  room->SetActive(false);
  EXPECT_FALSE(Cast({}, kForward));
}

TEST_F(QueryTest, SweepsGoByDistanceAndOverlapsByAge) {
  Spawn("{name: High, position: [2, 3, 0], BoxCollider: }");
  Spawn("{name: OffTheCorner, position: [2.2, 0, 2.2], BoxCollider: }");
  Spawn("{name: Low, position: [0, 1, 2.4], CapsuleCollider: }");
  Spawn("{name: AtTheStart, position: [0, -4, 1], SphereCollider: }");

  // Starts with a stale entry, which the sweep must replace and not add to.
  std::vector<RayHit> hits(1);
  // The corner box comes within 1.7 on x and on z, but its edge is about 2.4 from the path, beyond
  // the radius of 2, so it is missed.
  Physics::SphereCastAll({0, -4, 0}, 2, kUp, 8, LayerMask::All(), hits);
  std::vector<std::string> names;
  for (const RayHit& hit : hits) names.push_back(hit.collider->Name());
  ASSERT_THAT(names, ElementsAre("AtTheStart", "Low", "High"));
  EXPECT_EQ(hits[0].distance, 0);
  // The capsule's lower cap is centred at y = 0.5, 4.5 above the start and 2.4 to the side. The
  // radii add up to 2.5, so they touch sqrt(2.5² - 2.4²) = 0.7 earlier.
  EXPECT_NEAR(hits[1].distance, 4.5f - 0.7f, 1e-3f);
  // The box's lower edge is 6.5 above the start and 1.5 to the side, so a sphere of radius 2 meets
  // it about 1.32 earlier.
  EXPECT_NEAR(hits[2].distance, 6.5f - std::sqrt(4 - 1.5f * 1.5f), 1e-3f);
  EXPECT_THAT(hits[2].point, IsNear(Vec3(1.5f, 2.5f, 0)));

  std::vector<Ref<Collider>> found;
  Physics::OverlapSphere({0, 2, 0}, 2.1f, LayerMask::All(), found);
  ASSERT_EQ(found.size(), 2u);
  // The order is that of spawning: High was made before Low.
  EXPECT_EQ(found[0]->Name(), "High");
  EXPECT_EQ(found[1]->Name(), "Low");
}

TEST_F(QueryTest, AFanHitsExactlyWhatSingleRaysHit) {
  // The default seed makes a build repeat its scene. The order in which arguments call `range` is
  // up to the compiler, so no check may lean on a particular layout.
  std::minstd_rand random;
  const auto range = [&](float reach) { return std::uniform_real_distribution<float>(-reach, reach)(random); };
  const char* shapes[] = {"BoxCollider: {size: [0.3, 3, 4]}", "BoxCollider: ", "CapsuleCollider: ", "SphereCollider: "};
  for (int i = 0; i < 200; ++i) {
    const auto object = Spawn(fmt::format("{{position: [{:f}, {:f}, {:f}], rotation: [0, {:f}, {:f}], {}}}", range(12),
                                          range(1), range(12), range(180), range(20), shapes[i % 4]));
    // Twins lie at equal distances, so the fan must also break ties as the single ray does.
    if (i % 10 == 0) Instantiate(object);  // A twin, for ties.
  }
  // A floor and a ceiling, which level rays never meet, and upright crates, whose edges are often in line.
  Spawn("{position: [0, -2, 0], BoxCollider: {size: [40, 1, 40]}}");
  Spawn("{position: [0, 2.2, 0], BoxCollider: {size: [40, 1, 40]}}");
  for (int i = 0; i < 40; ++i) {
    Spawn(fmt::format("{{position: [{:f}, 0, {:f}], rotation: [0, {:f}, 0], BoxCollider: }}", range(12), range(12),
                      90.0f * static_cast<float>(i % 3)));
  }

  int hits = 0, misses = 0;
  for (float radius : {2.0f, 6.0f, 6.0f, 6.0f, 30.0f}) {
    const Vec3 origin(range(10), range(1), range(10));
    const RayFan fan(origin, radius, LayerMask::All());
    // Counts half degrees, so 720 rays go once round. Even ones are level and odd ones tilt by up
    // to 10 degrees.
    for (int degrees = 0; degrees < 720; ++degrees) {
      const float pitch = degrees % 2 == 0 ? 0 : range(10);
      const Vec3 direction = Euler(pitch, 0.5f * static_cast<float>(degrees), 0) * kForward;
      const auto single = Cast(origin, direction, radius), fanned = fan.Cast(direction);
      ASSERT_EQ(single.has_value(), fanned.has_value());
      ++(single ? hits : misses);
      if (!single) continue;
      // Exact equality throughout: the fan may skip colliders, but may not compute a hit
      // differently.
      ASSERT_TRUE(single->collider == fanned->collider && single->point == fanned->point &&
                  single->normal == fanned->normal && single->distance == fanned->distance);
    }
    // Straight up and down have no heading round the circle, so they are tried apart from the loop
    // above.
    for (const Vec3 straight : {kUp, -kUp}) {
      const auto single = Cast(origin, straight, radius), fanned = fan.Cast(straight);
      ASSERT_EQ(single.has_value(), fanned.has_value());
      if (single) {
        ASSERT_TRUE(single->collider == fanned->collider && single->point == fanned->point);
      }
    }
  }
  // Guards against a scene in which nearly all rays hit or nearly all miss, where agreement would
  // prove little.
  EXPECT_GT(std::min(hits, misses), 200);
}

TEST_F(QueryTest, AFanMeetsWhatReachesOverTheEdgeOfAnEighthOfTheCircleByAHair) {
  // A box beside each line between two eighths, on either side of it, reaches 2 cm over it, and the fan's first ray
  // goes into the eighth that holds only that sliver.
  for (int edge = 0; edge < 8; ++edge) {
    for (const float side : {-1.0f, 1.0f}) {
      SCOPED_TRACE(fmt::format("edge {} side {}", edge, side));
      const float angle = glm::radians(45.0f * static_cast<float>(edge));
      const Vec3 along(std::cos(angle), 0, std::sin(angle)), aside(-along.z, 0, along.x);
      // The box is 0.3 wide and its centre 0.13 off the line, so 0.15 - 0.13 = 0.02 of it lies
      // across.
      const Vec3 center = along * 5.0f + aside * (side * 0.13f);
      const auto box = Spawn(fmt::format("{{position: [{:f}, 0, {:f}], rotation: [0, {:f}, 0], BoxCollider: }}",
                                         center.x, center.z, -45.0f * static_cast<float>(edge)));
      box->GetTransform().SetLocalScale({0.3f, 1, 0.3f});
      // Leans away from the box's centre by 0.002 per unit. At the near face, 4.85 out, it is
      // about 0.01 past the line and still within the sliver of 0.02.
      const Vec3 ray = along - aside * (side * 0.002f);
      const RayFan fan(Vec3(0), 10, LayerMask::All());
      const auto single = Cast(Vec3(0), ray, 10), fanned = fan.Cast(ray);
      ASSERT_TRUE(single && fanned);
      EXPECT_TRUE(single->collider == fanned->collider && single->point == fanned->point &&
                  single->normal == fanned->normal);
      DestroyImmediate(box);
    }
  }
}

}  // namespace
}  // namespace engine
