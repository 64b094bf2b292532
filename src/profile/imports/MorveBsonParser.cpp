/*
 * Turns the bytes of a save into JSON values. `ParseFile` cuts off the file's header and passes
 * the rest to the parser, where documents and arrays share one loop over their elements. That loop
 * reads a kind and a key and lets `ReadElement` read the value, which comes back to the loop for
 * nested documents. Reading goes through `ReadBytes`, which checks the bounds and advances the
 * shared position, so the order of the reads has to follow the layout of the data.
 */
#include "profile/imports/MorveBsonParser.h"

#include "core/DateTime.h"
#include "core/Exception.h"
#include "core/Guid.h"
#include "core/Text.h"

#include <bit>
#include <cmath>
#include <cstring>
#include <fmt/format.h>

namespace VORN::Tarnox {

static_assert(std::endian::native == std::endian::little, "BSON's numbers are read in place.");

std::string_view MorveBsonParser::ReadBytes(int64_t count) {
    // The negative case is tested first, since the cast would turn it into a huge number. The
    // position does not pass the end, so the subtraction cannot wrap.
    if (count < 0 || static_cast<size_t>(count) > _bytes.size() - _position)
        throw IOException(fmt::format("Length {} at pos=0x{:X} is outside the document", count, _position));
    // Returns a view into the input, not a copy, while the position moves on.
    return _bytes.substr(std::exchange(_position, _position + count), count);
}

template <class T>
T MorveBsonParser::Read() {
    T value;
    // Copied because a value may start at an unaligned address.
    std::memcpy(&value, ReadBytes(sizeof(T)).data(), sizeof(T));
    return value;
}

template <class OnElement>
void MorveBsonParser::ReadElements(int depth, OnElement onElement) {
    if (depth > MaxDepth)
        throw IOException(fmt::format("Document nested too deeply at pos=0x{:X}", _position));
    const auto start = static_cast<int64_t>(_position);
    // The stored length counts its own four bytes and the closing zero. An empty document at 0 has
    // length 5, so the terminator is at 4, where the position already is, and the loop is skipped.
    const int64_t terminator = start + Read<int32_t>() - 1;
    while (static_cast<int64_t>(_position) < terminator) {
        const auto kind = Read<uint8_t>();
        const std::string_view key = ReadNullTerminatedString();
        onElement(key, ReadElement(kind, key, depth));
    }
    ReadBytes(1);
}

JsonDict MorveBsonParser::ReadDocument(int depth) {
    JsonDict document;
    ReadElements(depth, [&](std::string_view key, JsonValue value) { document.Add(key, std::move(value)); });
    return document;
}

JsonList MorveBsonParser::ReadArray(int depth) {
    JsonList array;
    // The keys of an array are dropped; the stored order gives the indices.
    ReadElements(depth, [&](std::string_view, JsonValue value) { array.push_back(std::move(value)); });
    return array;
}

JsonValue MorveBsonParser::ReadElement(uint8_t kind, std::string_view key, int depth) {
    constexpr int ObjectIdSize = 12;
    const auto failure = [&](std::string_view what) {
        return IOException(fmt::format("{} key={} kind=0x{:X} pos=0x{:X}", what, key, kind, _position));
    };
    switch (kind) {
    case 0x01: return Read<double>();
    case 0x02: return ReadString();
    case 0x03: return ReadDocument(depth + 1);
    case 0x04: return ReadArray(depth + 1);
    case 0x05: return ReadBinary();
    case 0x07: return ToHex(ReadBytes(ObjectIdSize));
    case 0x08: return Read<uint8_t>() == 1;
    case 0x09: return ReadDatetime();
    case 0x0A: return nullptr;
    case 0x10: return Read<int32_t>();
    case 0x11: return Read<uint64_t>();
    case 0x12: return Read<int64_t>();
    case 0x13: return ReadDecimal();
    case 0x06:
    case 0x0C:
    case 0x0E: throw failure("Deprecated element kind,");
    case 0x0B:
    case 0x0D:
    case 0x0F:
    case 0x7F:
    case 0xFF: throw failure("Unsupported element");
    default: throw failure("Unknown element");
    }
}

std::string_view MorveBsonParser::ReadString() {
    // The stored length includes the closing zero: "ab" has 3, so two bytes are taken and one is
    // skipped. A length of 0 becomes -1, which `ReadBytes` rejects.
    const std::string_view text = ReadBytes(int64_t{Read<int32_t>()} - 1);
    ReadBytes(1);
    return text;
}

std::string_view MorveBsonParser::ReadNullTerminatedString() {
    // Without a zero the text runs to the end of the input, and the read of the terminator then
    // throws.
    const size_t end = std::min(_bytes.find('\0', _position), _bytes.size());
    const std::string_view text = ReadBytes(static_cast<int64_t>(end - _position));
    ReadBytes(1);
    return text;
}

std::string MorveBsonParser::ReadBinary() {
    constexpr uint8_t UuidSubtype = 4;
    const auto size = Read<int32_t>();
    const auto subtype = Read<uint8_t>();
    const std::string bytes = ToHex(ReadBytes(size));
    // Bytes marked as a UUID that do not parse as one are still returned as plain hexadecimal
    // text.
    if (subtype == UuidSubtype)
        if (const std::optional<Guid> id = Guid::TryParse(bytes))
            return id->ToString();
    return bytes;
}

std::string MorveBsonParser::ReadDatetime() {
    // Clamped to what `DateTime` can hold, so an extreme date becomes the nearest limit.
    const int64_t milliseconds =
        std::clamp(Read<int64_t>(), DateTime(0, DateTimeKind::Utc).ToUnixMilliseconds(),
                   DateTime(DateTime::MaxValue().Ticks(), DateTimeKind::Utc).ToUnixMilliseconds());
    return DateTime::FromUnixMilliseconds(milliseconds).ToString("yyyy'-'MM'-'dd'T'HH':'mm':'ss.FFFFFFF'Z'");
}

double MorveBsonParser::ReadDecimal() {
    const auto low = Read<uint64_t>();
    const auto high = Read<uint32_t>();
    const auto flags = Read<uint32_t>();
    const double magnitude = (std::ldexp(high, 64) + static_cast<double>(low)) / std::pow(10, flags >> 16 & 0xFF);
    return flags >> 31 ? -magnitude : magnitude;
}

JsonDict MorveBsonApi::ParseFile(std::string_view file) {
    // A file that starts with the number 20 in little-endian form has a digest. Its header is then
    // 4 + 20 + 4 = 28 bytes, otherwise 4.
    constexpr char HasDigest[] = {HASH_SIZE, 0, 0, 0};
    const bool hasDigest = file.starts_with(std::string_view(HasDigest, sizeof HasDigest));
    const size_t header = sizeof(int32_t) + (hasDigest ? HASH_SIZE + sizeof(int32_t) : 0);
    // The smaller of the two keeps `substr` within a file shorter than its header; the parser then
    // fails on the empty rest.
    return MorveBsonParser::Parse(file.substr(std::min(header, file.size())));
}

} // namespace VORN::Tarnox
