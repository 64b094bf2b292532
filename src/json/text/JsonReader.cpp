/*
 * Parses UTF-8 JSON text into a JsonValue tree by recursive descent, in one forward pass. The
 * cursor `_at` is shared by the methods: LookAhead finds the next token without moving it, then
 * ParseValue places it and hands on to the method for that kind of value. Objects and arrays call
 * ParseValue again for their contents, with `_depth` limiting the nesting. Strings and numbers
 * have a fast path for the common form and a slower method for the rest. A failure returns false
 * all the way up to Read, which gives nullopt and leaves `_at` near the place.
 */
#include "json/text/JsonReader.h"

#include "core/Text.h"
#include "json/JsonDict.h"
#include "json/JsonList.h"

#include <fmt/format.h>

#include <algorithm>
#include <bit>
#include <charconv>
#include <cstring>

namespace VORN {

namespace {

constexpr std::size_t InitialListCapacity = 4;
// Caps the remembered object sizes, so that they fit a byte and one huge object does not make the
// next one at its depth reserve as much.
constexpr std::size_t LargestSizeGuess = 32;

bool IsWhitespace(char c) {
    return c == ' ' || c == '\n' || c == '\t' || c == '\r';
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

/// -1 when `c` is no hexadecimal digit.
int HexToInt(char c) {
    if (IsDigit(c)) {
        return c - '0';
    }
    // Setting this bit turns 'A' to 'F' into lower case: 'B' (0x42) becomes 'b' (0x62) and gives
    // 11.
    const int lower = c | 0x20;
    return lower >= 'a' && lower <= 'f' ? lower - 'a' + 10 : -1;
}

// Covers decimal, exponent and hexadecimal forms together; 'e' counts as a hexadecimal digit. A
// malformed run such as 12ab is therefore taken whole and rejected as one number.
bool IsNumberCharacter(char c) {
    return HexToInt(c) >= 0 || c == '.' || c == '-' || c == '+' || c == 'x' || c == 'X';
}

/// The first quote or backslash, or `end`. Tests eight bytes at a time.
const char* FindQuoteOrBackslash(const char* at, const char* end) {
    // The search for the lowest set bit below finds the first byte in memory only on a
    // little-endian machine.
    static_assert(std::endian::native == std::endian::little);
    constexpr std::uint64_t Ones = 0x0101010101010101;
    for (; end - at >= 8; at += 8) {
        std::uint64_t bytes = 0;
        std::memcpy(&bytes, at, sizeof bytes);
        // XOR turns each byte that equals the quote into zero, and the next line does the same for
        // backslashes.
        const std::uint64_t quotes = bytes ^ (Ones * '"');
        const std::uint64_t backslashes = bytes ^ (Ones * '\\');
        // Subtracting one sets the top bit of a zero byte. A borrow can cause false hits, but only
        // above a real one, so the lowest hit is right. In abc"defg the quote is byte 3, its hit
        // is bit 31, and 31 / 8 gives 3.
        const std::uint64_t hits = (((quotes - Ones) & ~quotes) | ((backslashes - Ones) & ~backslashes)) & (Ones << 7);
        if (hits != 0) {
            return at + std::countr_zero(hits) / 8;
        }
    }
    // Fewer than eight bytes are left, so another block would read past the end.
    return std::find_if(at, end, [](char c) { return c == '"' || c == '\\'; });
}

/// Appends one UTF-16 unit as UTF-8. A lone surrogate takes three bytes like its neighbours, so that it survives being
/// written back; a low surrogate that follows a high one is joined with it.
void AppendUtf16Unit(std::string& text, char32_t unit) {
    const auto byteFromEnd = [&text](std::size_t offset) { return static_cast<unsigned char>(text.end()[-offset]); };
    // A high surrogate stored on its own is the byte 0xED, then 0xA0 to 0xAF, then a continuation
    // byte. Only that pattern at the end of the text is joined with the new unit.
    if (unit >= 0xDC00 && unit <= 0xDFFF && text.size() >= 3 && byteFromEnd(3) == 0xED &&
        (byteFromEnd(2) & 0xF0) == 0xA0 && (byteFromEnd(1) & 0xC0) == 0x80) {
        const char32_t highBits = (byteFromEnd(2) & 0x0Fu) << 6 | (byteFromEnd(1) & 0x3Fu);
        text.resize(text.size() - 3);
        unit = 0x10000 + (highBits << 10) + (unit - 0xDC00);
    }

    constexpr std::array<unsigned, 4> LeadBits{0x00, 0xC0, 0xE0, 0xF0};
    unsigned trailing = unit < 0x80 ? 0 : unit < 0x800 ? 1 : unit < 0x10000 ? 2 : 3;
    // The lead byte takes the top bits and each trailing byte six more: 0xE9 has one trailing byte
    // and becomes C3 A9.
    text += static_cast<char>(LeadBits[trailing] | unit >> (6 * trailing));
    while (trailing-- > 0) {
        text += static_cast<char>(0x80 | (unit >> (6 * trailing) & 0x3F));
    }
}

/// Null when the digits do not convert. Up to eight digits are the bits of a 32-bit number, more those of a 64-bit one.
JsonValue ParseHex(std::string_view digits) {
    std::uint64_t bits = 0;
    const char* end = digits.data() + digits.size();
    const auto [stop, error] = std::from_chars(digits.data(), end, bits, 16);
    // Digits left over, no digits, or a value beyond 64 bits count as failure.
    if (error != std::errc() || stop != end) {
        return {};
    }
    // The count of digits decides, not the value: FFFFFFFF is -1, but 0FFFFFFFF is 4294967295.
    return digits.size() <= 8 ? JsonValue(static_cast<std::int32_t>(bits)) : JsonValue(static_cast<std::int64_t>(bits));
}

} // namespace

// Reads the first value and does not look at what follows it. A text with no token in it gives
// nullopt, while the literal null gives an optional that holds a null value.
std::optional<JsonValue> JsonReader::Read() {
    JsonValue value;
    const char* start = nullptr;
    const Token token = LookAhead(start);
    if (!ParseValue(token, start, value)) {
        return std::nullopt;
    }
    return value;
}

// Skips whitespace and leaves `_at` alone; the caller moves it with the help of `start`. At the
// end of the text `start` equals `_end`, so it must not be read or stepped past then.
inline JsonReader::Token JsonReader::LookAhead(const char*& start) const {
    static constexpr auto TokenByFirstByte = [] {
        std::array<Token, 256> table{};
        table['{'] = Token::CurlyOpen;
        table['}'] = Token::CurlyClose;
        table['['] = Token::SquaredOpen;
        table[']'] = Token::SquaredClose;
        table[':'] = Token::Colon;
        table[','] = Token::Comma;
        table['"'] = Token::String;
        table['-'] = Token::Number;
        std::fill_n(&table['0'], 10, Token::Number);
        return table;
    }();

    for (const char* at = _at; at != _end; ++at) {
        if (IsWhitespace(*at)) {
            continue;
        }
        start = at;
        // The cast keeps bytes above 127 from becoming negative indexes where char is signed.
        const Token token = TokenByFirstByte[static_cast<unsigned char>(*at)];
        return token != Token::None ? token : MatchLiteral(at);
    }
    start = _end;
    return Token::None;
}

JsonReader::Token JsonReader::MatchLiteral(const char* start) const {
    const std::string_view rest(start, _end);
    if (rest.starts_with("false")) {
        return Token::False;
    }
    if (rest.starts_with("true")) {
        return Token::True;
    }
    return rest.starts_with("null") ? Token::Null : Token::None;
}

// `out` must be null on entry, because its members are written directly and earlier contents are
// not released. Callers pass a new value or one that was just reset.
bool JsonReader::ParseValue(Token token, const char* start, JsonValue& out) {
    switch (token) {
    case Token::String: {
        _at = start + 1;
        std::string_view text;
        if (!ParseString(text)) {
            return false;
        }
        // `text` may point into the shared string buffer, so it is used before anything else is
        // parsed. The kind is set last, so that `out` does not claim to hold a string before there
        // is one.
        std::construct_at(&out._string, text);
        out._kind = JsonValue::Kind::String;
        return true;
    }
    case Token::Number: _at = start; return ParseNumber(out);
    case Token::True:
    case Token::False:
        _at = start + (token == Token::True ? 4 : 5);
        out._bool = token == Token::True;
        out._kind = JsonValue::Kind::Bool;
        return true;
    // `out` is null already, so only the cursor moves.
    case Token::Null: _at = start + 4; return true;
    case Token::CurlyOpen:
    case Token::SquaredOpen: {
        // Bounds the recursion, so that deeply nested text ends as a failed read and not in an
        // exhausted stack. The depth is restored below on failure as well.
        if (_depth == MaximumDepth) {
            return false;
        }
        _at = start + 1;
        ++_depth;
        const bool success = token == Token::CurlyOpen ? ParseObject(out) : ParseArray(out);
        --_depth;
        return success;
    }
    default: return false;
    }
}

bool JsonReader::ParseObject(JsonValue& out) {
    // Attached to `out` before it is filled, so that a failure halfway leaves the partial object
    // reachable.
    out._dict = new JsonDict;
    out._kind = JsonValue::Kind::Dict;
    JsonDict& dict = *out._dict;
    // One bit for each kind of name seen. A name whose bit is clear is new, which spares most of the searching.
    std::uint64_t namesSeen = 0;

    while (true) {
        const char* start = nullptr;
        Token token = LookAhead(start);
        if (token == Token::None) {
            return false;
        }
        _at = start + 1;
        // Commas are skipped wherever a name may start, so a trailing one is accepted.
        if (token == Token::Comma) {
            continue;
        }
        if (token == Token::CurlyClose) {
            // Remembered for each depth as the size to reserve for the next object there, which
            // suits lists of similar records.
            _lastObjectSize[_depth] = static_cast<std::uint8_t>(std::min(dict.size(), LargestSizeGuess));
            return true;
        }

        std::string_view name;
        if (!ParseString(name)) {
            return false;
        }
        token = LookAhead(start);
        // At the end of the text there is no byte to step over.
        _at = start == _end ? _end : start + 1;
        if (token != Token::Colon) {
            return false;
        }

        // Reserving waits for the first member, so an empty object reserves nothing.
        if (dict.empty()) {
            dict._members.reserve(_lastObjectSize[_depth]);
        }
        // Mixes length, first and last byte: "id" gives 2 + 105 * 5 + 100 * 11 = 1627, which is
        // bit 27. Different names may share a bit, so a set bit only means that the name has to be
        // searched for.
        const std::size_t signature = name.empty() ? 0 : name.size() + name.front() * 5u + name.back() * 11u;
        const std::uint64_t nameBit = std::uint64_t{1} << (signature % 64);
        JsonValue& value = (namesSeen & nameBit) != 0 ? dict[name] : dict.Insert(name);
        namesSeen |= nameBit;
        // With a duplicate name this is the earlier value. It is cleared so that the last one wins
        // and ParseValue gets the null it needs: {"a":1,"a":2} gives 2.
        value.Reset();

        token = LookAhead(start);
        if (!ParseValue(token, start, value)) {
            return false;
        }
    }
}

bool JsonReader::ParseArray(JsonValue& out) {
    out._list = new JsonList;
    out._kind = JsonValue::Kind::List;
    JsonList& list = *out._list;

    while (true) {
        const char* start = nullptr;
        const Token token = LookAhead(start);
        if (token == Token::SquaredClose) {
            _at = start + 1;
            return true;
        }
        // Commas are skipped wherever they stand between elements, so [1,,2] has two elements.
        if (token == Token::Comma) {
            _at = start + 1;
            continue;
        }
        if (list.empty()) {
            list.reserve(InitialListCapacity);
        }
        // The element is parsed in place. The reference stays valid because nested values go into
        // containers of their own and this list does not grow meanwhile. At the end of the text
        // the token is None, which fails here.
        if (!ParseValue(token, start, list.emplace_back())) {
            return false;
        }
    }
}

bool JsonReader::ParseNumber(JsonValue& out) {
    // Nearly every number is a short run of digits with perhaps a point. Up to 15 digits fit a double exactly, as do
    // these powers of ten, so a single division gives the correctly rounded value.
    static constexpr std::array PowersOfTen{1e0, 1e1, 1e2,  1e3,  1e4,  1e5,  1e6, 1e7,
                                            1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14};
    const bool negative = *_at == '-';
    const char* first = _at + (negative ? 1 : 0);
    // At most 15 characters are looked at, so `digits` cannot overflow. A point needs a digit
    // before it, which leaves at most 13 decimals, within the table.
    const char* limit = first + std::min(_end - first, std::ssize(PowersOfTen));
    const char* point = nullptr;
    const char* at = first;
    std::int64_t digits = 0;
    for (; at != limit; ++at) {
        if (IsDigit(*at)) {
            digits = digits * 10 + (*at - '0');
        } else if (*at == '.' && !point) {
            point = at;
        } else {
            break;
        }
    }
    // Hands over when there is no leading digit or when the number goes on, as in .5, 1e5, 0x1F or
    // a run of 16 digits. `_at` has not moved yet, so the other method sees the number from its
    // sign on.
    if (at == first || point == first || (at != _end && IsNumberCharacter(*at))) {
        return ParseUnusualNumber(out);
    }

    _at = at;
    if (point) {
        // For 12.345 the digits are 12345 with three decimals, so this is 12345 / 1000. A point
        // makes the value a double even when no decimals follow.
        const double magnitude = static_cast<double>(digits) / PowersOfTen[static_cast<std::size_t>(at - point - 1)];
        out._double = negative ? -magnitude : magnitude;
        out._kind = JsonValue::Kind::Double;
    } else {
        out._integer = negative ? -digits : digits;
        out._kind = JsonValue::Kind::Int64;
    }
    return true;
}

bool JsonReader::ParseUnusualNumber(JsonValue& out) {
    const std::string_view run(_at, std::find_if_not(_at, _end, IsNumberCharacter));
    // The cursor passes the run before conversion, so a failure is reported just behind the
    // number.
    _at += run.size();

    // Hexadecimal is tested first, because the E in 0x1E would otherwise pass for an exponent.
    if (run.size() >= 3 && (run.starts_with("0x") || run.starts_with("0X"))) {
        out = ParseHex(run.substr(2));
    } else if (run.find_first_of(".eE") != std::string_view::npos) {
        out = TryParseDouble(run);
    } else {
        out = TryParseLong(run);
    }
    if (out.IsNull()) {
        _conversionError = fmt::format("\"{}\" is not a number, or is out of range.", run.substr(0, 40));
    }
    return !out.IsNull();
}

// Expects `_at` just behind the opening quote. Without escapes the result is a view of the input,
// with no copy; otherwise it is a view of `_stringParsingBuffer`, which the next escaped string
// overwrites.
inline bool JsonReader::ParseString(std::string_view& out) {
    const char* first = _at;
    _at = FindQuoteOrBackslash(_at, _end);
    if (_at == _end || *_at != '"') {
        return ParseEscapedString(first, out);
    }
    // The view ends before the closing quote, and the cursor steps over it.
    out = {first, _at++};
    return true;
}

bool JsonReader::ParseEscapedString(const char* first, std::string_view& out) {
    // The two strings pair up by position: 'n' is at index 5 in the first, the line feed at index
    // 5 in the second.
    constexpr std::string_view Escapes = "\"\\/bfnrt";
    constexpr std::string_view Meanings = "\"\\/\b\f\n\r\t";

    _stringParsingBuffer.assign(first, _at);
    // Each round starts on a quote or a backslash, with everything before it already in the
    // buffer. Reaching the end of the text means that the closing quote is missing.
    while (_at != _end) {
        if (*_at++ == '"') {
            out = _stringParsingBuffer;
            return true;
        }
        if (_at == _end) {
            return false;
        }

        const char escape = *_at++;
        if (escape == 'u') {
            if (!ParseUnicodeEscape()) {
                return false;
            }
        } else if (const std::size_t index = Escapes.find(escape); index != std::string_view::npos) {
            _stringParsingBuffer += Meanings[index];
        } else {
            // An unknown escape vanishes, with every byte of its character.
            _at = std::find_if(_at, _end, [](char c) { return (c & 0xC0) != 0x80; });
        }

        const char* plain = _at;
        // Plain text up to the next quote or backslash is copied in one piece, which also restores
        // the loop's starting condition.
        _at = FindQuoteOrBackslash(_at, _end);
        _stringParsingBuffer.append(plain, _at);
    }
    return false;
}

bool JsonReader::ParseUnicodeEscape() {
    if (_end - _at < 4) {
        return false;
    }
    char32_t unit = 0;
    for (const char c : std::string_view(_at, 4)) {
        const int digit = HexToInt(c);
        if (digit < 0) {
            _conversionError = fmt::format("Invalid Hex char {0} ({1})", c, static_cast<unsigned char>(c));
            return false;
        }
        unit = unit * 16 + static_cast<char32_t>(digit);
    }
    _at += 4;
    AppendUtf16Unit(_stringParsingBuffer, unit);
    return true;
}

} // namespace VORN
