/*
 * Builds each trace line as the text of one JSON object. A TraceLine starts with the virtual time
 * under "t", and each Add appends a quoted key and a value: an escaped string, an integer, a
 * boolean, a float, or JSON the caller already formed. TraceWriter writes the line's text followed
 * by a newline, so each line holds one object.
 */
#include "platform/sim/trace.h"

#include <charconv>
#include <cmath>

namespace platform::sim {

std::string JsonString(std::string_view text) {
    std::string out = "\"";
    for (char c : text) {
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
    // Nine significant digits: 0.1f is written as 0.100000001.
    auto result =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, 9);
    return std::string(buffer, result.ptr);
}

TraceLine::TraceLine(std::int64_t t) : text_("{\"t\":" + std::to_string(t)) {}

// Every key is preceded by a comma, because "t" always comes first.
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

// The text is inserted unchecked, so the caller must pass a whole JSON value to keep the line
// valid.
TraceLine& TraceLine::AddRaw(std::string_view key, std::string_view json) {
    Key(key);
    text_ += json;
    return *this;
}

void TraceWriter::Write(const TraceLine& line) {
    std::string text = line.Text();
    text += '\n';
    std::fwrite(text.data(), 1, text.size(), out_);
}

}  // namespace platform::sim
