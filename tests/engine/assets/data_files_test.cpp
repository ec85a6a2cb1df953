#include <fmt/format.h>

#include <new>
#include <optional>
#include <string>
#include <vector>

#include "engine/assets/asset_bundle.h"
#include "engine/scene/bound_event.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_loader.h"
#include "engine/scene/world.h"
#include "engine/storage/file_store.h"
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
        .Field("note", &Sentry::note)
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
  Ref<TextAsset> note;
  BoundEvent<int> onHurt;
};

/// Counts the lookouts that live and the wakes that they have had.
struct Lookout final : Behaviour {
  Lookout() { ++live; }
  ~Lookout() override { --live; }
  void OnWake() override { ++woken; }

  static inline int live = 0;
  static inline int woken = 0;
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
  void Configure(EngineSetup& setup) override { setup.types.Add<Sentry, Loadout, Lookout>(); }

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

TEST_F(DataFilesTest, ObjectsThatInheritTheSameLinesShareTheAssetWrittenInThem) {
  WriteAsset("t/armed.yaml", "{params: {damage: 3}, Sentry: {loadout: {damage: $damage, next: {damage: 1}}}}");
  const Ref<SceneObject> squad = Spawn(R"(
children:
  A: {base: t/armed}
  B: {base: t/armed}
  C: {base: t/armed, with: {damage: 4}}
  D: {Sentry: {loadout: {damage: 3, next: {damage: 1}}}}
)");
  const Ref<Loadout> shared = SentryAt(squad, "A").loadout;
  EXPECT_EQ(SentryAt(squad, "B").loadout, shared);
  EXPECT_EQ(Resources::Loaded<Loadout>().size(), 5u);
  // The same lines with other values, and the same values on other lines, make assets of their own.
  const Sentry& c = SentryAt(squad, "C");
  const Sentry& d = SentryAt(squad, "D");
  EXPECT_NE(c.loadout, shared);
  EXPECT_EQ(c.loadout->damage, 4);
  EXPECT_EQ(c.loadout->next, shared->next);
  EXPECT_NE(d.loadout, shared);
  EXPECT_NE(d.loadout->next, shared->next);
  EXPECT_EQ(d.loadout->next->damage, 1);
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

TEST_F(DataFilesTest, AFileThatWouldMultiplyIntoTooManyValuesIsRefusedAtItsLine) {
  WriteAsset("t/pair.yaml", "children: {A: &guard {Sentry: {lives: 3, mood: Alert}}, B: *guard}");
  const Ref<SceneObject> pair = Spawn("base: t/pair");
  EXPECT_EQ(SentryAt(pair, "B").lives, 3);
  EXPECT_EQ(SentryAt(pair, "B").mood, Mood::Alert);

  // A few hundred bytes whose anchors name anchors, ten to a level, nine deep: a billion values.
  std::string aliases = "children:\n  Guard:\n    Sentry:\n      note: &a0 [x, x, x, x, x, x, x, x, x, x]\n";
  for (int level = 1; level <= 9; ++level) {
    aliases += fmt::format("      n{}: &a{} [{}]\n", level, level,
                           fmt::join(std::vector(10, fmt::format("*a{}", level - 1)), ","));
  }
  ASSERT_LT(aliases.size(), 600u);
  const std::string repeats =
      "children:\n  Guard:\n    Sentry:\n      posts:\n        - repeat: 10000\n"
      "          value: [{repeat: 10000, value: x}]\n";
  const std::pair<std::string, std::vector<const char*>> cases[] = {
      {aliases, {"scenes/bomb0.yaml:9: ", "aliases", "children/Guard/Sentry/n5"}},
      {repeats, {"scenes/bomb1.yaml:6: ", "repeats"}},
  };
  int n = 0;
  for (const auto& [text, expected] : cases) {
    const std::string scene = fmt::format("bomb{}", n++);
    WriteAsset(fmt::format("scenes/{}.yaml", scene), text);
    SceneReadAhead readAhead(scene);
    while (readAhead.Step(1, 1)) {
    }
    std::vector<testing::Matcher<std::string>> parts;
    for (const char* part : expected) parts.push_back(HasSubstr(part));
    EXPECT_THAT([&] { SceneLoader::Build(scene); }, testing::ThrowsMessage<DataError>(testing::AllOfArray(parts)));
  }
}

TEST_F(DataFilesTest, AnAllocationThatFailsInALoadNamesTheFile) {
  Resources::AddLoader(".heavy", TypeOf<TextAsset>(),
                       [](const std::filesystem::path&) -> Ref<Asset> { throw std::bad_alloc(); });
  WriteAsset("t/huge.heavy", "");
  EXPECT_THAT([] { Resources::Load<TextAsset>("t/huge"); },
              testing::ThrowsMessage<DataError>(HasSubstr("t/huge.heavy: there is not enough memory")));
}

TEST_F(DataFilesTest, ReadingAheadParsesWhatTheSceneWillReadAndLeavesItsFaultsToTheLoad) {
  const std::pair<const char*, const char*> files[] = {
      {"scenes/yard", "children: {Post: {base: t/post}, Spare: {Sentry: {loadout: t/kit/gun}}, Crew: {base: t/crew}}"},
      {"t/post", "{params: {arm: pistol}, Sentry: {lives: 3, loadout: t/arms/$arm, partner: 'template:t/guard'}}"},
      {"t/guard", "Sentry: {lives: 7, onHurt: Sentry.SetLives}"},
      {"t/kit", "entries: {gun: {type: Loadout, damage: 2, next: t/spares/rifle}}"},
      {"t/spares", "entries: {rifle: {type: Loadout, damage: 9}}"},
      {"t/arms/pistol", "{type: Loadout, damage: 5}"},
      // A table that a parameter completes the path into.
      {"t/crew", "{params: {rank: chief}, Sentry: {loadout: t/ranks/$rank}}"},
      {"t/ranks", "entries: {chief: {type: Loadout, damage: 8}}"},
  };
  for (const auto& [path, text] : files) WriteAsset(fmt::format("{}.yaml", path), text);
  WriteAsset("scenes/broken.yaml", "children: {Post: {base: t/bad}}");
  WriteAsset("t/bad.yaml", "Sentry: {lives: [1");
  WriteAsset("scenes/orphan.yaml", "children: {Post: {base: t/lost}}");
  WriteAsset("t/lost.yaml", "base: t/nowhere");

  SceneReadAhead yard("yard");
  while (yard.Step(1, 1)) {
  }
  EXPECT_TRUE(yard.Done());
  EXPECT_EQ(yard.FilesRead(), 9);
  for (const char* faulty : {"broken", "orphan"}) {
    SceneReadAhead readAhead(faulty);
    while (readAhead.Step(1, 1)) {
    }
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
  EXPECT_EQ(root.GetTransform().Find("Crew")->GetComponent<Sentry>()->loadout->damage, 8);
  EXPECT_THAT([] { SceneLoader::Build("broken"); }, testing::ThrowsMessage<DataError>(HasSubstr("t/bad.yaml:1")));
  EXPECT_THAT([] { SceneLoader::Build("orphan"); }, testing::ThrowsMessage<DataError>(HasSubstr("no base")));
}

TEST_F(DataFilesTest, ReadingAheadPreparesTheFilesThatItNamesForTheLoadsThatFollowTheScenesBuild) {
  // Counts on the worker thread, and outlives the test's body as the worker does.
  const auto prepared = std::make_shared<std::atomic<int>>(0);
  Resources::AddPreparer(".note", [prepared](const std::filesystem::path& file) {
    std::any text = ReadFile(file).value_or("");
    ++*prepared;
    return text;
  });
  Resources::AddLoader(".note", TypeOf<TextAsset>(), [](const std::filesystem::path& file) {
    const Ref<TextAsset> note = Resources::Create<TextAsset>();
    note->text = Resources::Prepared<std::string>(file);
    return note;
  });
  WriteAsset("scenes/desk.yaml", "children: {Board: {Sentry: {note: notes/todo}}, Pad: {base: t/pad, with: {pad: b}}}");
  WriteAsset("t/pad.yaml", "{params: {pad: a}, Sentry: {note: notes/pads/$pad}}");
  const char* notes[] = {"notes/todo", "notes/pads/a", "notes/pads/b"};
  for (const char* note : notes) WriteAsset(fmt::format("{}.note", note), note);

  SceneReadAhead desk("desk");
  while (desk.Step(1, 1)) {
  }
  ASSERT_TRUE(RunUntil([&] { return *prepared == 3; }));
  for (const char* note : notes) WriteAsset(fmt::format("{}.note", note), "changed");
  Scenes::Load("desk");
  RunFrames();
  EXPECT_EQ(SentryAt(SceneObject::Find("Board"), ".").note->text, "notes/todo");
  EXPECT_EQ(SentryAt(SceneObject::Find("Pad"), ".").note->text, "notes/pads/b");
  EXPECT_EQ(*prepared, 3);

  // The folder's other file was prepared for nothing, and is let go once the scene has had its first frame.
  RunFrames();
  EXPECT_EQ(Resources::Load<TextAsset>("notes/pads/a")->text, "changed");
  EXPECT_EQ(*prepared, 4);
}

TEST_F(DataFilesTest, ASceneBuiltAheadIsTheOneThatItsLoadWakesHoweverFarTheBuildGot) {
  WriteAsset("scenes/camp.yaml", R"(
children:
  Post: {base: t/post, children: {Flag: {Lookout: }}}
  Tent: {Sentry: {lives: 4, partner: ../Post, loadout: t/kit}, Lookout: }
)");
  WriteAsset("t/post.yaml", "Sentry: {lives: 2, partner: 'template:t/guard', posts: [../Tent, Flag]}");
  WriteAsset("t/guard.yaml", "{Sentry: {lives: 7}, children: {Spare: {Lookout: }}}");
  WriteAsset("t/kit.yaml", "{type: Loadout, damage: 5}");
  WriteAsset("scenes/field.yaml", "children: {}");

  // Steps of the read-ahead before the load: its files read, then part of the scene built, stopping between objects or
  // between the fields of a component, then all of it.
  for (const int steps : {1, 6, 8, 10, 1000}) {
    SCOPED_TRACE(steps);
    Scenes::Load("field");
    RunFrames(1);
    const int templatesLookouts = Lookout::live;
    Lookout::woken = 0;
    {
      SceneReadAhead camp("camp");
      for (int step = 0; step < steps && camp.Step(10, 1); ++step) {
      }
      EXPECT_EQ(camp.Done(), steps == 1000);
      EXPECT_FALSE(SceneObject::Find("Tent"));
      EXPECT_EQ(Lookout::woken, 0);
      Scenes::Load("camp");
    }
    const std::size_t made = World::Current().ObjectsMade();
    RunFrames(1);
    // A scene built whole ahead makes nothing more in its load's frame.
    if (steps == 1000) {
      EXPECT_EQ(World::Current().ObjectsMade(), made);
    }
    const Ref<SceneObject> post = SceneObject::Find("Post");
    const Ref<SceneObject> tent = SceneObject::Find("Tent");
    ASSERT_TRUE(post && tent);
    EXPECT_EQ(SentryAt(tent, ".").lives, 4);
    EXPECT_EQ(SentryAt(tent, ".").partner, post->GetComponent<Sentry>());
    EXPECT_EQ(SentryAt(tent, ".").loadout->damage, 5);
    EXPECT_EQ(SentryAt(post, ".").partner->lives, 7);
    EXPECT_THAT(SentryAt(post, ".").posts, ElementsAre(&tent->GetTransform(), post->GetTransform().Find("Flag")));
    // The scene's two lookouts woke once each, with the load; the template's sleeps.
    EXPECT_EQ(Lookout::woken, 2);
    // The template's, loaded with the scene's build, whether ahead or not, the first time.
    EXPECT_EQ(Lookout::live, templatesLookouts + (steps == 1 ? 3 : 2));
  }
}

TEST_F(DataFilesTest, ASceneBuiltAheadAndNotLoadedIsLetGoByTheNextLoadAndHoldsNoResolvedData) {
  WriteAsset("scenes/camp.yaml", "children: {Tent: {Lookout: }, Post: {Lookout: }}");
  WriteAsset("scenes/field.yaml", "children: {Gate: {Lookout: }}");
  SceneLoader& loader = Global<SceneLoader>();
  {
    SceneReadAhead camp("camp");
    while (camp.Step(10, 1)) {
    }
    EXPECT_FALSE(loader.IsLoading());
    EXPECT_EQ(Lookout::live, 2);
  }
  // Another frame's work does not let it go, only the requests that follow its read-ahead.
  RunFrames(1);
  EXPECT_EQ(Lookout::live, 2);
  Scenes::Load("field");
  RunFrames(1);
  EXPECT_TRUE(SceneObject::Find("Gate"));
  EXPECT_EQ(Lookout::live, 1);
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

TEST(TypedJsonTest, TextsAreEscapedOnlyWhereJsonNeedsIt) {
  const std::pair<std::string, std::string_view> cases[] = {
      {"12 345 gold, ~all~ of it!", R"("12 345 gold, ~all~ of it!")"},
      {"a\"b\\c/", R"("a\"b\\c/")"},
      {"line\nand\ttab\x01", R"("line\nand\ttab\u0001")"},
      {"\x7f金", "\"\x7f金\""},
      {"bad \xff", "\"bad \xef\xbf\xbd\""},
  };
  for (const auto& [text, json] : cases) {
    EXPECT_EQ(ToJson(text), json);
    EXPECT_EQ(FromJson<std::string>(json), text.starts_with("bad") ? "bad \xef\xbf\xbd" : text);
  }
}

TEST(TypedJsonTest, TextThatIsNotTheTypeAskedForThrows) {
  for (const std::string& text : {std::string(), std::string("1.5"), std::string("3000000000"), std::string("null"),
                                  std::string("1 2"), std::string("{}"), std::string(1000000, '[')}) {
    EXPECT_THROW(FromJson<int>(text), DataError) << text.substr(0, 20);
  }
}

}  // namespace
