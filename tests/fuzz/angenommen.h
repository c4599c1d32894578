// Counts the inputs a fuzz target's reader accepted and prints the count
// when the fuzzer ends, so a run shows that it reached the accepted path:
// "accepted inputs: N".
#pragma once
#include <cstddef>
#include <cstdio>

namespace fuzz {

class Angenommen {
   public:
    ~Angenommen() { std::fprintf(stderr, "accepted inputs: %zu\n", anzahl_); }
    void zaehlen() { ++anzahl_; }

   private:
    std::size_t anzahl_ = 0;
};

inline Angenommen angenommen;

}  // namespace fuzz
