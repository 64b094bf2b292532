#pragma once

#include "json/JsonValue.h"

#include <array>

namespace VORN {

/// Turns one UTF-8 text into a tree. It neither logs nor throws; JsonParser reports its failures.
///
/// The format is deliberately lenient, because data is edited by hand: commas are optional and may repeat, text after
/// the first value is ignored, unknown escapes vanish, and integers may be hexadecimal.
class JsonReader {
public:
    /// Deeper nesting fails the read, so that no text can exhaust the stack.
    static constexpr std::size_t MaximumDepth = 512;

    /// `text` must outlive the reader.
    explicit JsonReader(std::string_view text) : _begin(text.data()), _at(_begin), _end(_begin + text.size()) {}

    /// Nothing when the text is broken.
    std::optional<JsonValue> Read();

    /// The byte offset at which reading stopped.
    std::size_t Position() const { return static_cast<std::size_t>(_at - _begin); }
    /// Why a number or an escape did not convert; empty after any other failure.
    const std::string& ConversionError() const { return _conversionError; }

private:
    enum class Token : std::uint8_t {
        None,
        CurlyOpen,
        CurlyClose,
        SquaredOpen,
        SquaredClose,
        Colon,
        Comma,
        String,
        Number,
        True,
        False,
        Null
    };

    /// Finds the next token and points `start` at it, without moving the position.
    Token LookAhead(const char*& start) const;
    Token MatchLiteral(const char* start) const;

    // Each reads the token at `start` straight into its place in the tree: `out` must be null.
    bool ParseValue(Token token, const char* start, JsonValue& out);
    bool ParseObject(JsonValue& out);
    bool ParseArray(JsonValue& out);
    bool ParseNumber(JsonValue& out);
    bool ParseUnusualNumber(JsonValue& out);

    /// `out` is good until the next string is read.
    bool ParseString(std::string_view& out);
    bool ParseEscapedString(const char* first, std::string_view& out);
    bool ParseUnicodeEscape();

    const char* _begin;
    const char* _at;
    const char* _end;
    std::size_t _depth = 0;
    /// The size of the last object read at each depth. Siblings tend to be alike, so most are allocated just once.
    std::array<std::uint8_t, MaximumDepth + 1> _lastObjectSize{};
    std::string _stringParsingBuffer;
    std::string _conversionError;
};

} // namespace VORN
