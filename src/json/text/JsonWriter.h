#pragma once

#include "json/JsonDict.h"
#include "json/JsonList.h"
#include "json/JsonValue.h"

namespace VORN {

/// Turns a tree into plain ASCII text: every other character is escaped. Throws JsonSerializationException on a
/// number that is infinite or NaN.
class JsonWriter {
public:
    enum class Layout { Compact, Indented };

    static std::string Write(const JsonValue& value, Layout layout = Layout::Compact);
    static std::string Write(const JsonDict& dict, Layout layout = Layout::Compact);

private:
    explicit JsonWriter(Layout layout);

    void SerializeValue(const JsonValue& value);
    void SerializeObject(const JsonDict& dict);
    void SerializeArray(const JsonList& list);
    void SerializeString(std::string_view text);
    void SerializeNumber(double number);
    void AppendUnicodeEscape(char32_t unit);
    void AppendIndentation();

    std::string _text;
    Layout _layout;
    std::size_t _indentation = 0;
};

} // namespace VORN
