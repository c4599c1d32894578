// Reading the text files of the programs line by line, as a DOS text reader
// sees them: a line ends at CR LF, a lone LF or a lone CR; Ctrl-Z ends the
// file; no line follows a final line end. Only the lines that are used are
// read, each cut to the length that is kept, so a file that never ends
// costs no memory. A line that runs on for more than kLangeZeile bytes
// without a line end ends the file there: what follows is not read, so a
// large file without line ends costs no time either.
#pragma once
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace konfig {

// The longest line (bytes before its line end) after which reading goes on.
constexpr std::size_t kLangeZeile = 64 * 1024;

// The first max_zeilen lines of bytes, each cut to max_laenge bytes.
std::vector<std::string> zeilen(std::string_view bytes, std::size_t max_zeilen, std::size_t max_laenge);

enum class Lesen { gelesen, nicht_offen, lesefehler };

// True when pfad is a regular file that can be opened for reading. A
// directory, a device or a FIFO counts as missing; nothing here waits.
bool lesbar(const std::string& pfad);

// The first max_zeilen lines of the file pfad, each cut to max_laenge
// bytes. nicht_offen when the file is not lesbar.
Lesen datei_zeilen(const std::string& pfad, std::size_t max_zeilen, std::size_t max_laenge,
                   std::vector<std::string>& zeilen);

// The whole file pfad, byte for byte. nicht_offen when the file is not
// lesbar.
Lesen datei_bytes(const std::string& pfad, std::string& bytes);

}  // namespace konfig
