/*
 * Walks a tree depth first and appends its JSON text to one string. Each static Write makes a
 * writer of its own, runs it over the root and moves the text out, so nothing carries over between
 * calls. SerializeValue picks the method for a value's kind, and objects and arrays call it again
 * for what they hold. An exception from SerializeNumber leaves through Write, so the caller gets
 * no partial text.
 */
#include "json/text/JsonWriter.h"

#include "core/Text.h"
#include "json/JsonSerializationException.h"
#include "json/text/JsonParser.h"

#include <bit>
#include <cmath>
#include <fmt/format.h>

namespace VORN {

namespace {

/// Takes one non-ASCII character off the front of `text`. Unlike a strict decoder it lets lone surrogates through, as
/// the reader does; a byte that starts no character becomes U+FFFD.
char32_t TakeCodePoint(std::string_view& text) {
    constexpr char32_t Replacement = 0xFFFD;
    const auto lead = static_cast<unsigned char>(text.front());
    // The leading one bits of the first byte give the length of the sequence: 0xC3 is 11000011,
    // which has two, so one more byte must follow. A single leading one marks a continuation byte,
    // which cannot start a character.
    const int length = std::countl_one(lead);
    text.remove_prefix(1);
    if (length < 2 || length > 4) {
        return Replacement;
    }

    char32_t codePoint = lead & (0x7Fu >> length);
    for (int i = 1; i < length; ++i) {
        // The byte that breaks the sequence stays in `text`, so a character cut short costs one
        // U+FFFD and whatever follows is still written.
        if (text.empty() || (text.front() & 0xC0) != 0x80) {
            return Replacement;
        }
        codePoint = codePoint << 6 | (text.front() & 0x3Fu);
        text.remove_prefix(1);
    }
    // Refuses a character spelled with more bytes than it needs: 0xC0 0x80 decodes to 0, below the
    // 0x80 at which two bytes begin.
    const char32_t smallest = length == 2 ? 0x80 : length == 3 ? 0x800 : 0x10000;
    return codePoint >= smallest && codePoint <= 0x10FFFF ? codePoint : Replacement;
}

} // namespace

JsonWriter::JsonWriter(Layout layout) : _layout(layout) {
    _text.reserve(JsonParser::BuilderCapacity);
}

std::string JsonWriter::Write(const JsonValue& value, Layout layout) {
    JsonWriter writer(layout);
    writer.SerializeValue(value);
    return std::move(writer._text);
}

std::string JsonWriter::Write(const JsonDict& dict, Layout layout) {
    JsonWriter writer(layout);
    writer.SerializeObject(dict);
    return std::move(writer._text);
}

void JsonWriter::SerializeValue(const JsonValue& value) {
    using enum JsonValue::Kind;
    switch (value.GetKind()) {
    case Null: _text += "null"; break;
    case Bool: _text += *value.AsBool() ? "true" : "false"; break;
    case Int32:
    case Int64: _text += fmt::format_int(*value.AsInteger()).c_str(); break;
    case Double: SerializeNumber(*value.AsDouble()); break;
    case String: SerializeString(*value.AsString()); break;
    case Dict: SerializeObject(*value.AsDict()); break;
    case List: SerializeArray(*value.AsList()); break;
    }
}

void JsonWriter::SerializeObject(const JsonDict& dict) {
    _text += '{';
    ++_indentation;
    // The separator is empty before the first entry and a comma from then on, so no comma trails.
    for (const char* separator = ""; const auto& [name, value] : dict) {
        _text += std::exchange(separator, ",");
        AppendIndentation();
        SerializeString(name);
        _text += ':';
        SerializeValue(value);
    }
    --_indentation;
    AppendIndentation();
    _text += '}';
}

void JsonWriter::SerializeArray(const JsonList& list) {
    _text += '[';
    // An empty array stays [] in both layouts, whereas an empty object gets a line break between
    // its braces when indented.
    if (!list.empty()) {
        ++_indentation;
        for (const char* separator = ""; const JsonValue& item : list) {
            _text += std::exchange(separator, ",");
            AppendIndentation();
            SerializeValue(item);
        }
        --_indentation;
        AppendIndentation();
    }
    _text += ']';
}

void JsonWriter::SerializeString(std::string_view text) {
    _text += '"';
    while (!text.empty()) {
        const auto c = static_cast<unsigned char>(text.front());
        if (c >= 0x80) {
            const char32_t codePoint = TakeCodePoint(text);
            if (codePoint >= 0x10000) {
                // An escape holds 16 bits, so a higher code point is split into a surrogate pair:
                // U+1F600 goes out as d83d and de00.
                AppendUnicodeEscape(0xD800 + ((codePoint - 0x10000) >> 10));
                AppendUnicodeEscape(0xDC00 + (codePoint & 0x3FF));
            } else {
                AppendUnicodeEscape(codePoint);
            }
            continue;
        }

        text.remove_prefix(1);
        switch (c) {
        case '\b': _text += "\\b"; break;
        case '\t': _text += "\\t"; break;
        case '\n': _text += "\\n"; break;
        case '\f': _text += "\\f"; break;
        case '\r': _text += "\\r"; break;
        case '"': _text += "\\\""; break;
        case '\\': _text += "\\\\"; break;
        default:
            // DEL and the control characters without a short form are escaped by number, 0x01 as
            // 0001.
            if (c >= ' ' && c <= '~') {
                _text += static_cast<char>(c);
            } else {
                AppendUnicodeEscape(c);
            }
        }
    }
    _text += '"';
}

void JsonWriter::SerializeNumber(double number) {
    if (std::isinf(number)) {
        throw JsonSerializationException("Cannot serialize infinity to JSON.");
    }
    if (std::isnan(number)) {
        throw JsonSerializationException("Cannot serialize NaN to JSON.");
    }
    // Fifteen digits keep 0.1 short, but they turn the sum of 0.1 and 0.2 into 0.3, which reads
    // back as another double. Seventeen digits always identify a double, so they are the fallback.
    const std::string shorter = fmt::format("{:.15G}", number);
    _text += TryParseDouble(shorter) == number ? shorter : fmt::format("{:.17G}", number);
}

void JsonWriter::AppendUnicodeEscape(char32_t unit) {
    fmt::format_to(std::back_inserter(_text), "\\u{:04x}", static_cast<std::uint32_t>(unit));
}

void JsonWriter::AppendIndentation() {
    if (_layout == Layout::Indented) {
        _text += '\n';
        _text.append(_indentation, '\t');
    }
}

} // namespace VORN
