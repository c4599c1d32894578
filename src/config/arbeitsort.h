// The working directory of an installed zv and zv-setup. Both find their
// files in the current directory; an installed program started anywhere
// else (from the desktop menu, from a shell in the home directory) works in
// a directory of the user's own, which it prepares on its first start.
#pragma once
#include <cstdint>
#include <string>

namespace arbeitsort {

struct Umgebung {
    std::string zv_workdir;     // $ZV_WORKDIR
    std::string xdg_data_home;  // $XDG_DATA_HOME
    std::string home;           // $HOME
    // The installed data folder with STERNE.DAT; empty when the program runs
    // from its build tree, which keeps the current directory.
    std::string daten;
    // The user's pictures folder as `xdg-user-dir PICTURES` names it; empty
    // when it cannot be asked.
    std::string bilder;
};

// This process's environment, and the data folder installed beside the
// program (share/zenithovar relative to the program's bin folder).
Umgebung umgebung();

// The directory to work in: empty to stay where we are (not installed, or a
// ZV4.INI or STERNE.DAT in the current directory); else $ZV_WORKDIR, else
// $XDG_DATA_HOME/zenithovar (an absolute $XDG_DATA_HOME only), else
// $HOME/.local/share/zenithovar.
std::string verzeichnis(const Umgebung& u);

// The folder for picture files: empty (the current directory) where
// verzeichnis is empty, or where neither a pictures folder nor a home folder
// is known; else ZENITHOVAR in the user's pictures folder (bilder when it
// names a folder other than the home directory, else $HOME/Pictures).
std::string bilder_ordner(const Umgebung& u);

// Makes the directory (and its parents), copies STERNE.DAT from the data
// folder and writes the default ZV4.INI (filler numbers from saat) where
// they are missing, and changes into it; pictures go to bilder_ordner from
// then on. A STERNE.DAT that is still the copy made earlier (its checksum
// noted then) gives way to the installed one; one the user changed is kept.
// False with a German message.
bool einrichten(const Umgebung& u, std::uint32_t saat, std::string& meldung);

}  // namespace arbeitsort
