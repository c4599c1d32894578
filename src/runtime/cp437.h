// Text inside the program is code page 437, one byte a character, as on the
// PC. Literals are written in UTF-8 and converted at compile time with _cp:
//   con::write("Wirklich beenden"_cp);
#pragma once
#include <array>
#include <cstddef>
#include <string>
#include <string_view>

namespace cp437 {

// Unicode code point of each code page 437 byte; 0 shows as a blank.
extern const std::array<char32_t, 256> kUnicode;

constexpr std::array<char32_t, 256> kTable = {
    U' ', U'☺', U'☻',  U'♥',      U'♦', U'♣', U'♠', U'•', U'◘', U'○', U'◙', U'♂', U'♀', U'♪', U'♫', U'☼', U'►', U'◄',
    U'↕', U'‼', U'¶',  U'§',      U'▬', U'↨', U'↑', U'↓', U'→', U'←', U'∟', U'↔', U'▲', U'▼', U' ', U'!', U'"', U'#',
    U'$', U'%', U'&',  U'\'',     U'(', U')', U'*', U'+', U',', U'-', U'.', U'/', U'0', U'1', U'2', U'3', U'4', U'5',
    U'6', U'7', U'8',  U'9',      U':', U';', U'<', U'=', U'>', U'?', U'@', U'A', U'B', U'C', U'D', U'E', U'F', U'G',
    U'H', U'I', U'J',  U'K',      U'L', U'M', U'N', U'O', U'P', U'Q', U'R', U'S', U'T', U'U', U'V', U'W', U'X', U'Y',
    U'Z', U'[', U'\\', U']',      U'^', U'_', U'`', U'a', U'b', U'c', U'd', U'e', U'f', U'g', U'h', U'i', U'j', U'k',
    U'l', U'm', U'n',  U'o',      U'p', U'q', U'r', U's', U't', U'u', U'v', U'w', U'x', U'y', U'z', U'{', U'|', U'}',
    U'~', U'⌂', U'Ç',  U'ü',      U'é', U'â', U'ä', U'à', U'å', U'ç', U'ê', U'ë', U'è', U'ï', U'î', U'ì', U'Ä', U'Å',
    U'É', U'æ', U'Æ',  U'ô',      U'ö', U'ò', U'û', U'ù', U'ÿ', U'Ö', U'Ü', U'¢', U'£', U'¥', U'₧', U'ƒ', U'á', U'í',
    U'ó', U'ú', U'ñ',  U'Ñ',      U'ª', U'º', U'¿', U'⌐', U'¬', U'½', U'¼', U'¡', U'«', U'»', U'░', U'▒', U'▓', U'│',
    U'┤', U'╡', U'╢',  U'╖',      U'╕', U'╣', U'║', U'╗', U'╝', U'╜', U'╛', U'┐', U'└', U'┴', U'┬', U'├', U'─', U'┼',
    U'╞', U'╟', U'╚',  U'╔',      U'╩', U'╦', U'╠', U'═', U'╬', U'╧', U'╨', U'╤', U'╥', U'╙', U'╘', U'╒', U'╓', U'╫',
    U'╪', U'┘', U'┌',  U'█',      U'▄', U'▌', U'▐', U'▀', U'α', U'ß', U'Γ', U'π', U'Σ', U'σ', U'µ', U'τ', U'Φ', U'Θ',
    U'Ω', U'δ', U'∞',  U'φ',      U'ε', U'∩', U'≡', U'±', U'≥', U'≤', U'⌠', U'⌡', U'÷', U'≈', U'°', U'∙', U'·', U'√',
    U'ⁿ', U'²', U'■',  U'\u00A0',
};

// Code page 437 byte for a code point: ASCII (control characters included)
// maps to itself, other characters by the table; -1 when there is none.
constexpr int from_unicode(char32_t c) {
    if (c < 0x80) return static_cast<int>(c);
    for (int i = 0x80; i < 0x100; ++i)
        if (kTable[static_cast<std::size_t>(i)] == c) return i;
    for (int i = 1; i < 0x20; ++i)
        if (kTable[static_cast<std::size_t>(i)] == c) return i;
    if (c == U'⌂') return 0x7F;
    if (c == U'β') return 0xE1;
    return -1;
}

// Decodes one UTF-8 sequence at s[i], advancing i.
constexpr char32_t decode_utf8(const char* s, std::size_t n, std::size_t& i) {
    auto b = static_cast<unsigned char>(s[i++]);
    if (b < 0x80) return b;
    int extra = b >= 0xF0 ? 3 : b >= 0xE0 ? 2 : 1;
    char32_t c = b & (0x3F >> extra);
    for (int k = 0; k < extra && i < n; ++k) c = (c << 6) | (static_cast<unsigned char>(s[i++]) & 0x3F);
    return c;
}

template <std::size_t N>
struct Utf8Literal {
    char text[N];
    constexpr Utf8Literal(const char (&s)[N]) {
        for (std::size_t i = 0; i < N; ++i) text[i] = s[i];
    }
};

template <std::size_t N>
struct Converted {
    char bytes[N] = {};
    std::size_t length = 0;
    constexpr std::string_view view() const { return {bytes, length}; }
};

template <Utf8Literal S>
constexpr auto convert() {
    Converted<sizeof(S.text)> out;
    std::size_t i = 0;
    const std::size_t n = sizeof(S.text) - 1;
    while (i < n) {
        int b = from_unicode(decode_utf8(S.text, n, i));
        if (b < 0) throw "character not in code page 437";  // compile-time error
        out.bytes[out.length++] = static_cast<char>(b);
    }
    return out;
}

template <Utf8Literal S>
inline constexpr auto kStored = convert<S>();

// Run-time conversions, for script files and snapshots.
std::string from_utf8(std::string_view utf8);  // unknown characters become '?'
std::string to_utf8(std::string_view cp437);

}  // namespace cp437

template <cp437::Utf8Literal S>
constexpr std::string_view operator""_cp() {
    return cp437::kStored<S>.view();
}
