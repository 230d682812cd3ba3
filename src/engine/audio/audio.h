#pragma once

#include "engine/platform/clock.h"

#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// Plays one clip at a time. A clip is named by its path below the assets' "sound" folder, without ".ogg".
/// With no audio device it is silent, but still plays for as long as the clip lasts.
class SoundPlayer {
public:
    /// Music is streamed from its file, and only one piece sounds at a time; effects are kept decoded.
    enum class Kind { effect, music };

    explicit SoundPlayer(Kind kind = Kind::effect) : kind_(kind) {}
    SoundPlayer(const SoundPlayer&) = delete;
    SoundPlayer& operator=(const SoundPlayer&) = delete;
    ~SoundPlayer() { stop(); }

    /// Stops, and chooses what `play` will play.
    void setClip(std::string_view clip);
    const std::string& clip() const { return clip_; }

    /// Goes on after `pause`; otherwise plays the clip from its start.
    void play();
    void pause();
    void stop();
    bool isPlaying() const;

    /// From 0 to 1.
    void setVolume(float volume);
    float volume() const { return volume_; }

    /// Set this before playing.
    void setLooping(bool looping) { looping_ = looping; }

private:
    enum class State { stopped, playing, paused };

    void start();

    Kind kind_;
    std::string clip_;
    float volume_ = 1;
    bool looping_ = false;
    State state_ = State::stopped;
    Ticks endsAt_ = 0;
    Ticks pausedAt_ = 0;
};

/// The length of a clip in seconds. A missing clip is logged once and has the length 0; playing it gives a silence.
float clipLength(std::string_view clip);

/// The latest clips started, oldest first: what a test hears.
const std::vector<std::string>& playedClips();
void clearPlayedClips();

} // namespace engine
