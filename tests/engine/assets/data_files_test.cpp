/*
 * Tests how YAML files become templates, scenes and assets, how faulty or oversized files are
 * refused, and how JSON text is written and read. Most tests write files with WriteAsset, load
 * them through Resources, Spawn or SceneLoader, and inspect the Sentry, Loadout and Lookout
 * objects that result. Loads that could exhaust the machine run in a child process with limits on
 * time and memory. The read-ahead tests step a SceneReadAhead first, often change the files
 * afterwards, and then check that the load uses what was already read or built.
 */
#include <fmt/format.h>
#include <sys/resource.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <functional>
#include <new>
#include <optional>
#include <string>
#include <vector>

#include "engine/assets/asset_bundle.h"
#include "engine/base/sanitizer.h"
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

// Data files give these by name, while JSON holds their numbers, so reordering them changes the
// text that the round trip test expects.
enum class Mood { Calm, Alert };
void Describe(TypeBuilder<Mood>& type) { type.Value("Calm", Mood::Calm).Value("Alert", Mood::Alert); }

// `next` lets one asset lead to another, which the tests use for sharing, for a cycle and for a
// chain of loads that is too long.
struct Loadout final : Asset {
  static void Describe(TypeBuilder<Loadout>& type) {
    type.Field("damage", &Loadout::damage).Field("next", &Loadout::next);
  }
  int damage = 0;
  Ref<Loadout> next;
};

// Has a field for each kind of value that the tests write in data: a number, an enum, a colour, a
// list, references to a component and to assets, and an event. A mistake can thus be planted in
// one kind at a time.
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
  // Registered as an operation, so an `onHurt` written in data can call it by name; it then
  // receives the value that the event is invoked with.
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

  // Construction alone raises this, so lookouts inside templates and in scenes not yet loaded
  // count too. `woken` only grows, and a test that reads it sets it back to 0 first.
  static inline int live = 0;
  static inline int woken = 0;
};

struct Score {
  static void Describe(TypeBuilder<Score>& type) {
    type.Field("name", &Score::name).Field("moods", &Score::moods).Field("best", &Score::best);
    // The round trip test sets this field to 5 and expects JSON without it.
    type.Field("_secret", &Score::secret);
  }
  std::string name;
  // Keeps the order in which keys were added: the JSON test expects "z" before "a".
  OrderedMap<std::string, Mood> moods;
  std::optional<float> best;
  int secret = 0;
};

class DataFilesTest : public EngineTest {
 protected:
  // The types must be registered before a data file can name them.
  void Configure(EngineSetup& setup) override { setup.types.Add<Sentry, Loadout, Lookout>(); }

  // The path must lead to an object that has a Sentry, as neither step is tested; "." stands for
  // the root itself.
  static Sentry& SentryAt(const Ref<SceneObject>& root, std::string_view path) {
    return *root->GetTransform().Find(path)->GetComponent<Sentry>();
  }
};

/// Anchors that name anchors, ten to a level: the last of `levels` stands for 11 times 10 to that power, nearly.
std::string Anchors(int levels, std::string_view leaf = "x", std::string_view indent = "    ") {
  // With its list counted as a value, a0 stands for 11 values. Ten of those and one more list make
  // 111 for a1, and so on up to 111,111 for a4.
  std::string text = fmt::format("{}a0: &a0 [{}]\n", indent, fmt::join(std::vector(10, leaf), ","));
  for (int level = 1; level <= levels; ++level) {
    // Each level adds one short line but multiplies the values by ten, so the text stays small
    // while what it stands for explodes.
    text += fmt::format("{}a{}: &a{} [{}]\n", indent, level, level,
                        fmt::join(std::vector(10, fmt::format("*a{}", level - 1)), ","));
  }
  return text;
}

/// Data files, a scene among them, whose load is refused with a message that holds every one of `expected`.
struct RefusedLoad {
  // Labels the case in a failure's output; the load itself never sees it.
  const char* shape;
  // Pairs of path and text. One of them must be scenes/shape.yaml, the scene that the child
  // builds.
  std::vector<std::pair<std::string, std::string>> files;
  std::vector<std::string> expected;
  // Runs a read-ahead of the scene to its end before the build, so that the files reach the load
  // by that way.
  bool readAhead = false;
};

/// The test's child may take this much processor time, and this much more address space than it has at the start.
constexpr rlim_t kChildSeconds = 10;
#ifndef OSTREL_ADDRESS_SANITIZER
// 256 << 20 is 268,435,456 bytes, or 256 MiB.
constexpr rlim_t kChildMemory = 256 << 20;

// The first number in statm is the size of the process's address space in pages, hence the
// multiplication by the page size.
std::size_t AddressSpace() {
  std::size_t pages = 0;
  std::ifstream("/proc/self/statm") >> pages;
  return pages * static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
}
#endif

/// Builds the scene "shape" in a child process held to `kChildMemory` and `kChildSeconds`, so that a bound that fails
/// fails the test in seconds instead of taking the machine. The child passes only when the load is refused by its
/// message, not for want of memory.
void BuildHeldToLittle(const RefusedLoad& load) {
  // Limits hold for the whole process, so this must run in a child. Going over the processor time
  // ends the child by a signal, which is not the exit code 0 that the tests ask for.
  rlimit cpu{kChildSeconds, kChildSeconds};
  setrlimit(RLIMIT_CPU, &cpu);
#ifndef OSTREL_ADDRESS_SANITIZER
  // The sanitizer reserves more address space than any cap.
  rlimit memory{};
  // Reading the limit first keeps the hard limit as it is; only the soft one is replaced. The cap
  // is added to what is already mapped, because the engine and the test have taken address space
  // before this point.
  getrlimit(RLIMIT_AS, &memory);
  memory.rlim_cur = AddressSpace() + kChildMemory;
  setrlimit(RLIMIT_AS, &memory);
#endif
  try {
    if (load.readAhead) {
      SceneReadAhead readAhead("shape");
      while (readAhead.Step(10, 500)) {
      }
    }
    // The read-ahead is gone by now, and any fault it met is left for this call to report.
    SceneLoader::Build("shape");
    std::fprintf(stderr, "loaded\n");
  } catch (const DataError& error) {
    std::fprintf(stderr, "%s\n", error.what());
    const std::string message = error.what();
    // A load that runs out of memory may also end in a DataError, but its message lacks the
    // expected parts and gives 1. `_Exit` leaves at once, without running the destructors of
    // globals that the child took over from the test process.
    std::_Exit(std::ranges::all_of(load.expected,
                                   [&](const std::string& part) { return message.find(part) != std::string::npos; })
                   ? 0
                   : 1);
  }
  // Reached when the scene loads without complaint, which counts as a failure.
  std::_Exit(1);
}

TEST_F(DataFilesTest, ATemplateInheritsOverridesAndRemoves) {
  // `$lives` takes 2 unless the user of the template passes another value through `with`, as Right
  // does with 5. `Hat:` with nothing after it still makes a child.
  WriteAsset("t/sentry.yaml", "{params: {lives: 2}, Sentry: {lives: $lives, mood: Alert}, children: {Hat: , Gun: }}");
  WriteAsset("t/room.yaml", "children: {Left: {base: t/sentry}, Right: {base: t/sentry, with: {lives: 5}}}");
  // The overrides merge field by field: Left gains a tint and keeps the mood and lives of its
  // base. The key `Left/Gun` reaches through Left to a child that only the base declares, and
  // `remove` drops an inherited child.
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
  // Both sides come from one template, so this catches an override of Left that leaks into it.
  EXPECT_THAT(room->GetTransform().Find("Right/Gun")->Position(), IsNear(Vec3(0)));
}

TEST_F(DataFilesTest, RepeatsConditionsAndArithmeticExpand) {
  // `$i` counts from 0 and `$n` from 1. `when` drops the copy whose value is 0: at i = 2, `$i - 2`
  // is 0 and Post3 is left out, while the numbering of the others stays. Post2 has i = 1, so its
  // place is -(1 + 1) * 1.5 = -3 and 1 % 2 = 1. A repeat given as a list makes one copy for each
  // row, with the row's values as parameters.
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
  // `../B` walks a path, while `^Post` finds B's child by name from A. The partner of B lies in
  // another template, so a copy has to go on pointing there.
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

  // Both listed calls run: SetLives gets the 7 of the event, and SetActive gets the `false`
  // written in its own args.
  a.onHurt.Invoke(7);
  EXPECT_EQ(b.lives, 7);
  EXPECT_FALSE(a.posts.at(0)->Owner().ActiveSelf());
  // Invoking the event on the copy must not reach the template, whose B keeps the default of 1.
  EXPECT_EQ(SentryAt(original->Root(), "B").lives, 1);
  EXPECT_FALSE(b.partner->IsActiveAndEnabled());
  // Only the copy's A and B are found; the sentries inside the two templates are not objects of
  // the scene.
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
  // A and B share two loadouts, C adds one of its own with damage 4, and D adds two: 2 + 1 + 2 =
  // 5.
  EXPECT_EQ(Resources::Loaded<Loadout>().size(), 5u);
  // The same lines with other values, and the same values on other lines, make assets of their own.
  const Sentry& c = SentryAt(squad, "C");
  const Sentry& d = SentryAt(squad, "D");
  EXPECT_NE(c.loadout, shared);
  EXPECT_EQ(c.loadout->damage, 4);
  // The inner loadout names no parameter, so C's other damage does not give it a copy.
  EXPECT_EQ(c.loadout->next, shared->next);
  EXPECT_NE(d.loadout, shared);
  EXPECT_NE(d.loadout->next, shared->next);
  EXPECT_EQ(d.loadout->next->damage, 1);
}

TEST_F(DataFilesTest, TableEntriesAreResourcesThatLoadOnceAndMayFormACycle) {
  // An entry's path is the table's path and the entry's name, and `defaults` spares each entry its
  // type. level1 and last name each other, so a load has to find the entry that is still being
  // made instead of making it again.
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
  // Asking for the wrong type or for a missing entry gives null here, unlike a field in a data
  // file that names a missing resource, which throws.
  EXPECT_FALSE(Resources::Load<Template>("t/kit/last"));
  EXPECT_FALSE(Resources::Load<Loadout>("t/kit/none"));

  DestroyImmediate(first);
  // A destroyed entry is made anew from the table on the next request.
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
      // A YAML merge key is a plain key.
      {"<<: {Sentry: {lives: 3}}", "unknown type \"<<\""},
  };
  int n = 0;
  for (const auto& [line, message] : cases) {
    const std::string name = fmt::format("bad{}", n++);
    WriteAsset(name + ".yaml", fmt::format("children:\n  Guard:\n    {}\n", line));
    // Twice: a failed load must leave nothing half made behind.
    for (int attempt = 0; attempt < 2; ++attempt) {
      // The message must hold the file with its line, the reason and the object's path together,
      // as any one of them alone would leave the mistake hard to find.
      EXPECT_THAT([&] { Resources::Load<Template>(name); },
                  testing::ThrowsMessage<DataError>(
                      testing::AllOf(HasSubstr(name + ".yaml:3: "), HasSubstr(message), HasSubstr(name + "/Guard"))));
    }
  }
}

TEST_F(DataFilesTest, BrokenStructureNamesItsFileAndLine) {
  int n = 0;
  // Each of these becomes the second line, after `active: true`. The last one is therefore a key
  // given twice.
  for (const char* line : {"base: loop", "base: nowhere", "children: [a, b", "children: {A/B: {}}", "scale: $size",
                           "scale: = 1 / 0", "active: false"}) {
    // Only the first file is called loop, so `base: loop` names itself as its base. `n` has
    // already gone up when the other names are made, so they begin at bad2.
    const std::string name = n++ == 0 ? "loop" : fmt::format("bad{}", n);
    WriteAsset(name + ".yaml", fmt::format("active: true\n{}\n", line));
    EXPECT_THAT([&] { Resources::Load<Template>(name); }, testing::ThrowsMessage<DataError>(HasSubstr(name + ".yaml:")))
        << line;
  }
}

TEST_F(DataFilesTest, AFileThatWouldMultiplyIntoTooManyValuesIsRefusedAtItsLine) {
  // An alias of a modest size is allowed and gives B the same content as A.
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
      {repeats, {"scenes/bomb1.yaml:6: ", "brings in more than", "children/Guard/Sentry/posts"}},
  };
  int n = 0;
  for (const auto& [text, expected] : cases) {
    const std::string scene = fmt::format("bomb{}", n++);
    WriteAsset(fmt::format("scenes/{}.yaml", scene), text);
    // Runs to its end without throwing, though the scene is too large; the refusal has to come
    // from the build.
    SceneReadAhead readAhead(scene);
    while (readAhead.Step(1, 1)) {
    }
    std::vector<testing::Matcher<std::string>> parts;
    for (const char* part : expected) parts.push_back(HasSubstr(part));
    EXPECT_THAT([&] { SceneLoader::Build(scene); }, testing::ThrowsMessage<DataError>(testing::AllOfArray(parts)));
  }
}

TEST_F(DataFilesTest, EverythingThatALoadBringsInIsSpentFromOneBudgetAndRefusedAtTheLineThatPassesIt) {
  // Each file stands for less than the budget as it is written; what the load makes of them does not.
  // A base that is empty once its parameters are filled in, and that stands for 800,000 values as it is made.
  const std::string big =
      "params:\n  k: 0\n  d: &d\n" + Anchors(4, "x", "    ") + "  l: [*d, *d, *d, *d, *d, *d]\nchildren: {}\n";
  std::vector<std::pair<std::string, std::string>> eighty;
  // The first part fits within 1,000,000 values on its own and the second takes the sum over it,
  // so the error is expected in part1. A budget kept for each file would let the whole scene
  // through.
  std::string pulls = "children:\n";
  for (int i = 0; i < 80; ++i) {
    eighty.emplace_back(fmt::format("t/part{}.yaml", i), big);
    pulls += fmt::format("  C{}: {{base: t/part{}}}\n", i, i);
  }
  eighty.emplace_back("scenes/shape.yaml", pulls);
  std::string doubling = "params: {t0: x";
  // Each parameter names the one before it twice: t1 is "xx", and t33 would be 2 to the power 33,
  // or 8,589,934,592 bytes. The limit of 16,777,216 is 2 to the power 24.
  for (int i = 1; i <= 33; ++i) doubling += fmt::format(", t{}: \"${{t{}}}${{t{}}}\"", i, i - 1, i - 1);
  doubling += "}\nchildren: {}\n";
  // The leaf `$t` is two characters long but stands for 1000. a4 has 100,000 leaves, which makes
  // 100,000,000 bytes, while the levels up to a3 add up to about 11,000,000 and still fit.
  std::string named = "params:\n  t: " + std::string(1000, 'y') + "\n  p:\n" + Anchors(4, "$t");

  const std::vector<RefusedLoad> loads = {
      {"a condition tested for each of many copies",
       {{"scenes/shape.yaml", "params:\n  p: &p\n" + Anchors(4) + "children:\n  C$i: {repeat: 1000, when: *p}\n"}},
       {"scenes/shape.yaml:", "more than 1000000 values", "children/C$i"}},
      {"the rows of a repeat in each of many copies",
       {{"scenes/shape.yaml", "params:\n  p:\n" + Anchors(4) +
                                  "children:\n  C$i: {repeat: 1000, Sentry: {posts: [{repeat: *a4, value: x}]}}\n"}},
       {"scenes/shape.yaml:", "more than 1000000 values", "children/C$i/Sentry/posts"}},
      {"a base made with arguments of its own for each copy",
       {{"t/big.yaml", big}, {"scenes/shape.yaml", "children:\n  O$i: {repeat: 10000, base: t/big, with: {k: $i}}\n"}},
       {"t/big.yaml:", "more than 1000000 values", ", in \""}},
      {"one base shared by many copies",
       {{"t/big.yaml", big}, {"scenes/shape.yaml", "children:\n  O$i: {repeat: 10000, base: t/big}\n"}},
       {"scenes/shape.yaml:2: ", "more than 1000000 values"}},
      {"a long text named by a parameter many times",
       {{"scenes/shape.yaml", named + "children: {}\n"}},
       {"scenes/shape.yaml:", "more than 16777216 bytes", "in \"a4\""}},
      {"interpolation that doubles a text", {{"scenes/shape.yaml", doubling}}, {"scenes/shape.yaml:1: ", "bytes"}},
      {"a long text aliased many times",
       {{"scenes/shape.yaml", "params:\n  p:\n" + Anchors(4, std::string(1000, 'y')) + "children: {}\n"}},
       {"scenes/shape.yaml:", "stands for more than 16777216 bytes", "params/p/a"}},
      {"many files that each stand for less", eighty, {"t/part1.yaml:", "more than 1000000 values", ", in \""}, true},
  };
  // The files are written here, but the load happens in the child, so neither the limits nor what
  // was read carry over to the next case, though it writes the same scene path again.
  for (const RefusedLoad& load : loads) {
    for (const auto& [path, text] : load.files) WriteAsset(path, text);
    EXPECT_EXIT(BuildHeldToLittle(load), testing::ExitedWithCode(0), "") << load.shape;
  }
}

TEST_F(DataFilesTest, NestingIsBoundedOnceAliasesParametersBasesAndLoadsAreFollowed) {
  // Sixty lines, each within the nesting as written, that nest 11,760 deep through their aliases.
  std::string aliases = "params:\n  p:\n    l0: &l0 " + std::string(196, '[') + "x" + std::string(196, ']') + "\n";
  for (int i = 1; i < 60; ++i) {
    aliases += fmt::format("    l{}: &l{} {}*l{}{}\n", i, i, std::string(196, '['), i - 1, std::string(196, ']'));
  }
  // Neither part is too deep as written: the parameter has 150 lists and the place that names it
  // has 60. Together they make 210.
  const std::string parameter =
      fmt::format("params: {{p: {}x{}}}\nchildren: {{A: {{Sentry: {{posts: {}$p{}}}}}}}\n", std::string(150, '['),
                  std::string(150, ']'), std::string(60, '['), std::string(60, ']'));
  // Each file nests its child forty objects deep, eighty lists and maps, in a base of the next.
  std::vector<std::pair<std::string, std::string>> deepBases, chain, loads;
  for (int i = 0; i < 4; ++i) {
    std::string text = fmt::format("{{base: t/deep{}}}", i + 1);
    for (int level = 0; level < 40; ++level) text = fmt::format("{{children: {{A: {}}}}}", text);
    // The last file ends the chain. Two files of eighty come to 160 and pass; the third brings
    // 240.
    deepBases.emplace_back(fmt::format("t/deep{}.yaml", i), i == 3 ? "children: {}" : text);
  }
  deepBases.emplace_back("scenes/shape.yaml", "children: {A: {base: t/deep0}}");
  // Forty links in each chain exceed the bound of 32. The last base is an empty object, while the
  // last loadout names t/load40, which is never written, so the bound has to stop the load before
  // that name is looked up.
  for (int i = 0; i < 40; ++i) {
    chain.emplace_back(fmt::format("t/link{}.yaml", i),
                       i == 39 ? "children: {}" : fmt::format("base: t/link{}", i + 1));
    loads.emplace_back(fmt::format("t/load{}.yaml", i), fmt::format("{{type: Loadout, next: t/load{}}}", i + 1));
  }
  chain.emplace_back("scenes/shape.yaml", "children: {A: {base: t/link0}}");
  loads.emplace_back("scenes/shape.yaml", "children: {A: {Sentry: {loadout: t/load0}}}");

  // The brackets of the arithmetic case are never closed. The bound on depth must be met while
  // they are being opened, before a reader that calls itself for each one runs out of stack.
  const std::vector<RefusedLoad> shapes = {
      {"aliases of aliases",
       {{"scenes/shape.yaml", aliases + "children: {}\n"}},
       {"scenes/shape.yaml:4: ", "nest more than 200 deep", "params/p/l1"}},
      {"a parameter named deep down",
       {{"scenes/shape.yaml", parameter}},
       {"scenes/shape.yaml:2: ", "nest more than 200 deep", "children/A/Sentry/posts"}},
      {"bases nested in bases", deepBases, {"t/deep", "nest more than 200 deep"}},
      {"arithmetic in brackets in brackets",
       {{"scenes/shape.yaml", "children:\n  A: {position: [\"= " + std::string(100'000, '(') + "1\", 0, 0]}\n"}},
       {"scenes/shape.yaml:2: ", "nests more than 200 deep"}},
      {"bases of bases", chain, {"t/link", "more than 32"}},
      {"assets that load assets", loads, {"t/load", "more than 32 loads"}},
  };
  for (const RefusedLoad& shape : shapes) {
    for (const auto& [path, text] : shape.files) WriteAsset(path, text);
    EXPECT_EXIT(BuildHeldToLittle(shape), testing::ExitedWithCode(0), "") << shape.shape;
  }
}

TEST_F(DataFilesTest, AnAliasUsedAsAKeyIsBlamedOnItsOwnLine) {
  WriteAsset("t/keys.yaml", "params: {name: &lives lives}\nSentry:\n  lives: 2\n  *lives : 3\n");
  EXPECT_THAT([] { Resources::Load<Template>("t/keys"); },
              testing::ThrowsMessage<DataError>(HasSubstr("t/keys.yaml:4: the key \"lives\" is given twice")));
}

TEST_F(DataFilesTest, AnAllocationThatFailsInALoadNamesTheFile) {
  // The loader fails whatever the file holds, so an empty file will do. The load must turn the
  // failed allocation into a DataError that names the file.
  Resources::AddLoader(".heavy", TypeOf<TextAsset>(),
                       [](const std::filesystem::path&) -> Ref<Asset> { throw std::bad_alloc(); });
  WriteAsset("t/huge.heavy", "");
  EXPECT_THAT([] { Resources::Load<TextAsset>("t/huge"); },
              testing::ThrowsMessage<DataError>(HasSubstr("t/huge.heavy: there is not enough memory")));
}

TEST_F(DataFilesTest, ReadingAheadParsesWhatTheSceneWillReadAndLeavesItsFaultsToTheLoad) {
  // The files are reached in different ways: as a base, through `template:`, as an entry inside a
  // table, through the `next` of such an entry, and through a path that is complete only once a
  // parameter is filled in.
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
  // One scene has a base that does not parse, the other a base whose own base does not exist.
  // Neither may throw while it is read ahead.
  for (const char* faulty : {"broken", "orphan"}) {
    SceneReadAhead readAhead(faulty);
    while (readAhead.Step(1, 1)) {
    }
  }

  // What was read ahead is not read again: the files' new text goes unseen.
  for (const auto& [path, text] : files) WriteAsset(fmt::format("{}.yaml", path), "{");
  // A lone `{` does not parse, so reading one of these files a second time would make this build
  // throw.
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
  // The preparer does the reading, and the loader below only picks up its result. The counter
  // therefore shows how often a file was really read.
  Resources::AddPreparer(".note", [prepared](const std::filesystem::path& file) {
    std::any text = ReadFile(file).value_or("");
    ++*prepared;
    return text;
  });
  Resources::AddLoader(".note", TypeOf<TextAsset>(), [](const std::filesystem::path& file) {
    const Ref<TextAsset> note = Resources::Create<TextAsset>();
    // The type asked for must be the one that the preparer put into the `std::any`.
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
  // The worker may still be reading when the steps are done. Waiting for the three notes keeps the
  // new text below from being read in their place.
  ASSERT_TRUE(RunUntil([&] { return *prepared == 3; }));
  for (const char* note : notes) WriteAsset(fmt::format("{}.note", note), "changed");
  Scenes::Load("desk");
  RunFrames();
  // Still the old text, so the load used what was prepared.
  EXPECT_EQ(SentryAt(SceneObject::Find("Board"), ".").note->text, "notes/todo");
  EXPECT_EQ(SentryAt(SceneObject::Find("Pad"), ".").note->text, "notes/pads/b");
  EXPECT_EQ(*prepared, 3);

  // The folder's other file was prepared for nothing, and is let go once the scene has had its first frame.
  RunFrames();
  // Nothing is held for this file any more, so the load prepares it again: it sees the new text,
  // and the count goes to 4.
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
    // Replaces the camp of the round before, so that the search for Tent below cannot find an old
    // one.
    Scenes::Load("field");
    RunFrames(1);
    // Lookouts inside loaded templates live on between rounds: none in the first round, then the
    // one in t/guard.
    const int templatesLookouts = Lookout::live;
    Lookout::woken = 0;
    {
      SceneReadAhead camp("camp");
      for (int step = 0; step < steps && camp.Step(10, 1); ++step) {
      }
      EXPECT_EQ(camp.Done(), steps == 1000);
      // What is built ahead must stay hidden, neither found nor woken, until its load.
      EXPECT_FALSE(SceneObject::Find("Tent"));
      EXPECT_EQ(Lookout::woken, 0);
      // Asked for while the read-ahead still lives, so that its work passes to the waiting load;
      // the frame below then carries the load out.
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
    // Post refers to Tent, which comes after it in the file, and to Flag, which the scene adds to
    // its base. Both references must hold wherever the build stopped.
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
    // The whole scene has been built, so the resolved data is let go although the read-ahead
    // itself still lives.
    EXPECT_FALSE(loader.IsLoading());
    EXPECT_EQ(Lookout::live, 2);
  }
  // Another frame's work does not let it go, only the requests that follow its read-ahead.
  RunFrames(1);
  EXPECT_EQ(Lookout::live, 2);
  Scenes::Load("field");
  RunFrames(1);
  EXPECT_TRUE(SceneObject::Find("Gate"));
  // Only Gate's lookout is left; the two of the camp that was never loaded are gone.
  EXPECT_EQ(Lookout::live, 1);
}

TEST_F(DataFilesTest, ResolvedDataIsKeptWhileAReadAheadLivesOrASceneLoadWaits) {
  WriteAsset("scenes/yard.yaml", "children: {}");
  SceneLoader& loader = Global<SceneLoader>();
  EXPECT_FALSE(loader.IsLoading());
  {
    // Two at once, so that the end of one and then the other must leave nothing held.
    const SceneReadAhead first("yard");
    const SceneReadAhead second("yard");
  }
  EXPECT_FALSE(loader.IsLoading());
  // An optional lets the test end the read-ahead midway with `reset`, while the load is still
  // waiting.
  std::optional<SceneReadAhead> reading(std::in_place, "yard");
  EXPECT_TRUE(loader.IsLoading());
  Scenes::Load("yard");
  reading.reset();
  // The waiting load alone now keeps the data, until its frame has run.
  EXPECT_TRUE(loader.IsLoading());
  RunFrames(1);
  EXPECT_FALSE(loader.IsLoading());
}

TEST_F(DataFilesTest, ABundleMakesItsAssetsOnDemand) {
  const Ref<AssetBundle> bundle = AssetBundle::FromText("entries: {gun: {type: Loadout, damage: 4}}", "extras");
  // Requested before the direct load and finished after it, yet both must give the same object.
  const auto later = bundle->LoadAssetAsync("gun");
  EXPECT_EQ(bundle->LoadAsset<Loadout>("gun")->damage, 4);
  EXPECT_FALSE(bundle->LoadAsset<Template>("gun"));
  RunFrames();
  EXPECT_EQ(later.GetValue(), bundle->LoadAsset("gun"));
}

TEST(TypedJsonTest, ARecordRoundTripsThroughItsPublicFields) {
  // The map keeps its order, the enum becomes a number, and 0.1f is written as 0.1 and not with
  // the digits of its nearest double.
  const std::string text = ToJson(Score{"a\"金", {{"z", Mood::Alert}, {"a", Mood::Calm}}, 0.1f, 5});
  EXPECT_EQ(text, R"({"name":"a\"金","moods":{"z":1,"a":0},"best":0.1})");
  EXPECT_EQ(ToJson(FromJson<Score>(text)), text);
  // An unknown key is skipped, and fields that the text does not give keep their defaults.
  EXPECT_EQ(FromJson<Score>(R"({"retired":1,"name":"b"})").name, "b");
  // JSON has no number for infinity, so it takes a special form that has to read back as infinity.
  EXPECT_TRUE(std::isinf(FromJson<float>(ToJson(kInfinity))));
}

TEST(TypedJsonTest, TextsAreEscapedOnlyWhereJsonNeedsIt) {
  // Quotes, backslashes and control characters are escaped; the slash, 0x7f and text beyond ASCII
  // stay as they are. The byte 0xff is not valid UTF-8 and becomes the replacement character, so
  // that text alone does not come back as it was.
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
  // 3000000000 is above the largest 32-bit int, 2147483647, and "1 2" has text left after a valid
  // number. The million brackets must be refused without using up the stack.
  for (const std::string& text : {std::string(), std::string("1.5"), std::string("3000000000"), std::string("null"),
                                  std::string("1 2"), std::string("{}"), std::string(1000000, '[')}) {
    EXPECT_THROW(FromJson<int>(text), DataError) << text.substr(0, 20);
  }
}

}  // namespace
