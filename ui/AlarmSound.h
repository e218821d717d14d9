// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The limit alarm: a WAV file played in a loop, in the background, through SDL's audio.
// Without an audio device the alarm is silent; nothing waits for a device.

#include <SDL.h>
#include <string>
#include <vector>

namespace qv::ui {

class AlarmSound {
public:
    AlarmSound() = default;
    AlarmSound(const AlarmSound&) = delete;
    AlarmSound& operator=(const AlarmSound&) = delete;
    ~AlarmSound();

    // Starts the file playing in a loop; false (and silence) when it cannot be played.
    bool Play(const std::string& wavFile);
    // Stops any sound playing.
    void Stop();
    bool Playing() const { return device_ != 0; }

private:
    static void Fill(void* self, Uint8* stream, int length);

    SDL_AudioDeviceID device_ = 0;
    std::vector<Uint8> samples_;
    std::size_t position_ = 0;
    Uint8 silence_ = 0;
};

} // namespace qv::ui
