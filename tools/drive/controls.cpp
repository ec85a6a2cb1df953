/*
 * Finds a control by the ending of its path, searching the back-to-front list in reverse so that
 * the frontmost reachable match gets the tap.
 */
#include "drive/controls.h"

#include "drive/interface_report.h"
#include "drive/touch.h"

namespace drive {

bool TapControl(Driver& driver, std::string_view pathEnding) {
  const std::vector<ControlReport> controls = ListControls();
  for (auto control = controls.rbegin(); control != controls.rend(); ++control) {
    if (!control->reachable || !control->path.ends_with(pathEnding)) continue;
    Tap(driver, control->rect.Center());
    return true;
  }
  return false;
}

}  // namespace drive
