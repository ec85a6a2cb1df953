#pragma once

#include <memory>

/// The least that a game-sized frame costs on this machine, drawn with nothing of ours between it and the device:
/// 540×960, 19,200 triangles in one draw call, a 1024² shadow map, 4× MSAA and one blended interface quad. It draws off
/// screen, unless SDL_VIDEODRIVER names another driver, in a window and GL context of its own, so that a program that
/// draws with a context of its own can measure it between its frames.
class BareFrame {
 public:
  /// Leaves current whatever GL context was current before.
  BareFrame();
  ~BareFrame();
  BareFrame(const BareFrame&) = delete;
  BareFrame& operator=(const BareFrame&) = delete;

  /// Per frame, each drawn to the end of the device's work.
  struct Figures {
    double medianMs = 0;   ///< Real time.
    double processMs = 0;  ///< Processor time of every thread of the process, the device's included, on average.
  };

  /// Draws `frames` frames. Leaves current whatever GL context was current before.
  Figures Measure(int frames);

 private:
  struct Device;
  std::unique_ptr<Device> _device;
};
