/*
 * Works the debug console as a tester would, by running the actions of its rows and looking at the
 * object behind them. Two small component types supply the fields and operations that the console
 * learns from their Describe functions. Inspect leads to the detail view of a Drill, and Row and
 * Labels then read the console's current tree. The last test covers who is offered the console at
 * all.
 */
#include "engine/console/console.h"

#include "services/console/console_displayer.h"
#include "services/services_test.h"

namespace {

using engine::ConsoleNode;
using testing::ElementsAre;

struct Gadget : engine::Behaviour {
  static void Describe(engine::TypeBuilder<Gadget>& type) { type.Field("charges", &Gadget::charges); }

  int charges = 1;
};

struct Drill final : Gadget {
  static void Describe(engine::TypeBuilder<Drill>& type) {
    // Private applies to the operation before it, Answer, which is why that one is listed as
    // non-public. SetSpeed takes a parameter and so stays out of the lists.
    type.Base<Gadget>()
        .Field("speed", &Drill::speed)
        .Field("running", &Drill::running)
        .Field("bits", &Drill::bits)
        .Operation("Stop", &Drill::Stop)
        .Operation("Report", &Drill::Report)
        .Operation("SetSpeed", &Drill::SetSpeed)
        .Operation("Answer", &Drill::Answer)
        .Private();
  }

  static int Answer() { return 42; }
  // Two lines, to show that each line of a result is indented in the log.
  std::string Report() const { return "two\nlines"; }
  void SetSpeed(float value) { speed = value; }
  void Stop() { running = false; }

  float speed = 1;
  bool running = true;
  std::vector<int> bits{3, 5};
};

class ConsoleTest : public ServicesTest {
 protected:
  /// Goes, as a tester would, from the command through the search to the detail view of a drill.
  engine::Ref<Drill> Inspect() {
    // A decoy for the search: "dri" matches the type Drill, not the name "Tool", and a Gadget must
    // not be found.
    Make<Gadget>("Other");
    const auto drill = Make<Drill>("Tool");
    engine::Console& console = engine::Global<engine::Console>();
    console.SetOpen(true);
    console.Run(*console.Commands().at(0));
    EXPECT_TRUE(console.IsOpen());
    Row({"Name or type"}).action("dri");
    // The search field is itself a row, so it comes first in the results.
    EXPECT_THAT(Labels({}), ElementsAre("Name or type", "Tool"));
    Row({"Tool"}).action("");
    return drill;
  }

  /// Each step names the first row whose label contains it.
  static ConsoleNode& Row(std::initializer_list<const char*> path) {
    ConsoleNode* node = &engine::Global<engine::Console>().Top()->Rows();
    for (const char* step : path) {
      const auto found = std::ranges::find_if(
          node->children, [&](const auto& row) { return row.label.find(step) != std::string::npos; });
      if (found == node->children.end()) throw std::out_of_range(step);
      node = &*found;
    }
    return *node;
  }

  static std::vector<std::string> Labels(std::initializer_list<const char*> path) {
    std::vector<std::string> labels;
    for (const ConsoleNode& row : Row(path).children) labels.push_back(row.label);
    return labels;
  }
};

TEST_F(ConsoleTest, FieldsAreEditedUnlessTheTextDoesNotParse) {
  const auto drill = Inspect();
  // Text that is not a number leaves the field at 1.
  Row({"Drill", "Variables", "speed"}).action("abc");
  EXPECT_EQ(drill->speed, 1);
  Row({"Drill", "Variables", "speed"}).action("2.5");
  EXPECT_EQ(drill->speed, 2.5f);
  Row({"Drill", "Variables", "running"}).action("false");
  EXPECT_FALSE(drill->running);
  EXPECT_EQ(Row({"Drill", "Variables", "bits"}).label, "<alpha=#66>List<int><alpha=#FF> bits = [3,5]\n\n");

  engine::DestroyImmediate(drill);
  // The row outlives its object, and its action must then do nothing.
  EXPECT_NO_THROW(Row({"Drill", "Variables", "speed"}).action("3"));
}

TEST_F(ConsoleTest, BaseClassesShowOnRequestAndTheirFieldsCanBeEditedToo) {
  const auto drill = Inspect();
  EXPECT_THAT(Labels({"Drill"}), ElementsAre("Drill Variables", "Drill Methods"));
  Row({"Settings", "Show base classes"}).action("true");
  EXPECT_THAT(Labels({"Drill"}), ElementsAre("Drill Variables", "Drill Methods", "Gadget Variables", "Gadget Methods"));
  Row({"Drill", "Gadget Variables", "charges"}).action("7");
  EXPECT_EQ(drill->charges, 7);
}

TEST_F(ConsoleTest, OperationsWithoutParametersAreListedByNameAndLogTheirResults) {
  const auto drill = Inspect();
  // Report comes before Stop although Stop was described first: the list is sorted by name.
  EXPECT_THAT(Labels({"Drill", "Methods", "Public Methods"}),
              ElementsAre(testing::EndsWith(" Report()"), "<alpha=#66>public <alpha=#FF>Void Stop()"));
  Row({"Drill", "Methods", "Public Methods", "Stop"}).action("");
  EXPECT_FALSE(drill->running);
  Row({"Drill", "Methods", "Public Methods", "Report"}).action("");
  EXPECT_TRUE(Logged("Report()\n\ttwo\n\tlines"));
  Row({"Drill", "Methods", "Non-Public Static Methods", "Answer"}).action("");
  EXPECT_EQ(engine::Global<engine::Console>().Entries().back().message, "Invoking: static int Answer()\n\t42");
}

TEST_F(ConsoleTest, OnAStoreInstallOnlyAStaffAccountIsOfferedTheConsole) {
  WriteAsset("IsCorvanaer/IsCorvanaerSettings.yaml", "{type: IsCorvanaerSettings, StaffAccountIds: [staff]}");
  const auto displayer =
      Spawn("{ConsoleDisplayer: {OnActivateConsoleEvent: 'Tab:SceneObject.SetActive'}, children: {Tab: {}}}")
          ->GetComponent<Corvana::Services::DevTools::ConsoleDisplayer>();
  const engine::SceneObject& tab = displayer->GetTransform().GetChild(0).Owner();
  // The scene leaves Tab active, so the displayer itself must have switched it off through its
  // event.
  EXPECT_FALSE(tab.ActiveSelf());
  displayer->OnUserLoggedIn("staff");
  EXPECT_TRUE(tab.ActiveSelf());
  displayer->OpenConsole();
  // Staff see the tab, but opening the console still asks for a flag.
  EXPECT_TRUE(Logged("Console: Need flag 'DebugLog'"));
}

}  // namespace
