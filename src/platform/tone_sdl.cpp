// The speaker of the window backend: a square wave through SDL audio.
#include <SDL.h>

#include <atomic>

#include "platform/tone.h"

namespace pc {

struct SquareWave::Device {
    SDL_AudioDeviceID id = 0;
    int rate = 0;
    std::atomic<int> hz{0};
    double phase = 0;  // in periods, touched only by the audio thread

    static void fill(void* self, Uint8* stream, int bytes) {
        auto& d = *static_cast<Device*>(self);
        auto* out = reinterpret_cast<Sint16*>(stream);
        int hz = d.hz.load();
        for (int i = 0; i < bytes / 2; ++i) {
            if (hz <= 0) {
                out[i] = 0;
                continue;
            }
            out[i] = d.phase < 0.5 ? 2500 : -2500;
            d.phase += static_cast<double>(hz) / d.rate;
            if (d.phase >= 1) d.phase -= static_cast<int>(d.phase);
        }
    }
};

namespace {

// Opening the default device where there is none makes the sound library
// write its complaints to the terminal; a driver that found no device at
// all stays silent (-1: the driver cannot count its devices, try anyway).
bool audio_device_present() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
    if (SDL_GetNumAudioDevices(0) != 0) return true;
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
}

}  // namespace

SquareWave::SquareWave() = default;

SquareWave::~SquareWave() {
    if (device_ && device_->id) SDL_CloseAudioDevice(device_->id);
}

void SquareWave::set(int hz) {
    if (!device_) {
        if (hz <= 0) return;
        device_ = std::make_unique<Device>();
        if (!audio_device_present()) return;
        SDL_AudioSpec want{}, have{};
        want.freq = 44100;
        want.format = AUDIO_S16SYS;
        want.channels = 1;
        want.samples = 512;
        want.callback = &Device::fill;
        want.userdata = device_.get();
        device_->id = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
        device_->rate = have.freq;
    }
    if (!device_->id) return;
    device_->hz.store(hz);
    SDL_PauseAudioDevice(device_->id, hz <= 0);
}

}  // namespace pc
