// A strict reader of one JSON text, for checking the runner's trace lines: it
// refuses anything RFC 8259 refuses, bytes that are not UTF-8 included.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace testing_support {

struct Json {
    enum class Type { Null, Bool, Number, String, Array, Object };
    Type type = Type::Null;
    bool flag = false;
    double number = 0;
    std::string text;               // a string's value, as UTF-8
    std::vector<Json> items;        // an array's
    std::vector<std::string> keys;  // an object's, in order
    std::map<std::string, Json> members;

    bool Has(const std::string& key) const { return members.count(key) != 0; }
    const Json& operator[](const std::string& key) const;  // Null when absent
};

// Reads `text` as one JSON value; on failure returns false and says why.
bool ParseJson(std::string_view text, Json& value, std::string& why);

}  // namespace testing_support
