/*
 * Adapts text commands to the touch gestures, the interface report and the monkey. Each command
 * reads its arguments in order, calls End after the last one, and only then acts, so an exception
 * from parsing leaves the game untouched. Just the `ui` command fills in the answer; the others
 * leave it as it came.
 */
#include "drive/touch_commands.h"

#include "drive/interface_report.h"
#include "drive/monkey.h"
#include "drive/touch.h"

namespace drive {
namespace {

using engine::Node;
using engine::Vec2;

// Braces make the two reads run left to right, x before y; the arguments of an ordinary function
// call would have no such order.
Vec2 TakePoint(Arguments& arguments) { return Vec2{arguments.Number(), arguments.Number()}; }

Vec2 TakeLastPoint(Arguments& arguments) {
  const Vec2 point = TakePoint(arguments);
  arguments.End();
  return point;
}

Node ToNode(const ControlReport& control) {
  Node rect = Node::List();
  // The list order is the format of the answer: x, y, width, height, each rounded on its own.
  for (const float number : {control.rect.x, control.rect.y, control.rect.width, control.rect.height}) {
    rect.Append(engine::RoundToInt(number));
  }
  return Node::Map({{"path", control.path}, {"text", control.text}, {"rect", rect}, {"reachable", control.reachable}});
}

}  // namespace

void TapCommand(Driver& driver, Arguments& arguments, Node&) { Tap(driver, TakeLastPoint(arguments)); }

void DragCommand(Driver& driver, Arguments& arguments, Node&) {
  // Read in a statement of its own, because the arguments of the call below may be evaluated in
  // either order.
  const Vec2 from = TakePoint(arguments);
  Drag(driver, from, TakeLastPoint(arguments));
}

void DownCommand(Driver& driver, Arguments& arguments, Node&) { Down(driver, TakeLastPoint(arguments)); }

void MoveCommand(Driver& driver, Arguments& arguments, Node&) { Move(driver, TakeLastPoint(arguments)); }

void UpCommand(Driver& driver, Arguments& arguments, Node&) {
  arguments.End();
  Up(driver);
}

void BackCommand(Driver& driver, Arguments& arguments, Node&) {
  arguments.End();
  Back(driver);
}

void UiCommand(Driver&, Arguments& arguments, Node& answer) {
  arguments.End();
  Node controls = Node::List();
  for (const ControlReport& control : ListControls()) controls.Append(ToNode(control));
  answer.Set("controls", controls);
  Node texts = Node::List();
  for (const std::string& text : ListTexts()) texts.Append(text);
  answer.Set("texts", texts);
}

void MonkeyCommand(Driver& driver, Arguments& arguments, Node&) {
  const double seconds = arguments.Seconds();
  arguments.End();
  RunMonkey(driver, seconds);
}

}  // namespace drive
