/*
 * Puts the sounds of SoundPlayer objects on SDL_mixer: effects on its numbered channels, music on
 * its single music stream. A player is recorded by its address beside what it started, and
 * setPaused, setVolume and stop find its sound again by that address. Decoded effects stay in
 * memory until close, while a piece of music is freed as soon as it is stopped or replaced.
 */
#include "engine/audio/mixer.h"

#include "engine/audio/audio.h"
#include "engine/platform/log.h"
#include "engine/platform/sdl.h"

#include <SDL_mixer.h>

#include <algorithm>
#include <array>
#include <map>
#include <utility>

namespace engine::mixer {
namespace {

constexpr int sampleRate = 44100;
constexpr int bufferSamples = 1024;
constexpr int forever = -1;

bool isOpen = false;
std::map<std::filesystem::path, Mix_Chunk*> effects;
std::array<const SoundPlayer*, MIX_CHANNELS> channelOwners{};
Mix_Music* music = nullptr;
const SoundPlayer* musicOwner = nullptr;

// Rounds to the nearest step of SDL_mixer's scale, which ends at 128: 0.7 gives 89.6 and so 90,
// where cutting off would give 89.
int mixerVolume(float volume) {
    return static_cast<int>(volume * MIX_MAX_VOLUME + 0.5f);
}

/// The channel that `owner` plays on, or -1.
int channelOf(const SoundPlayer& owner) {
    const auto found = std::ranges::find(channelOwners, &owner);
    return found != channelOwners.end() ? static_cast<int>(found - channelOwners.begin()) : -1;
}

void dropMusic() {
    if (music != nullptr)
        Mix_FreeMusic(std::exchange(music, nullptr));
    musicOwner = nullptr;
}

} // namespace

void open() {
    isOpen = Mix_OpenAudio(sampleRate, MIX_DEFAULT_FORMAT, 2, bufferSamples) == 0;
    if (!isOpen)
        logInfo(std::string("playing without sound: ") + Mix_GetError());
}

void close() {
    if (!std::exchange(isOpen, false))
        return;
    dropMusic();
    for (const auto& [file, chunk] : std::exchange(effects, {}))
        Mix_FreeChunk(chunk);
    // Players may outlive the device; with no owner recorded, their later calls find nothing to
    // act on.
    channelOwners = {};
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void playEffect(const SoundPlayer& owner, const std::filesystem::path& file, bool looping) {
    if (!isOpen)
        return;
    // A failed load is kept as null too, so the file is not tried again until the device has been
    // closed and reopened.
    const auto [effect, isNew] = effects.try_emplace(file);
    if (isNew)
        effect->second = Mix_LoadWAV(file.c_str());
    const int channel = Mix_GroupAvailable(-1);
    if (effect->second == nullptr || channel < 0)
        return;
    // The entry stays after the effect has ended, until the channel is reused or its owner stops.
    channelOwners[static_cast<std::size_t>(channel)] = &owner;
    // A channel keeps the volume of its last effect, so it is set anew before playing.
    Mix_Volume(channel, mixerVolume(owner.volume()));
    Mix_PlayChannel(channel, effect->second, looping ? forever : 0);
}

void playMusic(const SoundPlayer& owner, const std::filesystem::path& file, bool looping) {
    if (!isOpen)
        return;
    dropMusic();
    music = Mix_LoadMUS(file.c_str());
    if (music == nullptr)
        return;
    musicOwner = &owner;
    Mix_VolumeMusic(mixerVolume(owner.volume()));
    Mix_PlayMusic(music, looping ? forever : 1);
    Mix_ResumeMusic(); // The piece before may have been left paused.
}

void setPaused(const SoundPlayer& owner, bool paused) {
    if (musicOwner == &owner)
        paused ? Mix_PauseMusic() : Mix_ResumeMusic();
    else if (const int channel = channelOf(owner); channel >= 0)
        paused ? Mix_Pause(channel) : Mix_Resume(channel);
}

void setVolume(const SoundPlayer& owner, float volume) {
    if (musicOwner == &owner)
        Mix_VolumeMusic(mixerVolume(volume));
    else if (const int channel = channelOf(owner); channel >= 0)
        Mix_Volume(channel, mixerVolume(volume));
}

void stop(const SoundPlayer& owner) {
    if (musicOwner == &owner) {
        dropMusic();
    } else if (const int channel = channelOf(owner); channel >= 0) {
        Mix_HaltChannel(channel);
        channelOwners[static_cast<std::size_t>(channel)] = nullptr;
    }
}

} // namespace engine::mixer
