#pragma once

namespace Ostrel {

/// The gold on an enemy's head. Every shot that lands on the dead announces the death again; this pays for one.
class Bounty {
 public:
  explicit Bounty(int gold) : _gold(gold) {}

  void Pay();

 private:
  int _gold;
  bool _paid = false;
};

}  // namespace Ostrel
