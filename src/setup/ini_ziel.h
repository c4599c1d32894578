// The output file of setup. The lines go to a temporary file beside
// ZV4.INI, which replaces ZV4.INI only when the user has confirmed, so an
// interrupted setup leaves the previous file as it was. The temporary file
// has no name until then (where the file system allows), so even a killed
// setup leaves nothing behind.
#pragma once
#include <cstdio>
#include <string>
#include <string_view>

namespace setup_prog {

class IniZiel {
   public:
    // Removes what a killed run left as kTemporaer and creates the
    // temporary file; false when either fails.
    bool anlegen();
    // Appends one line and its CR LF.
    void zeile(std::string_view text);
    // Names the temporary file kTemporaer, closes it and renames it over
    // ZV4.INI (found in any case, else created as ZV4.INI); false when
    // writing failed.
    bool uebernehmen();
    // Removes the temporary file unless it was taken over.
    void verwerfen();
    // Removes it also when the program is interrupted (SIGINT, SIGTERM,
    // SIGHUP) or ends in any other way through the exit chain.
    void aufraeumen_bei_abbruch();

   private:
    std::FILE* datei_ = nullptr;
    bool fehler_ = false;
    bool benannt_ = false;  // kTemporaer from the start: no unnamed files here
};

// The file being written.
extern IniZiel FZIEL;

// Name of the temporary file.
constexpr char kTemporaer[] = "ZV4.INI.neu";

}  // namespace setup_prog
