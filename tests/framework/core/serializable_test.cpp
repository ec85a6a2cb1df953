/*
 * Proves that every dictionary and event alias works as a component field: it is filled from data
 * text, survives a copy of its owner and, for events, reaches bound calls and listeners. The macro
 * lists name the kinds once and expand into the fields of Holder, their descriptions, the data
 * text and the checks. A kind added to a list therefore needs a member of the same name in
 * Samples, and for dictionaries an entry in kSpellings too. Expected handles are looked up inside
 * the copy, so one that still pointed at the original would not match.
 */
#include "../framework_test.h"
#include "framework/core/extensions/serializable_dictionaries.h"
#include "framework/core/extensions/serializable_events.h"
#include "framework/core/json/json.h"

namespace {

using namespace Harbek::Tools::Extensions;
using namespace Harbek::Tools::SerializableDictionary;
using Corvana::Libs::JSON::JSONObjectPtr;
using engine::Ref;

/// One value of each kind, named by the word that stands for the kind in the aliases' names.
struct Samples {
  // The root needs a child named Child that carries a behaviour, because the handle samples below
  // are all taken from it.
  explicit Samples(engine::SceneObject& root) : Transform(root.GetTransform().Find("Child")) {}

  std::string String = "a word";
  int Int = -7;
  float Float = 0.5f;
  // Used only as an event argument, like Behaviour, so neither has an entry in kSpellings.
  double Double = 0.1;
  bool Bool = true;
  engine::Vec2 Vector2{1, 2};
  engine::Vec3 Vector3{1, 2, 3};
  engine::Vec4 Vector4{1, 2, 3, 4};
  engine::Color Color{1, 0.5f, 0, 1};
  // Has to stay above the next two members: members are initialised in the order of declaration,
  // and both read this one.
  Ref<engine::Transform> Transform;
  Ref<engine::SceneObject> SceneObject = Transform->Owner();
  Ref<engine::Behaviour> Behaviour = Transform->GetComponent<engine::Behaviour>();
  JSONObjectPtr JSON = Corvana::Libs::JSON::JSON::Parse("{a: [1]}")->AsObject();
};

/// The samples as a data file spells them.
const std::map<std::string, std::string> kSpellings = {{"String", "a word"},
                                                       {"Int", "-7"},
                                                       {"Float", "0.5"},
                                                       {"Bool", "true"},
                                                       {"Vector2", "[1, 2]"},
                                                       {"Vector3", "[1, 2, 3]"},
                                                       {"Vector4", "[1, 2, 3, 4]"},
                                                       {"Color", "[1, 0.5, 0, 1]"},
                                                       {"SceneObject", "Child"},
                                                       {"Transform", "Child"},
                                                       {"JSON", "{a: [1]}"}};

// clang-format off
#define FOR_EACH_VALUE(DO, Key) \
  DO(Key, String) DO(Key, Int) DO(Key, Float) DO(Key, Bool) DO(Key, Vector2) DO(Key, Vector3) DO(Key, Vector4) \
  DO(Key, SceneObject) DO(Key, Transform) DO(Key, Color) DO(Key, JSON)
// Five kinds of key times eleven kinds of value make 55 dictionaries. DO is the name of a macro
// that takes a key and a value.
#define FOR_EACH_DICTIONARY(DO) \
  FOR_EACH_VALUE(DO, String) FOR_EACH_VALUE(DO, Int) FOR_EACH_VALUE(DO, SceneObject) FOR_EACH_VALUE(DO, Transform) \
  FOR_EACH_VALUE(DO, Color)
// Ten kinds, each with an event for one value and one for a list.
#define FOR_EACH_ARGUMENT(DO) \
  DO(String) DO(Bool) DO(Int) DO(Float) DO(Double) DO(Vector2) DO(Vector3) DO(Vector4) DO(SceneObject) DO(Behaviour)
// clang-format on

/// Has a field of every alias.
struct Holder final : engine::Behaviour {
// For String and Int this declares StringIntDictionary StringToInt.
#define DICTIONARY_FIELD(Key, Value) Key##Value##Dictionary Key##To##Value;
#define EVENT_FIELDS(Kind)     \
  Ambit##Kind##Event on##Kind; \
  AmbitList##Kind##Event onList##Kind;
  FOR_EACH_DICTIONARY(DICTIONARY_FIELD)
  FOR_EACH_ARGUMENT(EVENT_FIELDS)

  static void Describe(engine::TypeBuilder<Holder>& type) {
// The same pair is described as "StringInt", without the "To" of the member, and the data text has
// to use that spelling.
#define DESCRIBE_DICTIONARY(Key, Value) type.Field(#Key #Value, &Holder::Key##To##Value);
#define DESCRIBE_EVENTS(Kind) type.Field("on" #Kind, &Holder::on##Kind).Field("onList" #Kind, &Holder::onList##Kind);
    FOR_EACH_DICTIONARY(DESCRIBE_DICTIONARY)
    FOR_EACH_ARGUMENT(DESCRIBE_EVENTS)
    type.Operation("Count", &Holder::Count);
  }

  // Takes no argument, so events of every kind can be bound to it.
  void Count() { ++count; }

  int count = 0;
};

class SerializableTest : public FrameworkTest {
 protected:
  void Configure(engine::EngineSetup& setup) override {
    FrameworkTest::Configure(setup);
    setup.types.Add<Holder>();
  }

  /// A copy of a loaded owner, whose handles must then point into the copy.
  Ref<engine::SceneObject> LoadAndCopy(const std::string& fields) {
    // The UIRotator on Child is there to provide the behaviour that Samples looks for.
    return engine::Instantiate(Spawn("{Holder: {" + fields + "}, children: {Child: {UIRotator: {}}}}"));
  }
};

template <class Key, class Value>
bool HoldsOnly(const engine::OrderedMap<Key, Value>& dictionary, const Key& key, const Value& value) {
  // Checking for the key first means the lookups below cannot miss.
  if (dictionary.size() != 1 || !dictionary.contains(key)) return false;
  if constexpr (std::same_as<Value, JSONObjectPtr>) {
    // The sample is parsed separately from the loaded value, so these are two objects and only
    // their text can be compared.
    return dictionary.at(key)->ToString() == value->ToString();
  } else {
    return dictionary.at(key) == value;
  }
}

/// Also through its JSON text, except for handles: those mean nothing outside their scene.
template <class Key, class Value>
bool Keeps(const engine::OrderedMap<Key, Value>& dictionary, const Key& key, const Value& value) {
  if constexpr (!std::derived_from<Key, engine::RefBase> && !std::derived_from<Value, engine::RefBase>) {
    // Writes the dictionary as JSON and reads it back into the same type, so the text must keep
    // key, value and size.
    const auto reloaded = engine::FromJson<engine::OrderedMap<Key, Value>>(engine::ToJson(dictionary));
    if (!HoldsOnly(reloaded, key, value)) return false;
  }
  return HoldsOnly(dictionary, key, value);
}

// The listener compares what it hears with what was sent. The same Invoke also sets off the call
// bound in the data, which is what the count in the event test relies on.
template <class Argument>
bool Delivers(engine::BoundEvent<Argument>& event, const Argument& argument) {
  bool delivered = false;
  event.Add([&](const Argument& heard) { delivered = heard == argument; });
  event.Invoke(argument);
  return delivered;
}

TEST_F(SerializableTest, EveryDictionaryIsLoadedAndCopiedWithItsOwner) {
  std::string fields;
// One pair becomes, for example, "StringInt: [[a word, -7]], ", a list of entries with one key and
// one value each.
#define SPELL_DICTIONARY(Key, Value) \
  fields += #Key #Value ": [[" + kSpellings.at(#Key) + ", " + kSpellings.at(#Value) + "]], ";
  FOR_EACH_DICTIONARY(SPELL_DICTIONARY)
  const auto copy = LoadAndCopy(fields);
  const Holder& holder = *copy->GetComponent<Holder>();
  const Samples samples(*copy);

  // Collects the names of failing pairs, so that one message shows them all instead of stopping at
  // the first.
  std::string wrong;
#define CHECK_DICTIONARY(Key, Value) \
  if (!Keeps(holder.Key##To##Value, samples.Key, samples.Value)) wrong += #Key #Value " ";
  FOR_EACH_DICTIONARY(CHECK_DICTIONARY)
  EXPECT_EQ(wrong, "");
}

TEST_F(SerializableTest, EveryEventReachesItsBoundCallAndItsListeners) {
  std::string fields;
#define BIND_EVENTS(Kind) fields += "on" #Kind ": '.:Holder.Count', onList" #Kind ": '.:Holder.Count', ";
  FOR_EACH_ARGUMENT(BIND_EVENTS)
  const auto copy = LoadAndCopy(fields);
  Holder& holder = *copy->GetComponent<Holder>();
  const Samples samples(*copy);

// The list event receives a vector with the one sample in it.
#define CHECK_EVENTS(Kind)                                                                                         \
  EXPECT_TRUE(Delivers(holder.on##Kind, samples.Kind) && Delivers(holder.onList##Kind, std::vector{samples.Kind})) \
      << #Kind;
  FOR_EACH_ARGUMENT(CHECK_EVENTS)
  EXPECT_EQ(holder.count, 20);
}

}  // namespace
