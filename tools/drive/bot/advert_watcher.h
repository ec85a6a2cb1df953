#pragma once

#include <set>
#include <string>

namespace drive {

class Driver;
struct ControlReport;

/// A player who takes every rewarded offer: more keys after a floor or a new weapon, a free upgrade or level, a free
/// boost. It watches each advert to its end, and gives an offer up until the next run when its advert never comes.
/// It never skips a floor.
class AdvertWatcher {
 public:
  /// Takes an offer that is on the screen, and watches its advert. False, and no frame runs, when there is none.
  bool TakeOffer(Driver& driver);

  /// Taps the control and watches the advert that it plays to its end. False when no advert came.
  bool Watch(Driver& driver, const ControlReport& control);

  /// A new run: offers that came to nothing are tried again after it.
  void Forget() { _refused.clear(); }

  int Watched() const { return _watched; }

 private:
  std::set<std::string> _refused;  ///< The paths of offers whose advert did not come.
  int _watched = 0;
};

}  // namespace drive
