#pragma once

/// The game scene's music: random tracks, one after another.
namespace AudioManagerClass {
/// Follows the player's music switch. Does nothing outside the game scene.
void setMusicPlaying(bool playing);
} // namespace AudioManagerClass

/// The sounds of events. One that holds the music keeps the next track from starting until it has ended.
namespace EffectManagerClass {
void getAwardEffect();
void uptitleEffect();
void battleEffect();
void marryEffect();
void investEffect();
void moneyEffect(bool closeBgm = false);
void hitEffect(bool closeBgm = false);
void bishaEffect(bool closeBgm = false);
void buildEffect(bool closeBgm = true);
void clickEffect();
void click2Effect();
} // namespace EffectManagerClass

/// The sounds of the pointer.
namespace ClickEffectManagerClass {
/// A click, in the style that the player chose.
void clickEffect();
/// The soft sound of hovering.
void paopaoClickEffect();
} // namespace ClickEffectManagerClass
