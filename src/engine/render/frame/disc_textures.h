#pragma once

namespace engine {

class Texture;

/// White discs for sprites and particles that have no picture: one with a crisp edge, and one that fades towards it.
Texture& HardDisc();
Texture& SoftDisc();

}  // namespace engine
