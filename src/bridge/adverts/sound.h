#pragma once

/// Silences the game while a rewarded advert plays.
namespace Zeph::Extend::Sound {

/// Mutes every active source. One that is muted already is left alone, and so stays muted afterwards.
void SoundMute();

/// Unmutes what `SoundMute` has muted, however many times it was called.
void SoundOpen();

}  // namespace Zeph::Extend::Sound
