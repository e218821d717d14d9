// SPDX-License-Identifier: GPL-3.0-or-later
#include "AlarmSound.h"

#include <algorithm>
#include <cstring>

namespace qv::ui {

namespace {
bool AudioReady() {
    if (SDL_WasInit(SDL_INIT_AUDIO) != 0) return true;
    // The audio starts SDL's events, which would catch SIGINT and SIGTERM for a quit event
    // that this program never reads: the signals stay the program's, which they end.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    return SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
}
} // namespace

AlarmSound::~AlarmSound() {
    Stop();
    if (SDL_WasInit(SDL_INIT_AUDIO) != 0) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool AlarmSound::Play(const std::string& wavFile) {
    Stop();
    if (!AudioReady()) return false;
    SDL_AudioSpec format{};
    Uint8* buffer = nullptr;
    Uint32 length = 0;
    if (SDL_LoadWAV(wavFile.c_str(), &format, &buffer, &length) == nullptr) return false;
    samples_.assign(buffer, buffer + length);
    SDL_FreeWAV(buffer);
    if (samples_.empty()) return false;
    position_ = 0;
    silence_ = format.silence;
    format.callback = &AlarmSound::Fill;
    format.userdata = this;
    device_ = SDL_OpenAudioDevice(nullptr, 0, &format, nullptr, 0);
    if (device_ == 0) return false;
    SDL_PauseAudioDevice(device_, 0);
    return true;
}

void AlarmSound::Stop() {
    if (device_ == 0) return;
    SDL_CloseAudioDevice(device_); // waits for the audio callback to finish
    device_ = 0;
}

// Runs on SDL's audio thread: copies the samples round and round.
void AlarmSound::Fill(void* self, Uint8* stream, int length) {
    auto* sound = static_cast<AlarmSound*>(self);
    auto remaining = static_cast<std::size_t>(length);
    while (remaining > 0) {
        const std::size_t n = std::min(remaining, sound->samples_.size() - sound->position_);
        std::memcpy(stream, sound->samples_.data() + sound->position_, n);
        stream += n;
        remaining -= n;
        sound->position_ = (sound->position_ + n) % sound->samples_.size();
    }
}

} // namespace qv::ui
