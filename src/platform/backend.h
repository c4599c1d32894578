// The front ends of the emulated PC: a real window (SDL) or, built with
// emscripten, a browser page's canvas; and a headless session driven by a
// script. The machine calls the active backend whenever the program asks
// for input, waits, makes a tone or draws.
#pragma once
#include <memory>
#include <string_view>

#include "platform/machine.h"

namespace pc {

class Backend {
   public:
    virtual ~Backend() = default;

    // How the program asks for input.
    enum class Asking {
        ready,     // something is there for it: events and due commands only
        waiting,   // nothing is there, it waits for the user: due snapshots too
        idle,      // waiting, and it asked before with nothing at all in between:
                   // the backend may sleep (window) or move the virtual clock to
                   // the next script command (headless)
        emptying,  // it empties the keyboard buffer: due snapshots, and what a
                   // script has after one waits for the next reading
    };
    virtual void pump(Asking asking) = 0;
    // The program waits ms milliseconds; events keep arriving meanwhile.
    virtual void delay(int ms) = 0;
    // Milliseconds since start: virtual in scripted sessions, real otherwise.
    virtual long long now_ms() = 0;
    // The speaker: hz > 0 a square wave, 0 silence.
    virtual void tone(int hz) = 0;
    // Something was drawn: a chance to show it while the program works.
    virtual void drawn() {}
    // A file was saved: the window names it in its title for a few seconds.
    virtual void notice(std::string_view /*text*/) {}
    // Closes the window and files before the process ends.
    virtual void shutdown() {}
};

Backend& backend();

std::unique_ptr<Backend> make_headless_backend(const Options& options);
std::unique_ptr<Backend> make_sdl_backend(const Options& options, std::string_view title);
// Built with emscripten, the page's canvas takes the window's place.
std::unique_ptr<Backend> make_browser_backend(const Options& options, std::string_view title);

// Called by the input services (keypressed, readkey, mouse readings) with
// waiting = nothing is there for this reading yet, and other_input = input
// of another kind waits (a key while the mouse is read): the idle rule and
// the event pump. The program is idle when it waits and asked before with
// nothing at all in between: no drawing, no pause, no tone.
void request_input(bool waiting, bool other_input = false);
// The program pauses or changes the tone: its next input request is not idle.
void note_pause();

// A script's "fault WHAT": the program's fault handler, or a message.
void raise_fault(std::string_view what);

// The script of --script, read and checked by start (status 2 when bad).
struct Script;
const Script& script();

}  // namespace pc
