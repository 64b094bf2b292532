#pragma once

#include "json/JsonDict.h"
#include "json/JsonList.h"
#include "json/JsonValue.h"

namespace VORN::Tarnox {

/// Reads one BSON document. Binary values and object ids become hexadecimal text, a UUID its hyphenated text, and
/// dates text in UTC.
class MorveBsonParser {
public:
    static constexpr int MaxDepth = 64;

    /// Throws for anything that is not a whole document of the kinds that saves hold.
    static JsonDict Parse(std::string_view bytes) { return MorveBsonParser(bytes).ReadDocument(0); }

private:
    explicit MorveBsonParser(std::string_view bytes) : _bytes(bytes) {}

    JsonDict ReadDocument(int depth);
    JsonList ReadArray(int depth);
    template <class OnElement>
    void ReadElements(int depth, OnElement onElement);
    JsonValue ReadElement(uint8_t kind, std::string_view key, int depth);
    std::string_view ReadString();
    std::string_view ReadNullTerminatedString();
    std::string ReadBinary();
    std::string ReadDatetime();
    double ReadDecimal();
    std::string_view ReadBytes(int64_t count);
    template <class T>
    T Read();

    std::string_view _bytes;
    size_t _position = 0;
};

namespace MorveBsonApi {

inline constexpr int HASH_SIZE = 20;

/// The document of a save file, after its header. The digest there is not verified.
JsonDict ParseFile(std::string_view file);

} // namespace MorveBsonApi
} // namespace VORN::Tarnox
