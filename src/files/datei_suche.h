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

}  // namespace konfig
