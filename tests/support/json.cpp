/*
 * Parses one JSON text into a Json tree by recursive descent, refusing malformed UTF-8, lone
 * surrogates, leading zeros, duplicate keys and trailing text. Reader walks a string_view with one
 * cursor, at_; each parsing method starts on the byte that chose it and leaves at_ just past what
 * it consumed. A failure returns false up the chain, while Fail keeps only the first reason, so
 * the message names the innermost cause. Document adds the cursor's byte offset to that reason,
 * and ParseJson clears the output before reading.
 */
#include "support/json.h"

#include <cmath>
#include <cstdlib>

namespace testing_support {
namespace {

class Reader {
  public:
    explicit Reader(std::string_view text) : text_(text) {}

    bool Document(Json& value, std::string& why) {
        // The comma operator skips trailing whitespace before the end check, so "1 \n" passes
        // while "1 2" fails with "text after the value".
        bool ok = Value(value, 0) && (Space(), at_ == text_.size() || Fail("text after the value"));
        if (!ok) why = why_ + " at byte " + std::to_string(at_);
        return ok;
    }

  private:
    // Only the first reason is kept, so a caller that also fails after an inner failure does not
    // overwrite the more precise cause.
    bool Fail(const std::string& why) {
        if (why_.empty()) why_ = why;
        return false;
    }
    void Space() {
        while (at_ < text_.size() && (text_[at_] == ' ' || text_[at_] == '\t' ||
                                      text_[at_] == '\n' || text_[at_] == '\r'))
            ++at_;
    }
    bool Literal(std::string_view word) {
        if (text_.substr(at_, word.size()) != word) return Fail("a bad literal");
        at_ += word.size();
        return true;
    }
    // Past the end this yields 0, which matches none of the bytes the parser looks for, so
    // lookahead needs no bounds check.
    unsigned char Byte(std::size_t i) const {
        return i < text_.size() ? static_cast<unsigned char>(text_[i]) : 0;
    }

    bool Value(Json& value, int depth) {
        // Containers pass depth + 1 to their elements, so a value more than 64 levels below the
        // top fails instead of recursing without bound.
        if (depth > 64) return Fail("nesting too deep");
        Space();
        if (at_ >= text_.size()) return Fail("no value");
        switch (text_[at_]) {
            case '{':
                return Object(value, depth);
            case '[':
                return Array(value, depth);
            case '"':
                value.type = Json::Type::String;
                return String(value.text);
            case 't':
                value.type = Json::Type::Bool;
                value.flag = true;
                return Literal("true");
            case 'f':
                value.type = Json::Type::Bool;
                return Literal("false");
            case 'n':
                value.type = Json::Type::Null;
                return Literal("null");
            default:
                return Number(value);
        }
    }

    bool Object(Json& value, int depth) {
        value.type = Json::Type::Object;
        ++at_;
        Space();
        // An empty object is accepted only directly after '{'; a '}' after a comma fails as a
        // non-string key, so "{"a":1,}" is refused.
        if (Byte(at_) == '}') return ++at_, true;
        for (;;) {
            Space();
            std::string key;
            if (Byte(at_) != '"' || !String(key)) return Fail("an object key that is not a string");
            Space();
            if (Byte(at_) != ':') return Fail("no ':' after a key");
            ++at_;
            Json member;
            if (!Value(member, depth + 1)) return false;
            // The duplicate check runs after the member's value is parsed, so the reported offset
            // lies past that value; keys keeps the order, and members serves lookups.
            if (value.members.count(key)) return Fail("the key '" + key + "' twice");
            value.keys.push_back(key);
            value.members.emplace(key, std::move(member));
            Space();
            if (Byte(at_) == ',') {
                ++at_;
            } else if (Byte(at_) == '}') {
                return ++at_, true;
            } else {
                return Fail("no ',' or '}' in an object");
            }
        }
    }

    bool Array(Json& value, int depth) {
        value.type = Json::Type::Array;
        ++at_;
        Space();
        if (Byte(at_) == ']') return ++at_, true;
        for (;;) {
            Json item;
            if (!Value(item, depth + 1)) return false;
            value.items.push_back(std::move(item));
            Space();
            if (Byte(at_) == ',') {
                ++at_;
            } else if (Byte(at_) == ']') {
                return ++at_, true;
            } else {
                return Fail("no ',' or ']' in an array");
            }
        }
    }

    bool Number(Json& value) {
        std::size_t start = at_;
        auto digits = [&] {
            std::size_t from = at_;
            while (Byte(at_) >= '0' && Byte(at_) <= '9')
                ++at_;
            return at_ > from;
        };
        // A leading 0 takes no further digits, so in "[01]" the number ends after the 0 and Array
        // fails on the '1' with "no ',' or ']' in an array"; a lone "-" fails as "not a value".
        if (Byte(at_) == '-') ++at_;
        if (Byte(at_) == '0') {
            ++at_;
        } else if (!digits()) {
            return Fail("not a value");
        }
        if (Byte(at_) == '.' && (++at_, !digits())) return Fail("no digits after '.'");
        if (Byte(at_) == 'e' || Byte(at_) == 'E') {
            ++at_;
            if (Byte(at_) == '+' || Byte(at_) == '-') ++at_;
            if (!digits()) return Fail("no digits in an exponent");
        }
        value.type = Json::Type::Number;
        // strtod needs a NUL-terminated buffer, which a string_view slice does not provide, so the
        // matched text is copied first.
        value.number = std::strtod(std::string(text_.substr(start, at_ - start)).c_str(), nullptr);
        return true;
    }

    // Encodes a code point as UTF-8 in 1 to 4 bytes; for example, U+00E9 gives C3 A9, and U+1F600
    // gives F0 9F 98 80.
    static void Append(std::string& out, unsigned code) {
        if (code < 0x80) {
            out += static_cast<char>(code);
        } else if (code < 0x800) {
            out += static_cast<char>(0xC0 | (code >> 6));
            out += static_cast<char>(0x80 | (code & 0x3F));
        } else if (code < 0x10000) {
            out += static_cast<char>(0xE0 | (code >> 12));
            out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (code & 0x3F));
        } else {
            out += static_cast<char>(0xF0 | (code >> 18));
            out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
            out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (code & 0x3F));
        }
    }

    // Reads exactly four hex digits of either case, advancing at_ past each; on a bad digit, at_
    // stays on it for the error offset.
    bool Hex4(unsigned& code) {
        code = 0;
        for (int i = 0; i < 4; ++i, ++at_) {
            unsigned char c = Byte(at_);
            unsigned digit = c >= '0' && c <= '9'   ? c - '0'
                             : c >= 'a' && c <= 'f' ? c - 'a' + 10
                             : c >= 'A' && c <= 'F' ? c - 'A' + 10
                                                    : 16;
            if (digit == 16) return Fail("a bad \\u escape");
            code = code * 16 + digit;
        }
        return true;
    }

    // A well-formed UTF-8 sequence of 2 to 4 bytes at at_, copied to `out`.
    bool Utf8(std::string& out) {
        // Leads C0, C1 and F5 and above can only start overlong or out-of-range forms, and 80 to
        // BF are continuation bytes, so all of these get length 0.
        unsigned char lead = Byte(at_);
        std::size_t length = lead >= 0xC2 && lead <= 0xDF   ? 2
                             : lead >= 0xE0 && lead <= 0xEF ? 3
                             : lead >= 0xF0 && lead <= 0xF4 ? 4
                                                            : 0;
        if (length == 0) return Fail("a byte that is not UTF-8");
        // The second byte's range narrows for four leads: after E0 and F0 it excludes overlong
        // forms, after ED it excludes the surrogates (so ED A0 80 fails), and after F4 it stops at
        // U+10FFFF. Every later byte must be 80 to BF.
        unsigned char low = lead == 0xE0 ? 0xA0 : lead == 0xF0 ? 0x90 : 0x80;
        unsigned char high = lead == 0xED ? 0x9F : lead == 0xF4 ? 0x8F : 0xBF;
        if (Byte(at_ + 1) < low || Byte(at_ + 1) > high) return Fail("a byte that is not UTF-8");
        for (std::size_t i = 2; i < length; ++i)
            if (Byte(at_ + i) < 0x80 || Byte(at_ + i) > 0xBF)
                return Fail("a byte that is not UTF-8");
        out.append(text_.substr(at_, length));
        at_ += length;
        return true;
    }

    // Called with at_ on the opening quote; appends the decoded text to out. Bytes below 0x20 must
    // come escaped, and bytes from 0x80 are checked as UTF-8 and copied unchanged.
    bool String(std::string& out) {
        ++at_;
        for (;;) {
            if (at_ >= text_.size()) return Fail("an unterminated string");
            unsigned char c = Byte(at_);
            if (c == '"') return ++at_, true;
            if (c < 0x20) return Fail("a control byte in a string");
            if (c >= 0x80) {
                if (!Utf8(out)) return false;
                continue;
            }
            ++at_;
            if (c != '\\') {
                out += static_cast<char>(c);
                continue;
            }
            char escape = static_cast<char>(Byte(at_++));
            switch (escape) {
                case '"':
                case '\\':
                case '/':
                    out += escape;
                    break;
                case 'b':
                    out += '\b';
                    break;
                case 'f':
                    out += '\f';
                    break;
                case 'n':
                    out += '\n';
                    break;
                case 'r':
                    out += '\r';
                    break;
                case 't':
                    out += '\t';
                    break;
                case 'u': {
                    unsigned code = 0;
                    if (!Hex4(code)) return false;
                    if (code >= 0xD800 && code <= 0xDBFF) {
                        unsigned second = 0;
                        if (Byte(at_) != '\\' || Byte(at_ + 1) != 'u') {
                            return Fail("a lone surrogate");
                        }
                        at_ += 2;
                        if (!Hex4(second) || second < 0xDC00 || second > 0xDFFF) {
                            return Fail("a lone surrogate");
                        }
                        code = 0x10000 + ((code - 0xD800) << 10) + (second - 0xDC00);
                    } else if (code >= 0xDC00 && code <= 0xDFFF) {
                        return Fail("a lone surrogate");
                    }
                    Append(out, code);
                    break;
                }
                default:
                    return Fail("a bad escape");
            }
        }
    }

    std::string_view text_;
    std::size_t at_ = 0;
    std::string why_;
};

}  // namespace

const Json& Json::operator[](const std::string& key) const {
    // A missing key, or any lookup on a non-object whose members map is empty, returns one shared
    // Null, so v["a"]["b"] never throws.
    static const Json kNull;
    auto found = members.find(key);
    return found == members.end() ? kNull : found->second;
}

bool ParseJson(std::string_view text, Json& value, std::string& why) {
    // Resetting first means a reused Json keeps no members or items from an earlier parse.
    value = Json{};
    return Reader(text).Document(value, why);
}

}  // namespace testing_support
