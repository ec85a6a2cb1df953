/*
 * Checks how sight is turned into cone meshes, into shown or hidden renderers, and into the fog's
 * shader. The cone tests call the generator directly and inspect its vertices, while the others
 * spawn components, let frames run and look at the state left behind. Expected counts follow from
 * a resolution of 0.2 steps per degree.
 */
#include "actor_test.h"
#include "engine/assets/resources.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/renderer.h"
#include "game/level/sight/fog_projector.h"
#include "game/level/sight/view_mesh_generator.h"

namespace {

using engine::Vec3;

class SightTest : public ActorTest {
 protected:
  Ostrel::ViewMeshGenerator::ViewMeshData Cone(float width) {
    // The eye is moved and turned away from the origin, so the tests would notice vertices given
    // in world space instead of the eye's own.
    const auto eye = Spawn("{position: [10, 0, 0], rotation: [0, 90, 0]}");
    return Ostrel::ViewMeshGenerator::GetViewMeshData(eye->GetTransform(), 0.2f, 8, width,
                                                      engine::LayerMask::Named({"Obstacle"}));
  }

  // Degrees from straight ahead (+z), positive to the right (+x).
  static float Heading(Vec3 point) { return glm::degrees(std::atan2(point.x, point.z)); }
};

TEST_F(SightTest, AnOpenConeReachesBothEdgesAndACircleIsClosed) {
  const auto cone = Cone(60);
  // 60 degrees at 0.2 per degree make 12 triangles, which need 13 rim points and the centre.
  ASSERT_EQ(cone.vertices.size(), 14u);
  EXPECT_EQ(cone.triangles.size(), 12u * 3);
  EXPECT_NEAR(Heading(cone.vertices[1]), -30, 1e-2);
  EXPECT_NEAR(Heading(cone.vertices.back()), 30, 1e-2);
  EXPECT_NEAR(cone.uv.back().y, 1, 1e-4);

  const auto circle = Cone(360);
  ASSERT_EQ(circle.triangles.size(), 72u * 3);
  // 360 degrees give 72 triangles. The last one returns from rim point 72 to point 1, so the
  // circle closes without a doubled vertex.
  EXPECT_THAT(std::vector(circle.triangles.end() - 3, circle.triangles.end()), testing::ElementsAre(0, 72, 1));
  EXPECT_TRUE(Cone(0).vertices.empty());
}

TEST_F(SightTest, AWallCutsTheConeOffAtItsCorner) {
  // Four units ahead, from 0.5 right of the eye's axis outwards: its near corner is at 7.1 degrees.
  Spawn("{layer: Obstacle, position: [14.005, 1, -5.5], BoxCollider: {size: [0.01, 2, 10]}}");
  const auto cone = Cone(60);
  // The corner adds two vertices to the usual 14. Rim steps are 5 degrees, so vertex 8 heads 5
  // degrees right and vertex 11 heads 10, with the pair between them.
  ASSERT_EQ(cone.vertices.size(), 16u);

  const Vec3 past = cone.vertices[9], onWall = cone.vertices[10];
  EXPECT_NEAR(glm::length(past), 8, 1e-3);
  EXPECT_NEAR(onWall.z, 4, 1e-3);
  EXPECT_NEAR(onWall.y, 0, 1e-3);
  // The corner heads atan(0.5 / 4), about 7.125 degrees. The tolerance is a sixteenth of a step,
  // 0.3125 degrees.
  EXPECT_NEAR(Heading(past), 7.125, 5.0 / 16);
  EXPECT_NEAR(Heading(onWall), 7.125, 5.0 / 16);
}

TEST_F(SightTest, ACoverableShowsOnlyWhileAFieldOfViewSeesIt) {
  Spawn(R"({MeshRenderer: {}, FieldOfView: {viewRadius: 8, viewAngle: 90, meshResolution: 8, viewMeshFilter: .,
                                           targetMask: Enemy, obstacleMask: Obstacle}})");
  Spawn("{layer: Obstacle, position: [2, 0, 3], BoxCollider: {}}");
  const auto thing = SpawnA<engine::Renderer>("{layer: Enemy, Shape: {}, SphereCollider: {}, FogCoverable: {}}");

  // In turn: beyond the radius of 8; straight ahead; in line behind the box; the mirrored side,
  // about 34 degrees off and clear; and about 76 degrees off, outside the 45 on either side.
  for (const auto& [at, seen] : {std::pair{Vec3(0, 0, 12), false},
                                 {{0, 0, 5}, true},
                                 {{4, 0, 6}, false},
                                 {{-2, 0, 3}, true},
                                 {{-4, 0, 1}, false}}) {
    thing->GetTransform().SetPosition(at);
    Wait(0.25);
    EXPECT_EQ(thing->Enabled(), seen) << engine::ToJson(at);
  }
}

TEST_F(SightTest, TheTesterRemakesItsConeEveryFrameAndDestroysOnlyItsOwnMeshes) {
  const auto holder = SpawnA<engine::MeshRenderer>(
      "{MeshRenderer: {}, ViewMeshTester: {meshResolution: 0.2, meshRadius: 4, meshWidth: 60}}");
  // This mesh is in place before the tester first runs, so it stands for one the tester did not
  // make and must leave alive.
  const auto given = engine::Mesh::Create();
  holder->SetSharedMesh(given);
  RunFrames();
  const auto first = holder->SharedMesh();
  EXPECT_EQ(first->VertexCount(), 14);
  RunFrames();
  const auto last = holder->SharedMesh();
  // A reference turns false once its object is destroyed, so this shows that the earlier cone was
  // not left to pile up.
  EXPECT_FALSE(first);
  engine::Destroy(holder->Owner());
  RunFrames();
  EXPECT_FALSE(last);
  EXPECT_TRUE(given);
}

// Every lit pixel pays for each look at the fog's pictures, so the one before the latest is looked at only while it
// is faded out.
TEST_F(SightTest, TheFogLooksAtThePictureBeforeOnlyWhileItCrossFades) {
  const auto fog = SpawnA<FogProjector>(R"({Camera: {orthographic: true, target: camera/fog_picture},
      Projector: {material: materials/fog}, FogProjector: {fogTexture: camera/fog_picture, blurShader: shaders/blur,
      crossFadeShader: shaders/fog_cross_fade, blendSpeed: 4, _fowActivate: variables/fog_on}})");
  const engine::Ref<engine::Material> material = engine::Resources::Load<engine::Material>("materials/fog");
  // Noted before the blend starts, because the blend swaps the shader on this same material and
  // must put it back.
  const std::string resting = material->shader->Path();
  EXPECT_EQ(material->shader->source.find("_OldFogTex"), std::string::npos);

  fog->StartRoutine(fog->Blend());
  RunFrames(2);
  EXPECT_EQ(material->shader->Path(), "shaders/fog_cross_fade");
  EXPECT_GT(material->GetFloat("_Blend"), 0.0f);
  EXPECT_LT(material->GetFloat("_Blend"), 1.0f);

  RunFrames(30);
  EXPECT_EQ(material->shader->Path(), resting);
  EXPECT_EQ(material->GetFloat("_Blend"), 1.0f);
}

}  // namespace
