// The PC speaker: a square wave through the sound card, and the log of tone
// changes that scripted sessions keep (DIR/tones.log, "<ms> <Hz>" a line).
#pragma once
#include <fstream>
#include <memory>
#include <string>

namespace pc {

class ToneLog {
   public:
    void open(const std::string& dir) { out_.open(dir + "/tones.log"); }
    // One line per change of the frequency (0 = silence).
    void change(long long ms, int hz);

   private:
    std::ofstream out_;
    int hz_ = 0;
};

class SquareWave {
   public:
    SquareWave();
    ~SquareWave();
    // Opens the audio device on the first tone; where there is none, or it
    // fails, the speaker stays silent.
    void set(int hz);

   private:
    struct Device;
    std::unique_ptr<Device> device_;
};

}  // namespace pc
