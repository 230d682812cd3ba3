#include "engine/audio/audio.h"

#include "engine/audio/mixer.h"
#include "engine/platform/assets.h"
#include "engine/platform/log.h"

#include <algorithm>
#include <fstream>
#include <map>
#include <utility>

namespace engine {
namespace {

// How long a missing clip is silent for. Music that ended at once would be replaced in every frame.
constexpr float missingEffectSeconds = 0.5f;
constexpr float missingMusicSeconds = 120;
constexpr std::size_t rememberedClips = 200;

std::vector<std::string> played;

std::filesystem::path clipFile(std::string_view clip) {
    return assetFolder() / "sound" / (std::string(clip) + ".ogg");
}

std::string readUpTo(std::ifstream& file, std::streamoff start, std::size_t count) {
    std::string bytes(count, '\0');
    file.clear();
    file.seekg(start).read(bytes.data(), static_cast<std::streamsize>(count));
    bytes.resize(static_cast<std::size_t>(file.gcount()));
    return bytes;
}

/// The little-endian number of `size` bytes that stands `offset` after `mark`; 0 if there is none.
std::uint64_t numberAt(std::string_view bytes, std::size_t mark, std::size_t offset, std::size_t size) {
    if (mark == std::string_view::npos || mark + offset + size > bytes.size())
        return 0;
    std::uint64_t number = 0;
    while (size-- > 0)
        number = number << 8 | static_cast<unsigned char>(bytes[mark + offset + size]);
    return number;
}

/// Needs no decoder and no device: the first page of an Ogg file has the sample rate, the last the sample count.
float measureOgg(const std::filesystem::path& path) {
    constexpr std::streamoff largestPage = 65307;
    std::ifstream file(path, std::ios::binary | std::ios::ate);
    const std::string tail = readUpTo(file, std::max<std::streamoff>(0, file.tellg() - largestPage), largestPage);
    const std::string head = readUpTo(file, 0, 128);
    const std::uint64_t sampleRate = numberAt(head, head.find("\1vorbis"), 12, 4);
    const std::uint64_t samples = numberAt(tail, tail.rfind(std::string_view("OggS\0", 5)), 6, 8);
    const bool plausible = sampleRate > 0 && samples / sampleRate < 24 * 60 * 60;
    return plausible ? static_cast<float>(samples) / static_cast<float>(sampleRate) : 0;
}

} // namespace

float clipLength(std::string_view clip) {
    static std::map<std::string, float> lengths;
    const auto [entry, isNew] = lengths.try_emplace(std::string(clip));
    if (isNew) {
        entry->second = measureOgg(clipFile(clip));
        if (entry->second == 0)
            logWarning("missing sound " + entry->first);
    }
    return entry->second;
}

const std::vector<std::string>& playedClips() {
    return played;
}

void clearPlayedClips() {
    played.clear();
}

void SoundPlayer::setClip(std::string_view clip) {
    stop();
    clip_ = clip;
}

void SoundPlayer::play() {
    if (state_ != State::paused) {
        start();
        return;
    }
    endsAt_ += steadyTicks() - pausedAt_;
    state_ = State::playing;
    mixer::setPaused(*this, false);
}

void SoundPlayer::start() {
    stop();
    if (clip_.empty())
        return;
    float seconds = clipLength(clip_);
    if (seconds == 0)
        seconds = kind_ == Kind::music ? missingMusicSeconds : missingEffectSeconds;
    else if (kind_ == Kind::music)
        mixer::playMusic(*this, clipFile(clip_), looping_);
    else
        mixer::playEffect(*this, clipFile(clip_), looping_);

    state_ = State::playing;
    endsAt_ = steadyTicks() + static_cast<Ticks>(double{seconds} * ticksPerSecond);
    if (played.size() == rememberedClips)
        played.erase(played.begin());
    played.push_back(clip_);
}

void SoundPlayer::pause() {
    if (!isPlaying())
        return;
    pausedAt_ = steadyTicks();
    state_ = State::paused;
    mixer::setPaused(*this, true);
}

void SoundPlayer::stop() {
    state_ = State::stopped;
    mixer::stop(*this);
}

bool SoundPlayer::isPlaying() const {
    // By the clock rather than the device, so that the game behaves the same with and without one.
    return state_ == State::playing && (looping_ || steadyTicks() < endsAt_);
}

void SoundPlayer::setVolume(float volume) {
    volume = volume > 0 ? std::min(volume, 1.0f) : 0;
    if (std::exchange(volume_, volume) != volume)
        mixer::setVolume(*this, volume);
}

} // namespace engine
