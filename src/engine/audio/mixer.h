#pragma once

#include <filesystem>

namespace engine {
class SoundPlayer;
}

/// The audio device. While it is not open, every call here does nothing.
namespace engine::mixer {

/// Opens the default device, if there is one.
void open();
void close();

void playEffect(const SoundPlayer& owner, const std::filesystem::path& file, bool looping);
void playMusic(const SoundPlayer& owner, const std::filesystem::path& file, bool looping);

// These act on whatever `owner` has sounding.
void setPaused(const SoundPlayer& owner, bool paused);
void setVolume(const SoundPlayer& owner, float volume);
void stop(const SoundPlayer& owner);

} // namespace engine::mixer
