#include "platform/tape/trace.h"

#include <charconv>
#include <cmath>

namespace platform::tape {

namespace {

// The length of the well-formed UTF-8 sequence at the start of `text`, or 0 when
// it is not one (a stray byte, an overlong form, a surrogate, beyond U+10FFFF).
std::size_t Utf8Length(std::string_view text) {
    auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    unsigned char lead = byte(0);
    if (lead < 0x80) return 1;
    std::size_t length = lead >= 0xC2 && lead <= 0xDF   ? 2
                         : lead >= 0xE0 && lead <= 0xEF ? 3
                         : lead >= 0xF0 && lead <= 0xF4 ? 4
                                                        : 0;
    if (length == 0 || text.size() < length) return 0;
    // The second byte's range depends on the lead; the others are 80..BF.
    unsigned char low = lead == 0xE0 ? 0xA0 : lead == 0xF0 ? 0x90 : 0x80;
    unsigned char high = lead == 0xED ? 0x9F : lead == 0xF4 ? 0x8F : 0xBF;
    if (byte(1) < low || byte(1) > high) return 0;
    for (std::size_t i = 2; i < length; ++i)
        if (byte(i) < 0x80 || byte(i) > 0xBF) return 0;
    return length;
}

}  // namespace

std::string JsonString(std::string_view text) {
    // A script may hold any bytes, and its names end up in the trace: a byte that
    // is not part of well-formed UTF-8 becomes U+FFFD, so every line stays JSON.
    std::string out = "\"";
    for (std::size_t i = 0; i < text.size();) {
        char c = text[i];
        std::size_t length = Utf8Length(text.substr(i));
        if (length == 0) {
            out += "\xEF\xBF\xBD";
            ++i;
            continue;
        }
        if (length > 1) {
            out.append(text.substr(i, length));
            i += length;
            continue;
        }
        ++i;
        switch (c) {
            case '"':
                out += "\\\"";
                break;
            case '\\':
                out += "\\\\";
                break;
            case '\n':
                out += "\\n";
                break;
            case '\r':
                out += "\\r";
                break;
            case '\t':
                out += "\\t";
                break;
            default:
                if (static_cast<unsigned char>(c) < 0x20) {
                    char buffer[8];
                    std::snprintf(buffer, sizeof buffer, "\\u%04x", c);
                    out += buffer;
                } else {
                    out += c;
                }
        }
    }
    return out + "\"";
}

std::string JsonSingle(float value) {
    // JSON has no infinities or NaN; the game never stores them, but a trace must
    // stay readable whatever happens.
    if (!std::isfinite(value)) return "null";
    // printf's %.9g, without printf's cost: a trace line holds dozens of these.
    char buffer[32];
    auto result =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, 9);
    return std::string(buffer, result.ptr);
}

TraceLine::TraceLine(std::int64_t t) : text_("{\"t\":" + std::to_string(t)) {}

void TraceLine::Key(std::string_view key) {
    text_ += ",";
    text_ += JsonString(key);
    text_ += ":";
}

TraceLine& TraceLine::Add(std::string_view key, std::string_view text) {
    Key(key);
    text_ += JsonString(text);
    return *this;
}

TraceLine& TraceLine::Add(std::string_view key, std::int64_t number) {
    Key(key);
    text_ += std::to_string(number);
    return *this;
}

TraceLine& TraceLine::Add(std::string_view key, bool flag) {
    Key(key);
    text_ += flag ? "true" : "false";
    return *this;
}

TraceLine& TraceLine::AddSingle(std::string_view key, float value) {
    Key(key);
    text_ += JsonSingle(value);
    return *this;
}

TraceLine& TraceLine::AddRaw(std::string_view key, std::string_view json) {
    Key(key);
    text_ += json;
    return *this;
}

}  // namespace platform::tape
