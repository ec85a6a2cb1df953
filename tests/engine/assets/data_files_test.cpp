#include <optional>

#include "engine/assets/asset_bundle.h"
#include "engine/scene/bound_event.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_loader.h"
#include "support/engine_test.h"

namespace {

using namespace engine;
using testing::ElementsAre;
using testing::HasSubstr;

enum class Mood { Calm, Alert };
void Describe(TypeBuilder<Mood>& type) { type.Value("Calm", Mood::Calm).Value("Alert", Mood::Alert); }

struct Loadout final : Asset {
  static void Describe(TypeBuilder<Loadout>& type) {
    type.Field("damage", &Loadout::damage).Field("next", &Loadout::next);
  }
  int damage = 0;
  Ref<Loadout> next;
};

struct Sentry final : Behaviour {
  static void Describe(TypeBuilder<Sentry>& type) {
    type.Field("lives", &Sentry::lives)
        .Field("mood", &Sentry::mood)
        .Field("tint", &Sentry::tint)
        .Field("posts", &Sentry::posts)
        .Field("partner", &Sentry::partner)
        .Field("loadout", &Sentry::loadout)
        .Field("onHurt", &Sentry::onHurt)
        .Operation("SetLives", &Sentry::SetLives);
  }
  void SetLives(int value) { lives = value; }

  int lives = 1;
  Mood mood = Mood::Calm;
  Color tint;
  std::vector<Ref<Transform>> posts;
  Ref<Sentry> partner;
  Ref<Loadout> loadout;
  BoundEvent<int> onHurt;
};

struct Score {
  static void Describe(TypeBuilder<Score>& type) {
    type.Field("name", &Score::name).Field("moods", &Score::moods).Field("best", &Score::best);
    type.Field("_secret", &Score::secret);
  }
  std::string name;
  OrderedMap<std::string, Mood> moods;
  std::optional<float> best;
  int secret = 0;
};

class DataFilesTest : public EngineTest {
 protected:
  void Configure(EngineSetup& setup) override { setup.types.Add<Sentry, Loadout>(); }

  static Sentry& SentryAt(const Ref<SceneObject>& root, std::string_view path) {
    return *root->GetTransform().Find(path)->GetComponent<Sentry>();
  }
};

TEST_F(DataFilesTest, ATemplateInheritsOverridesAndRemoves) {
  WriteAsset("t/sentry.yaml", "{params: {lives: 2}, Sentry: {lives: $lives, mood: Alert}, children: {Hat: , Gun: }}");
  WriteAsset("t/room.yaml", "children: {Left: {base: t/sentry}, Right: {base: t/sentry, with: {lives: 5}}}");
  const Ref<SceneObject> room = Spawn(R"(
base: t/room
children:
  Left: {Sentry: {tint: gold 0.5}, children: {Hat: remove}}
  Left/Gun: {position: [1, 2, 3]}
)");
  EXPECT_EQ(SentryAt(room, "Left").lives, 2);
  EXPECT_EQ(SentryAt(room, "Left").mood, Mood::Alert);
  EXPECT_EQ(SentryAt(room, "Left").tint, Color::FromHex("#ffc93c")->WithAlpha(0.5f));
  EXPECT_EQ(SentryAt(room, "Right").lives, 5);
  EXPECT_FALSE(room->GetTransform().Find("Left/Hat"));
  EXPECT_THAT(room->GetTransform().Find("Left/Gun")->Position(), IsNear(Vec3(1, 2, 3)));
  EXPECT_THAT(room->GetTransform().Find("Right/Gun")->Position(), IsNear(Vec3(0)));
}

TEST_F(DataFilesTest, RepeatsConditionsAndArithmeticExpand) {
  const Ref<SceneObject> row = Spawn(R"(
params: {gap: 1.5}
Sentry: {posts: [{repeat: 2, value: Post$n}]}
children:
  Post$n: {repeat: 4, when: = $i - 2, position: [= -(1 + $i) * $gap, 0, = $i % 2]}
  Leg$side: {repeat: [{side: L}, {side: R}]}
)");
  std::vector<std::string> names;
  for (const Transform* child : row->GetTransform().Children()) names.push_back(child->Name());
  EXPECT_THAT(names, ElementsAre("Post1", "Post2", "Post4", "LegL", "LegR"));
  EXPECT_THAT(SentryAt(row, ".").posts.at(1)->Position(), IsNear(Vec3(-3, 0, 1)));
}

TEST_F(DataFilesTest, ACopyPointsAtItsOwnPartsAndSharesWhatLiesOutside) {
  WriteAsset("t/boss.yaml", "Sentry: {lives: 14}");
  WriteAsset("t/pair.yaml", R"(
children:
  A: {Sentry: {partner: ../B, posts: [^Post], onHurt: [../B:Sentry.SetLives, {call: "^Post:SceneObject.SetActive", args: [false]}]}}
  B: {Sentry: {partner: "template:t/boss", loadout: {damage: 3}}, children: {Post: }}
)");
  const Ref<Template> original = Resources::Load<Template>("t/pair");
  const Ref<SceneObject> copy = Instantiate(original);
  Sentry& a = SentryAt(copy, "A");
  Sentry& b = SentryAt(copy, "B");
  EXPECT_EQ(copy->Name(), "pair(Clone)");
  EXPECT_EQ(a.partner, &b);
  EXPECT_EQ(b.partner, Resources::Load<Sentry>("t/boss"));
  EXPECT_EQ(b.loadout, SentryAt(original->Root(), "B").loadout);

  a.onHurt.Invoke(7);
  EXPECT_EQ(b.lives, 7);
  EXPECT_FALSE(a.posts.at(0)->Owner().ActiveSelf());
  EXPECT_EQ(SentryAt(original->Root(), "B").lives, 1);
  EXPECT_FALSE(b.partner->IsActiveAndEnabled());
  EXPECT_EQ(FindObjectsOfType<Sentry>().size(), 2u);
}

TEST_F(DataFilesTest, TableEntriesAreResourcesThatLoadOnceAndMayFormACycle) {
  WriteAsset("t/kit.yaml", R"(
defaults: {type: Loadout}
entries:
  level$n: {repeat: 2, damage: = $n * 10, next: t/kit/last}
  last: {next: t/kit/level1}
)");
  const Ref<Loadout> first = Resources::Load<Loadout>("t/kit/level1");
  EXPECT_EQ(first->next->next, first);
  EXPECT_EQ(Resources::Load<Loadout>("t/kit/level2")->damage, 20);
  EXPECT_THAT(Resources::List("t"), ElementsAre("t/kit/last", "t/kit/level1", "t/kit/level2"));
  EXPECT_FALSE(Resources::Load<Template>("t/kit/last"));
  EXPECT_FALSE(Resources::Load<Loadout>("t/kit/none"));

  DestroyImmediate(first);
  EXPECT_EQ(Resources::Load<Loadout>("t/kit/level1")->damage, 10);
}

TEST_F(DataFilesTest, AMistakeNamesItsFileLineAndObject) {
  const std::pair<const char*, const char*> cases[] = {
      {"Sentri: {}", "unknown type \"Sentri\""},
      {"Sentry: {life: 3}", "no field \"life\""},
      {"Sentry: {lives: many}", "expected a whole number"},
      {"Sentry: {mood: Cross}", "no value \"Cross\""},
      {"Sentry: {partner: ../Nobody}", "no Sentry at \"../Nobody\""},
      {"Sentry: {partner: ..}", "has no Sentry"},
      {"Sentry: {loadout: t/none}", "no resource \"t/none\""},
      {"Sentry: {onHurt: Sentry.Faint}", "no operation \"Faint\""},
      {"layer: Attic", "unknown layer"},
      {"position: [1, 2]", "expected 3 numbers"},
      {"Loadout: {}", "not a component"},
  };
  int n = 0;
  for (const auto& [line, message] : cases) {
    const std::string name = fmt::format("bad{}", n++);
    WriteAsset(name + ".yaml", fmt::format("children:\n  Guard:\n    {}\n", line));
    // Twice: a failed load must leave nothing half made behind.
    for (int attempt = 0; attempt < 2; ++attempt) {
      EXPECT_THAT([&] { Resources::Load<Template>(name); },
                  testing::ThrowsMessage<DataError>(
                      testing::AllOf(HasSubstr(name + ".yaml:3: "), HasSubstr(message), HasSubstr(name + "/Guard"))));
    }
  }
}

TEST_F(DataFilesTest, BrokenStructureNamesItsFileAndLine) {
  int n = 0;
  for (const char* line : {"base: loop", "base: nowhere", "children: [a, b", "children: {A/B: {}}", "scale: $size",
                           "scale: = 1 / 0", "active: false"}) {
    const std::string name = n++ == 0 ? "loop" : fmt::format("bad{}", n);
    WriteAsset(name + ".yaml", fmt::format("active: true\n{}\n", line));
    EXPECT_THAT([&] { Resources::Load<Template>(name); }, testing::ThrowsMessage<DataError>(HasSubstr(name + ".yaml:")))
        << line;
  }
}

TEST_F(DataFilesTest, ReadingAheadParsesWhatTheSceneWillReadAndLeavesItsFaultsToTheLoad) {
  const std::pair<const char*, const char*> files[] = {
      {"scenes/yard", "children: {Post: {base: t/post}, Spare: {Sentry: {loadout: t/kit/gun}}}"},
      {"t/post", "{params: {arm: pistol}, Sentry: {lives: 3, loadout: t/arms/$arm, partner: 'template:t/guard'}}"},
      {"t/guard", "Sentry: {lives: 7, onHurt: Sentry.SetLives}"},
      {"t/kit", "entries: {gun: {type: Loadout, damage: 2, next: t/spares/rifle}}"},
      {"t/spares", "entries: {rifle: {type: Loadout, damage: 9}}"},
      {"t/arms/pistol", "{type: Loadout, damage: 5}"},
  };
  for (const auto& [path, text] : files) WriteAsset(fmt::format("{}.yaml", path), text);
  WriteAsset("scenes/broken.yaml", "children: {Post: {base: t/bad}}");
  WriteAsset("t/bad.yaml", "Sentry: {lives: [1");

  SceneReadAhead yard("yard");
  while (yard.Step(1)) {
  }
  EXPECT_TRUE(yard.Done());
  EXPECT_EQ(yard.FilesRead(), 6);
  SceneReadAhead broken("broken");
  while (broken.Step(1)) {
  }

  // What was read ahead is not read again: the files' new text goes unseen.
  for (const auto& [path, text] : files) WriteAsset(fmt::format("{}.yaml", path), "{");
  const SceneObject& root = SceneLoader::Build("yard");
  const Sentry& post = *root.GetTransform().Find("Post")->GetComponent<Sentry>();
  EXPECT_EQ(post.lives, 3);
  EXPECT_EQ(post.loadout->damage, 5);
  EXPECT_EQ(post.partner->lives, 7);
  const Loadout& spare = *root.GetTransform().Find("Spare")->GetComponent<Sentry>()->loadout;
  EXPECT_EQ(spare.damage, 2);
  EXPECT_EQ(spare.next->damage, 9);
  EXPECT_THAT([] { SceneLoader::Build("broken"); }, testing::ThrowsMessage<DataError>(HasSubstr("t/bad.yaml:1")));
}

TEST_F(DataFilesTest, ResolvedDataIsKeptWhileAReadAheadLivesOrASceneLoadWaits) {
  WriteAsset("scenes/yard.yaml", "children: {}");
  SceneLoader& loader = Global<SceneLoader>();
  EXPECT_FALSE(loader.IsLoading());
  {
    const SceneReadAhead first("yard");
    const SceneReadAhead second("yard");
  }
  EXPECT_FALSE(loader.IsLoading());
  std::optional<SceneReadAhead> reading(std::in_place, "yard");
  EXPECT_TRUE(loader.IsLoading());
  Scenes::Load("yard");
  reading.reset();
  EXPECT_TRUE(loader.IsLoading());
  RunFrames(1);
  EXPECT_FALSE(loader.IsLoading());
}

TEST_F(DataFilesTest, ABundleMakesItsAssetsOnDemand) {
  const Ref<AssetBundle> bundle = AssetBundle::FromText("entries: {gun: {type: Loadout, damage: 4}}", "extras");
  const auto later = bundle->LoadAssetAsync("gun");
  EXPECT_EQ(bundle->LoadAsset<Loadout>("gun")->damage, 4);
  EXPECT_FALSE(bundle->LoadAsset<Template>("gun"));
  RunFrames();
  EXPECT_EQ(later.GetValue(), bundle->LoadAsset("gun"));
}

TEST(TypedJsonTest, ARecordRoundTripsThroughItsPublicFields) {
  const std::string text = ToJson(Score{"a\"金", {{"z", Mood::Alert}, {"a", Mood::Calm}}, 0.1f, 5});
  EXPECT_EQ(text, R"({"name":"a\"金","moods":{"z":1,"a":0},"best":0.1})");
  EXPECT_EQ(ToJson(FromJson<Score>(text)), text);
  EXPECT_EQ(FromJson<Score>(R"({"retired":1,"name":"b"})").name, "b");
  EXPECT_TRUE(std::isinf(FromJson<float>(ToJson(kInfinity))));
}

TEST(TypedJsonTest, TextThatIsNotTheTypeAskedForThrows) {
  for (const std::string& text : {std::string(), std::string("1.5"), std::string("3000000000"), std::string("null"),
                                  std::string("1 2"), std::string("{}"), std::string(1000000, '[')}) {
    EXPECT_THROW(FromJson<int>(text), DataError) << text.substr(0, 20);
  }
}

}  // namespace
