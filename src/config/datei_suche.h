// Files of the programs live in the current directory and are found there
// whatever the case of their names, as on DOS.
#pragma once
#include <string>
#include <string_view>

namespace konfig {

// The name of the entry of the current directory that equals name when
// case is ignored (ASCII letters), preferring an exact match; empty when
// there is none.
std::string datei_finden(std::string_view name);

enum class Lesen { gelesen, nicht_offen, lesefehler };

// The whole content of a file.
Lesen datei_lesen(const std::string& pfad, std::string& bytes);

}  // namespace konfig
