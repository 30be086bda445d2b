/*
 * Printable walks the text once, left to right. Printable ASCII bytes are copied; any other byte
 * is either the lead of a well-formed UTF-8 sequence, as Utf8Sequence finds it, or escaped alone.
 * A well-formed sequence is copied whole unless Hidden flags its code point, and then each of its
 * bytes is escaped. AppendEscaped writes each escape as lowercase \xNN.
 */
#include "platform/core/printable.h"

#include <cstdint>

namespace platform {
namespace {

// The length of the well-formed UTF-8 sequence at `at`, 0 when there is none, and
// its code point.
std::size_t Utf8Sequence(std::string_view text, std::size_t at, std::uint32_t& point) {
    // Reads relative to `at`; bytes past the lead are read only after the length check below has
    // kept them inside `text`.
    auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[at + i]); };
    unsigned char lead = byte(0);
    std::size_t length = 0;
    // Only the second byte's range narrows; later continuation bytes always take 0x80 to 0xBF, so
    // E0 80 80, an overlong form, returns 0.
    unsigned char low = 0x80, high = 0xBF;  // the second byte's range
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
        point = lead & 0x1Fu;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        point = lead & 0x0Fu;
        if (lead == 0xE0) low = 0xA0;   // no overlong forms
        if (lead == 0xED) high = 0x9F;  // no surrogates
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        point = lead & 0x07u;
        if (lead == 0xF0) low = 0x90;
        if (lead == 0xF4) high = 0x8F;  // nothing past U+10FFFF
    } else {
        return 0;
    }
    // A sequence cut short by the end of the text returns 0 before any byte beyond the text is
    // read.
    if (at + length > text.size()) return 0;
    for (std::size_t i = 1; i < length; ++i) {
        unsigned char next = byte(i);
        if (next < (i == 1 ? low : 0x80) || next > (i == 1 ? high : 0xBF)) return 0;
        // Each continuation byte adds six bits: C3 A9 gives 0x03, then 0x03 << 6 | 0x29 = 0xE9.
        point = point << 6 | (next & 0x3Fu);
    }
    return length;
}

// Code points beyond ASCII that a terminal acts on or that break a line.
bool Hidden(std::uint32_t point) {
    return (point >= 0x80 && point <= 0x9F) || point == 0x2028 || point == 0x2029 ||
           (point >= 0x202A && point <= 0x202E) || (point >= 0x2066 && point <= 0x2069);
}

void AppendEscaped(std::string& out, unsigned char byte) {
    constexpr char kHex[] = "0123456789abcdef";
    out += "\\x";
    out += kHex[byte >> 4];
    out += kHex[byte & 0x0F];
}

}  // namespace

std::string Printable(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t at = 0; at < text.size();) {
        auto byte = static_cast<unsigned char>(text[at]);
        if (byte >= 0x20 && byte < 0x7F) {
            out += static_cast<char>(byte);
            ++at;
            continue;
        }
        std::uint32_t point = 0;
        // Bytes below 0x80 that reach here are controls or DEL, so they go straight to escaping
        // without a UTF-8 check.
        std::size_t length = byte < 0x80 ? 0 : Utf8Sequence(text, at, point);
        if (length == 0 || Hidden(point)) {
            // An invalid lead escapes one byte only, so the byte after it is looked at afresh: C3
            // followed by 'A' gives \xc3 and then A.
            std::size_t escaped = length == 0 ? 1 : length;
            for (std::size_t i = 0; i < escaped; ++i)
                AppendEscaped(out, static_cast<unsigned char>(text[at + i]));
            at += escaped;
        } else {
            out.append(text.substr(at, length));
            at += length;
        }
    }
    return out;
}

}  // namespace platform
