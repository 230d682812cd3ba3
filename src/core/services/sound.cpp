/*
 * Plays music, event sounds and pointer sounds through three components on the scene's object
 * "sound", each with a player of its own. The free functions look up the running scene's component
 * at each call and do nothing if there is none. Switches and volumes come from sysData. The voices
 * meet in one place: an event sound can raise a hold, which Music checks each frame before it
 * starts another track.
 */
#include "core/services/sound.h"

#include "core/state/settings.h"
#include "engine/audio/audio.h"
#include "engine/platform/random.h"
#include "engine/scene/component.h"
#include "engine/scene/scene.h"

#include <array>

using CoverClass::sysData;
using engine::SoundPlayer;

namespace {

/// A scene's voice, on the scene's object "sound", which the free functions reach for as long as that scene lasts.
template <class Self>
class Voice : public engine::Component {
public:
    /// The running scene's voice of this kind, or none.
    static Self* instance() {
        // Looked up afresh each time instead of being kept, so no pointer outlives its scene.
        const engine::Object sound = engine::sceneRoot().tryFind("sound");
        return sound ? sound.tryGet<Self>() : nullptr;
    }

private:
    // With the constructor private and Self its friend, a class can derive only from the Voice
    // that names it: deriving from another class's Voice does not compile, which keeps the cast in
    // instance() meaningful.
    friend Self;
    explicit Voice(SoundPlayer::Kind kind = SoundPlayer::Kind::effect) : player(kind) {}

protected:
    /// Cuts short whatever this voice was playing. False if effects are switched off.
    bool playEffect(std::string_view clip) {
        player.setVolume(sysData.effectVolume);
        if (sysData.effectOn) {
            player.setClip(clip);
            player.play();
        }
        return sysData.effectOn;
    }

    SoundPlayer player;
};

class EventSounds : public Voice<EventSounds> {
public:
    static void play(std::string_view clip, bool closeBgm) {
        // The order matters: playEffect must run whether or not the music is to be held, so it
        // stands before closeBgm. A hold is raised only if the sound was really started and music
        // is on.
        if (EventSounds* voice = instance(); voice && voice->playEffect(clip) && closeBgm && sysData.musicOn)
            voice->clostBgm = true;
    }

    static bool holdMusic() {
        const EventSounds* voice = instance();
        return voice && voice->clostBgm;
    }

private:
    void onFrame() override {
        player.setVolume(sysData.effectVolume);
        // Drops the hold once the player is silent. A later sound that asks for no hold does not
        // clear one: if it cuts off a holding sound, the hold lasts until the later sound ends.
        clostBgm = clostBgm && player.isPlaying();
    }

    bool clostBgm = false;
};

class ClickSounds : public Voice<ClickSounds> {
public:
    static void play(std::string_view clip) {
        if (ClickSounds* voice = instance())
            voice->playEffect(clip);
    }
};

class Music : public Voice<Music> {
public:
    Music() : Voice(SoundPlayer::Kind::music) {}

    void setPlaying(bool playing) {
        player.setVolume(sysData.musicVolume);
        playing ? player.play() : player.pause();
    }

private:
    static constexpr std::array bgmList{"music/caravan", "music/river", "music/market", "music/moon"};

    void onCreate() override {
        // A track is chosen even with music off, so that a later setMusicPlaying(true) has
        // something to play.
        randomBgmClip();
        setPlaying(sysData.musicOn);
    }

    void onFrame() override {
        player.setVolume(sysData.musicVolume);
        // The hold does not stop a running track, it just delays the next one. The switch is
        // checked too, or music that the player turned off would start again here.
        if (sysData.musicOn && !EventSounds::holdMusic() && !player.isPlaying()) {
            randomBgmClip();
            player.play();
        }
    }

    void randomBgmClip() { player.setClip(bgmList.at(engine::randomInt(0, std::ssize(bgmList)))); }
};

// The components are registered under names other than their C++ names, so renaming a class here
// must leave these strings alone.
const engine::Registration<Music> music{"AudioManagerClass"};
const engine::Registration<EventSounds> eventSounds{"EffectManagerClass"};
const engine::Registration<ClickSounds> clickSounds{"ClickEffectManagerClass"};
const engine::GlobalHandlers handlers{{"EffectManagerClass::clickEffect", EffectManagerClass::clickEffect},
                                      {"EffectManagerClass::click2Effect", EffectManagerClass::click2Effect}};

} // namespace

void AudioManagerClass::setMusicPlaying(bool playing) {
    if (Music* music = Music::instance())
        music->setPlaying(playing);
}

namespace EffectManagerClass {

void getAwardEffect() {
    // Here and in the next four functions the hold is fixed; the money, hit, bisha and build
    // sounds leave it to the caller.
    EventSounds::play("effects/getAward", true);
}
void uptitleEffect() {
    EventSounds::play("effects/upTitle", true);
}
void battleEffect() {
    EventSounds::play("effects/sword", true);
}
void marryEffect() {
    EventSounds::play("effects/marry", true);
}
void investEffect() {
    EventSounds::play("effects/invest", true);
}
void moneyEffect(bool closeBgm) {
    EventSounds::play("effects/money", closeBgm);
}
void hitEffect(bool closeBgm) {
    EventSounds::play("effects/hit", closeBgm);
}
void bishaEffect(bool closeBgm) {
    EventSounds::play("effects/bisha", closeBgm);
}
void buildEffect(bool closeBgm) {
    EventSounds::play("effects/build", closeBgm);
}
void clickEffect() {
    EventSounds::play("effects/click", false);
}
void click2Effect() {
    EventSounds::play("effects/click2", false);
}

} // namespace EffectManagerClass

namespace ClickEffectManagerClass {

void clickEffect() {
    // Styles 0 and 1 share a sound, 2 gives "click2" and 3 gives "click3"; a style outside the
    // table is silent. ClickSounds has its own player, so a click does not cut off an event sound.
    static constexpr std::array byStyle{"effects/click", "effects/click", "effects/click2", "effects/click3"};
    if (const int style = sysData.mouseClickEffect; style >= 0 && style < std::ssize(byStyle))
        ClickSounds::play(byStyle.at(style));
}

void paopaoClickEffect() {
    ClickSounds::play("effects/paopaoClick");
}

} // namespace ClickEffectManagerClass
