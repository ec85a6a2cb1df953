/*
 * Checks the general tools: curves, the cipher and text encryption, templates, event dispatch,
 * random choice, reflection and small conversions. Curves, cipher blocks and plain conversions
 * need no engine and are compared with fixed numbers, while the rest use a fixture that registers
 * a small family of types and offers a listener token and a trace string. Dispatcher tests
 * register handlers that write to the trace, trigger events by name and compare the whole text.
 * Random draws are checked by what must hold for any outcome, or by counts with a margin.
 */
#include "../framework_test.h"
#include "engine/base/crypto.h"
#include "engine/storage/file_store.h"
#include "framework/core/extensions/text_form.h"
#include "framework/core/tools/custom_field.h"
#include "framework/core/tools/events/event_dispatcher.h"
#include "framework/core/tools/interpolation.h"
#include "framework/core/tools/observable_property.h"
#include "framework/core/tools/random/random_utils.h"
#include "framework/core/tools/random/shuffler.h"
#include "framework/core/tools/random/weighted_randomizer.h"
#include "framework/core/tools/reflection/introspection_extensions.h"
#include "framework/core/tools/reflection/types_getter.h"
#include "framework/core/tools/text/corvana_encryption.h"
#include "framework/core/tools/text/rijndael256.h"
#include "framework/core/tools/text/template_string.h"
#include "framework/core/tools/value_extension.h"

// Nothing else uses most of their members, which would then never be compiled.
template struct Corvana::Tools::Class::CustomField<std::string>;
template class Corvana::Tools::Class::ObservableProperty<std::string>;
template class Corvana::Tools::Extensions::Shuffler<std::string>;
template class Corvana::Tools::Extensions::WeightedRandomizer<std::string>;

namespace Corvana::Tools {
namespace {

using namespace Extensions;
using namespace Harbek::Tools::Class;
using namespace Harbek::Tools::Encryption;
using namespace IntrospectionExtensions;
using namespace Services::DevTools::Event;
using engine::TypeOf;
using testing::ElementsAre;
using testing::UnorderedElementsAre;

// Abstract, as is Holder below, which leaves Number undefined. Discovery can therefore only make
// instances of Gadget and BigGadget.
struct IPlugin {
  virtual ~IPlugin() = default;
  virtual int Number() const = 0;
};

// Describes both its interface and its field, so that types naming it as their base can be found
// through either.
template <class T>
struct Holder : IPlugin {
  static void Describe(engine::TypeBuilder<Holder>& type) {
    type.template Implements<IPlugin>().Field("held", &Holder::held);
  }
  T held{};
};

// Offers one member for each case of the reflection tests: a plain field, an optional one, a
// property with a setter, a property whose getter throws, and a field that comes from the base.
struct Gadget : Holder<int> {
  static void Describe(engine::TypeBuilder<Gadget>& type) {
    // Naming the base here connects the description of held to Gadget, so listings of a Gadget can
    // include it.
    type.Base<Holder<int>>()
        .Field("label", &Gadget::label)
        .Field("_limit", &Gadget::_limit)
        .Property("Size", &Gadget::Number, &Gadget::SetSize)
        .Property("Broken", &Gadget::Broken)
        .Operation("SetSize", &Gadget::SetSize);
  }
  int Number() const override { return size; }
  void SetSize(int value) { size = value; }
  int Broken() const { throw engine::Error("no value today"); }

  std::string label = "new";
  std::optional<float> _limit;
  int size = 1;
};

// Returns a number of its own, which lets the discovery test recognise which instance it was
// given.
struct BigGadget final : Gadget {
  int Number() const override { return 2; }
};

class ToolsTest : public FrameworkTest {
 protected:
  void Configure(engine::EngineSetup& setup) override {
    FrameworkTest::Configure(setup);
    // Holder<float> is deliberately absent: the generic queries name it but are expected to find
    // the relatives of Holder<int>.
    setup.types.Add<IPlugin, Holder<int>, Gadget, BigGadget>();
  }

  // The mark is copied into the handler, so temporaries are fine. The result is the id that
  // Unlisten expects.
  int Listen(const std::shared_ptr<IListenerRef>& listener, std::string mark) {
    return EventDispatcher::Listen<std::string>(listener, "bell",
                                                [this, mark](const std::string& value) { trace += mark + value; });
  }

  std::shared_ptr<ListenerRef> token = ListenerRef::Create();
  std::string trace;
};

// Covers the curves numbered 0 to 30. Neighbouring points a thousandth apart may differ by 0.05 at
// most, which a jump at the seam between two pieces of a curve would exceed.
TEST(Curves, EveryEasingRunsFromZeroToOneWithoutAJump) {
  using namespace Services::GameTools::Easings;
  for (int curve = 0; curve <= 30; ++curve) {
    const auto at = [&](float p) { return Interpolate(p, static_cast<EasingFunctions>(curve)); };
    EXPECT_NEAR(at(0), 0, 1e-5) << curve;
    EXPECT_NEAR(at(1), 1, 1e-5) << curve;
    for (int i = 0; i < 1000; ++i) ASSERT_NEAR(at(i / 1000.0f), at((i + 1) / 1000.0f), 0.05) << curve;
  }
  // Each family comes as in, out and in-out, and the last two follow from the first.
  const float atOneHalf[] = {0.25f,    0.125f,   0.0625f,  0.03125f, 0.29289f,
                             0.13397f, 0.03125f, -0.0221f, -0.375f,  0.28125f};
  // Curve 0 stands outside the families, so a curve's number is 1 + family * 3 + form: the out
  // form of family 2 is 1 + 6 + 1 = 8.
  for (int family = 0; family < 10; ++family) {
    const auto at = [&](int form, float p) {
      return Interpolate(p, static_cast<EasingFunctions>(1 + family * 3 + form));
    };
    EXPECT_NEAR(at(0, 0.5f), atOneHalf[family], 1e-4) << family;
    // Out is the in curve turned round. In-out runs the in curve at double speed and half height,
    // so 0.3 reads it at 0.6, and its second half mirrors the first.
    EXPECT_NEAR(at(1, 0.3f), 1 - at(0, 0.7f), 1e-4) << family;
    EXPECT_NEAR(at(2, 0.3f), at(0, 0.6f) / 2, 1e-4) << family;
    EXPECT_NEAR(at(2, 0.7f), 1 - at(2, 0.3f), 1e-4) << family;
  }
  // A number that names no curve gives the input back unchanged.
  EXPECT_EQ(Interpolate(0.3f, static_cast<EasingFunctions>(-1)), 0.3f);
}

// Each entry is a type, a position and the expected result. Results below 0 or above 1 are
// intended for the swinging types, such as -0.125 at a quarter of Swing and 1.125 at three
// quarters. The undefined type 18 returns its input.
TEST(Curves, InterpolationsPassThroughTheirLandmarks) {
  using Interpolation::Type;
  const std::tuple<Type, float, float> landmarks[] = {
      {Type::CircleOut, 0, 0},          {Type::CircleOut, 0.5f, 0.866f},
      {Type::CircleOut, 1, 1},          {Type::SwingIn, 0, 1},
      {Type::SwingOut, 0.5f, 1.125f},   {Type::Swing6Out, 0.5f, 1.625f},
      {Type::Swing, 0.25f, -0.125f},    {Type::Swing, 0.75f, 1.125f},
      {Type::Boing, 0.5f, 1.051f},      {Type::BounceOut, 0, 0},
      {Type::BounceOut, 0.34f, 0.74f},  {Type::BounceOut, 0.9f, 1},
      {Type::Circle, 0.75f, 0.933f},    {Type::Exp10Out, 0.1f, 0.5f},
      {Type::Smoother, 0.25f, 0.1035f}, {static_cast<Type>(18), 0.3f, 0.3f},
  };
  for (const auto& [type, t, expected] : landmarks) {
    EXPECT_NEAR(Interpolation::Interpolate(type, t), expected, 1e-3) << static_cast<int>(type) << " at " << t;
  }
  EXPECT_EQ(Interpolation::Lerp(0.5f, 3, 9, {2, Type::Swing}), 3);
}

// Byte i comes from the digits at 2i and 2i + 1, so the text needs two digits for each byte of the
// block.
Rijndael256::Block FromHex(std::string_view digits) {
  Rijndael256::Block block;
  for (std::size_t i = 0; i < block.size(); ++i) block[i] = ValueExtension::ToByteArray(digits.substr(2 * i, 2))[0];
  return block;
}

// Both directions are compared with fixed blocks. A round trip alone would also pass if the two
// directions shared the same mistake.
TEST(Cipher, TheWideBlockGivesThePublishedVector) {
  const Rijndael256 cipher(FromHex("2b7e151628aed2a6abf7158809cf4f3c762e7160f38b4da56a784d9045190cfe"));
  const auto plain = FromHex("3243f6a8885a308d313198a2e03707344a4093822299f31d0082efa98ec4e6c8");
  const auto enciphered = FromHex("a49406115dfb30a40418aafa4869b7c6a886ff31602a7dd19c889dc64f7e4e7a");
  EXPECT_EQ(cipher.EncryptBlock(plain), enciphered);
  EXPECT_EQ(cipher.DecryptBlock(enciphered), plain);
}

TEST_F(ToolsTest, ATextEnciphersAnewEachTimeAndDeciphers) {
  for (const std::string& text : {std::string(), std::string("é"), std::string(32, 'x'), std::string(100, 'y')}) {
    const std::string enciphered = CorvanaEncryption::Encrypt(text);
    // 64 bytes of salt and vector come first, then the text padded to whole blocks of 32 bytes.
    // Padding is added even when the text already fits: 32 bytes of text give 64 + 64 = 128, and
    // an empty text gives 96.
    EXPECT_EQ(engine::FromBase64(enciphered).size(), 64 + 32 * (text.size() / 32 + 1));
    // Salt and vector are new for each call, so equal texts give different results.
    EXPECT_NE(CorvanaEncryption::Encrypt(text), enciphered);
    EXPECT_EQ(CorvanaEncryption::Decrypt(enciphered), text);
  }
  // These fail at different points: letters outside the alphabet, a misplaced padding sign, too
  // few bytes, and 128 characters that decode to 96 bytes, the right length for an empty text but
  // with contents that do not decipher to one. All of them must end in the same error type.
  for (const std::string& broken :
       {std::string("not Base64!"), std::string("AA=A"), std::string("AAAA"), std::string(128, 'A')}) {
    EXPECT_THROW(CorvanaEncryption::Decrypt(broken), engine::FormatError) << broken;
  }
  EXPECT_TRUE(Logged("[harbek]: the text is not Base64"));
}

// Builds an enciphered text by hand from salt, vector and cipher blocks, with a 32 byte key
// derived in 1000 rounds. This fixes the stored layout: a change to the order, the lengths or the
// rounds would make texts that are already stored unreadable.
TEST_F(ToolsTest, TheKeyComesFromThePassPhraseSettingAndTheSalt) {
  WriteAsset("HarbekData/EncryptionSettings.yaml", "{type: EncryptionSettings, passPhrase: secret}");
  // The settings asset has to be fetched again for the written pass phrase to count.
  Restart();
  const std::string salt(32, 's'), vector(32, 'v');
  const Rijndael256 cipher(Rijndael256::BlockOf(engine::DeriveKey("secret", salt, 1000, 32)));
  const std::string stored = engine::ToBase64(salt + vector + cipher.Encrypt("gold", Rijndael256::BlockOf(vector)));
  EXPECT_EQ(CorvanaEncryption::Decrypt(stored), "gold");
}

TEST_F(ToolsTest, PlaceholdersAreFilledKeyByKey) {
  // Keys are applied one after the other, so the {{B}} brought in by A is filled when B's turn
  // comes. "$$" in a value stands for one "$", an empty value removes its placeholder, and {{C}}
  // stays because no key matches it.
  EXPECT_EQ(TemplateString::replace("{{A}};{{A}};{{1}};{{C}}", {{"A", "<{{B}}>"}, {"B", "$$5"}, {"1", ""}}),
            "<$5>;<$5>;;{{C}}");
  // The function's result is used as a regular expression. For the key "a" it is {a{2}}, which
  // matches "{aa}" but not "{a}".
  EXPECT_EQ(
      TemplateString::replace("{aa} {a}", {{"a", "x"}}, [](const std::string& key) { return "{" + key + "{2}}"; }),
      "x {a}");
  // A key that does not form a valid expression throws even when the template is empty.
  EXPECT_THROW(TemplateString::replace("", {{"(", ""}}), engine::ArgumentError);

  WriteAsset("Templates/greeting.txt", "Hello {{WHO}}");
  EXPECT_THROW(TemplateFile::replace("Templates/none", DataFolder() / "out", {}), engine::DataError);
  // The failed call must not have left an output file behind.
  EXPECT_FALSE(engine::ReadFile(DataFolder() / "out"));
  TemplateFile::replace("Templates/greeting", DataFolder() / "out", {{"WHO", "agent"}});
  EXPECT_EQ(engine::ReadFile(DataFolder() / "out"), "Hello agent");
}

TEST_F(ToolsTest, ADisposedTokenSilencesItsHandlersAndSkipsNoOther) {
  const auto component = Make<ComponentListenerRef>();
  component->OnDisposeMethod = [&] { trace += "(gone)"; };
  // The last argument is a filter. For the value 1 it answers false, so only the token's handler
  // runs and the trace starts with "t1".
  EventDispatcher::Listen<int>(
      component, "bell", [&](int) { trace += "c"; }, [](int value) { return value > 1; });
  const int id = Listen(token, "t");
  EventDispatcher::Trigger("bell", 1);
  // The text "2" is converted to the int this handler wants, while the other handler receives it
  // as text. They run in the order they were registered, giving "ct2".
  EventDispatcher::Trigger("bell", "2");
  engine::DestroyImmediate(component);
  // Triggered without a value, the text handler gets an empty string. The destroyed component's
  // handler is gone, and the one after it is not skipped.
  EventDispatcher::Trigger("bell");
  EXPECT_EQ(trace, "t1ct2(gone)t");

  // No handler with this id is left, but the event still exists. Removing the last handler below
  // removes the event too, so a repeated call gets the other answer.
  EXPECT_EQ(EventDispatcher::Unlisten("bell", id - 1), EventDispatcher::kNoSuchHandler);
  EXPECT_EQ(EventDispatcher::Unlisten("bell", id), EventDispatcher::kRemoved);
  EXPECT_EQ(EventDispatcher::Unlisten("bell", id), EventDispatcher::kNoSuchEvent);
}

// A handler added during a dispatch is still reached by it: "bell" is triggered once and "late" is
// heard. The second handler removes itself while running, so the other trigger of "once" finds
// nothing. The "1" is the result of Unlisten.
TEST_F(ToolsTest, HandlersMayChangeTheListThatIsBeingDispatched) {
  int id = 0;
  EventDispatcher::Listen<int>(token, "bell", [&](int) { Listen(token, "late"); });
  // The handler reads id by reference, because its value is only known after Listen returns.
  id = EventDispatcher::Listen<int>(token, "once",
                                    [&](int) { trace += std::to_string(EventDispatcher::Unlisten("once", id)); });
  for (const char* name : {"bell", "once", "once"}) EventDispatcher::Trigger(name);
  EXPECT_EQ(trace, "late1");
}

TEST_F(ToolsTest, EachHandlerGetsACloneOfItsOwn) {
  struct Parcel {
    std::shared_ptr<Parcel> Clone() const { return std::make_shared<Parcel>(*this); }
    int opened = 0;
  };
  // Both handlers raise the counter of the parcel they get. Separate clones give "11", while a
  // shared parcel would give "12".
  for (int i = 0; i < 2; ++i) {
    EventDispatcher::Listen<std::shared_ptr<Parcel>>(
        token, "post", [&](const auto& parcel) { trace += std::to_string(++parcel->opened); });
  }
  EventDispatcher::Trigger("post", std::make_shared<Parcel>());
  EXPECT_EQ(trace, "11");

  // What counts is the type that Clone returns: a Letter reaches a text handler because its clone
  // is a string.
  struct Letter {
    std::string Clone() const { return "copy"; }
  };
  Listen(token, " a ");
  EventDispatcher::Trigger("bell", Letter());
  EXPECT_EQ(trace, "11 a copy");
}

TEST_F(ToolsTest, ABagLeavesOutTheItemThatEndedTheLastCycle) {
  Shuffler<char> bag({'A', 'B', 'C'});
  const auto cycle = [&] {
    std::string drawn;
    // Iterating stops at the end of one cycle, so this loop is finite although items can be drawn
    // for ever.
    for (const char item : bag) drawn += item;
    return drawn;
  };
  std::string previous = cycle();
  EXPECT_THAT(previous, UnorderedElementsAre('A', 'B', 'C'));
  for (int i = 0; i < 20; ++i) {
    const std::string next = cycle();
    // Later cycles hold two items. Adding the item that ended the cycle before must make the set
    // complete again, which proves that exactly this item was left out.
    EXPECT_THAT(next + previous.back(), UnorderedElementsAre('A', 'B', 'C'));
    previous = next;
  }
  EXPECT_THROW(Shuffler<int>().GetNext(), engine::InvalidOperationError);
}

// Zero and negative weights are never drawn and do not lower the total, which is 1 + 3 = 4. C
// should therefore come up in 3000 of 4000 draws, and a margin of 120 is more than four standard
// deviations. With no positive weight there is nothing to draw, and the call throws.
TEST_F(ToolsTest, WeightsDecideTheChances) {
  WeightedRandomizer<char> pool(1, 'A');
  pool.AddRange({{0, 'B'}, {-2, 'N'}, {3, 'C'}});
  std::map<char, int> counts;
  for (int i = 0; i < 4000; ++i) ++counts[pool.RandomElement()];
  EXPECT_EQ(counts.size(), 2u);
  EXPECT_NEAR(counts['C'], 3000, 120);
  EXPECT_THROW(WeightedRandomizer<char>(0, 'A').RandomElement(), engine::InvalidOperationError);
}

// Each group shows the previous, the new and the stored value. "555" shows that assigning an equal
// value is announced too, and "565" that the property still holds 5 while its subscribers run.
TEST_F(ToolsTest, SubscribersHearOfAnAssignmentBeforeItIsStored) {
  Class::ObservableProperty<int> gold(5);
  gold.OnValueChanged.Add(
      [&](int previous, int current) { trace += fmt::format("{}{}{} ", previous, current, gold.Value()); });
  gold.SetValue(5);
  gold.SetValue(6);
  EXPECT_EQ(trace, "555 565 ");
  EXPECT_EQ(gold.Value(), 6);
}

TEST_F(ToolsTest, ListingsClimbTheAncestryAndSurviveABrokenMember) {
  const auto lines = [](const std::vector<ClassFieldsData>& records) { return JoinTexts(records, "; "); };
  Gadget gadget;
  gadget.held = 3;
  EXPECT_THAT(lines(GetAllFields(gadget)), testing::MatchesRegex(".* label = new; .* _limit = null; int held = 3"));
  // _limit is left out as not public, label because its name is on the exclusion list, and held is
  // found in the base.
  EXPECT_EQ(lines(GetPublicFields(gadget, kPublicMembers, {"label"})), "int held = 3");
  // Broken throws while it is read. The listing logs the message, leaves the property out and goes
  // on.
  EXPECT_EQ(lines(GetAllProperties(gadget)), "int Size = 1");
  EXPECT_TRUE(Logged("no value today"));
  EXPECT_EQ(GetAllMethods(gadget).at(0), GetMethod(gadget, "SetSize"));
  EXPECT_TRUE(GetAllFields(nullptr).empty());
}

TEST_F(ToolsTest, FieldsTakeTheirOwnTypeWherePropertiesConvert) {
  Gadget gadget;
  // Setting a field does not convert. The exact type is stored, null empties the text, an int for
  // a text throws, and held, which the base declares, is reported as not set.
  EXPECT_TRUE(SetFieldValue(gadget, "_limit", 2.5f));
  EXPECT_TRUE(SetFieldValue(gadget, "label", nullptr));
  EXPECT_FALSE(SetFieldValue(gadget, "held", 4));
  EXPECT_THROW(SetFieldValue(gadget, "label", 4), engine::InvalidCastError);
  EXPECT_EQ(gadget._limit, 2.5f);
  EXPECT_EQ(gadget.label, "");

  // Properties convert first: the text "12" becomes 12 and 2.5 arrives as 2, while a text that is
  // no number throws.
  EXPECT_TRUE(SetPropertyValue(gadget, "Size", "12"));
  EXPECT_EQ(GetPropertyValue<int>(gadget, "Size"), 12);
  SetPropertyValue(gadget, "Size", 2.5);
  EXPECT_EQ(gadget.size, 2);
  EXPECT_THROW(SetPropertyValue(gadget, "Size", "many"), engine::FormatError);

  const auto rotator = Spawn("UIRotator: {}")->Components().back().get();
  EXPECT_TRUE(SetFieldValue(rotator, "rotationSpeed", engine::kUp));
  EXPECT_EQ(GetFieldValue<engine::Vec3>(rotator, "rotationSpeed"), engine::kUp);
  EXPECT_TRUE(GetFieldValue<bool>(rotator, "enabled"));
}

// The record remembers its type. A double is refused and the 3 stays, and asking for a text logs
// the real type and gives an empty string.
TEST_F(ToolsTest, AFieldRecordGuardsItsType) {
  ClassFieldsData count("count", Box(3), TypeOf<int>());
  EXPECT_THROW(count.SetValue(4.0), engine::InvalidCastError);
  EXPECT_EQ(count.GetValue<int>(), 3);
  EXPECT_EQ(count.GetValue<std::string>(), "");
  EXPECT_TRUE(Logged("[shop]: Data is of type \"int\""));

  const auto listener = Make<ComponentListenerRef>();
  const ClassFieldsData handle("listener", Box(listener), TypeOf<engine::Ref<ComponentListenerRef>>());
  // A handle may be read as a handle to its base type and must still refer to the same component.
  EXPECT_TRUE(handle.GetValue<engine::Ref<engine::Behaviour>>().Get() == listener.Get());
  EXPECT_EQ(GetTypeFromString("Gadget"), &TypeOf<Gadget>());
  EXPECT_EQ(GetTypeFromString("Nothing"), nullptr);
}

TEST_F(ToolsTest, DiscoveryFindsTheConcreteTypesOfAKind) {
  using namespace Ambit::PostProcess::TypesGetter;
  const auto plugins = GetClassesThatImplementsInterface<IPlugin>();
  ASSERT_EQ(plugins.size(), 2u);
  EXPECT_EQ(plugins[1]->Number(), 2);

  // Stands for the template without its argument, so it matches types built on Holder<int> as
  // well. The two listings return only Gadget, the direct heir, whereas the raw subclass check
  // also climbs up from BigGadget.
  const GenericDefinition holder = GenericDefinition::Of(TypeOf<Holder<float>>()).value();
  EXPECT_THAT(GetTypesThatImplementsGenericClass(holder), ElementsAre(&TypeOf<Gadget>()));
  EXPECT_THAT(GetAllTypesImplementingOpenGenericInterface(holder), ElementsAre(&TypeOf<Gadget>()));
  EXPECT_TRUE(IsSubclassOfRawGeneric(TypeOf<BigGadget>(), TypeOf<Holder<float>>()));
  EXPECT_FALSE(IsSubclassOfRawGeneric(TypeOf<BigGadget>(), TypeOf<std::vector<int>>()));
  // A type counts as its own heir here, so Gadget and BigGadget make two.
  EXPECT_EQ(GetClassesThatInheritFrom<Gadget>().size(), 2u);
  EXPECT_THAT(GetTypesThatInheritFrom<BigGadget>(), ElementsAre(&TypeOf<BigGadget>()));
  EXPECT_TRUE(GetClassesThatImplementsGenericClass<Holder<int>>().empty());
  EXPECT_EQ(GetSimpleName(TypeOf<std::vector<Gadget>>()), "List<Gadget>");
}

TEST(ValueTools, NumbersAndBytesConvert) {
  // Values below 1 give 1, a power of two stays as it is, and 3, equally far from 2 and 4, goes
  // up.
  for (const auto& [value, power] : {std::pair{-5, 1}, {1, 1}, {3, 4}, {1024, 1024}}) {
    EXPECT_EQ(ValueExtension::GetClosestPowerOf2(value), power);
  }
  // Dashes separate bytes, case does not matter, and a group may have a single digit. A dangling
  // dash, three digits in one group, a foreign letter or an empty text throw.
  EXPECT_THAT(ValueExtension::ToByteArray("0A-ff-3"), ElementsAre(10, 255, 3));
  for (const char* text : {"", "1-", "100", "G1"})
    EXPECT_THROW(ValueExtension::ToByteArray(text), engine::FormatError) << text;
  EXPECT_THAT(ValueExtension::Rotate({1, 2}, 90), IsNear(engine::Vec2(-2, 1)));
  // The centre stays in place: a 10 by 20 rectangle around (5, 10) doubles to 20 by 40, which
  // moves its corner to (-5, -10).
  EXPECT_EQ(ValueExtension::Rescaled({0, 0, 10, 20}, 2), (engine::Rect{-5, -10, 20, 40}));
}

// The handler for the base gets the very same object. The value is no BigGadget, so that handler
// is still called, but with an empty pointer.
TEST_F(ToolsTest, AHandlerOfABaseGetsTheValueAndAnUnrelatedOneTheDefault) {
  const auto gadget = std::make_shared<Gadget>();
  EventDispatcher::Listen<std::shared_ptr<const IPlugin>>(
      token, "shared", [&](const auto& plugin) { trace += plugin == gadget ? "same " : "other "; });
  EventDispatcher::Listen<std::shared_ptr<BigGadget>>(token, "shared",
                                                      [&](const auto& big) { trace += big ? "big " : "none "; });
  EventDispatcher::Listen<engine::Ref<engine::Behaviour>>(token, "handle",
                                                          [&](const auto& sender) { trace += sender->Name(); });
  EventDispatcher::Trigger("shared", gadget);
  EventDispatcher::Trigger("handle", Make<ComponentListenerRef>("Sender"));
  EXPECT_EQ(trace, "same none Sender");

  EventDispatcher::Listen<int>(token, "number", [](int) {});
  // A text that cannot be converted throws out of Trigger to the caller.
  EXPECT_THROW(EventDispatcher::Trigger("number", "many"), engine::FormatError);
}

// The second Dispose does nothing, and Dispose(false) brings the token back to life. Dropping the
// local pointer does not end it, because the registered handler still holds it. Removing that
// handler releases the last hold and disposes of the token again.
TEST_F(ToolsTest, ATokenCanLiveAgainAndIsDisposedByItsLastHolder) {
  struct Counted final : ListenerRef {
    // The log is held by pointer because the final disposal happens after the test has let go of
    // the token.
    explicit Counted(std::string* log) : trace(log) {}
    void OnDispose() override { *trace += "(disposed)"; }
    std::string* trace;
  };
  auto counted = ListenerRef::Create<Counted>(&trace);
  const int id = Listen(counted, "heard");
  counted->Dispose();
  counted->Dispose();
  counted->Dispose(false);
  counted.reset();
  EventDispatcher::Trigger("bell");
  EventDispatcher::Unlisten("bell", id);
  EXPECT_EQ(trace, "(disposed)heard(disposed)");
}

TEST_F(ToolsTest, ABagTakesNewItemsAtItsNextRefillAndNeverRepeatsOne) {
  Shuffler<int> bag({1, 2});
  const int first = bag.GetNext();
  bag.Add(3);
  // The items 1 and 2 add up to 3, so this is the other one of the pair. The new item 3 is not
  // drawn yet.
  EXPECT_EQ(bag.GetNext(), 3 - first);
  // The refill holds all three items except the one just drawn, which leaves the first and the new
  // one.
  EXPECT_THAT((std::vector{bag.GetNext(), bag.GetNext()}), UnorderedElementsAre(first, 3));
}

TEST_F(ToolsTest, NormalisedWeightsAddUpToOneAndACoinFollowsItsRate) {
  WeightedRandomizer<char> pool(WeightedRandomizer<char>::Entry{1, 'A'});
  pool.Add(3, 'B');
  pool.Normalize();
  // The weights 1 and 3 become 0.25 and 0.75, both exact in binary, so an equality check is
  // enough.
  EXPECT_EQ(pool.begin()->Weight, 0.25);

  // Rates at or beyond the ends allow no margin: -0.1 never gives heads and 1 always does. For
  // 0.25, 500 of 2000 are expected, and 80 is about four standard deviations.
  for (const auto& [rate, expected, margin] : {std::tuple{-0.1f, 0, 0}, {0.25f, 500, 80}, {1, 2000, 0}}) {
    int heads = 0;
    for (int i = 0; i < 2000; ++i) heads += Class::RandomUtils::RandomBool(rate);
    EXPECT_NEAR(heads, expected, margin) << rate;
  }
}

TEST_F(ToolsTest, ARotatorSpinsOnGameTime) {
  const auto spinner = Spawn("UIRotator: {}");
  Wait(0.5);
  const engine::Vec3 angles = spinner->GetTransform().EulerAngles();
  // Half a second turns it by about 90 degrees, and the margin of 4 allows for the frame in which
  // the wait ends. With the scale at 0 the angles stay as they were.
  EXPECT_NEAR(angles.z, 90, 4);
  engine::Time::SetScale(0);
  Wait(1);
  EXPECT_THAT(spinner->GetTransform().EulerAngles(), IsNear(angles));
}

}  // namespace

}  // namespace Corvana::Tools
