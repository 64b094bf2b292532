/*
 * Computes digests and random bytes with OpenSSL, and packs and unpacks gzip data with zlib. The
 * digest functions differ only in the algorithm they hand to one shared helper. Packing and
 * unpacking both point a stream at the caller's bytes, set it up, and leave a guard to release
 * zlib's state. A failed setup throws, while input that does not unpack gives an empty result.
 */
#include "core/Digest.h"

#include <array>
#include <memory>
#include <openssl/evp.h>
#include <openssl/rand.h>
#include <stdexcept>
#define ZLIB_CONST
#include <zlib.h>

namespace VORN {
namespace {

constexpr int GzipWindowBits = MAX_WBITS + 16; // zlib's way to ask for the gzip wrapper
constexpr int DefaultMemoryLevel = 8;

unsigned char* Writable(std::string& bytes) {
    return reinterpret_cast<unsigned char*>(bytes.data());
}

std::string Digest(std::string_view bytes, const EVP_MD* algorithm) {
    // The algorithm sets the length: 16 bytes for MD5, 20 for SHA-1, 32 for SHA-256.
    std::string digest(static_cast<size_t>(EVP_MD_get_size(algorithm)), '\0');
    if (EVP_Digest(bytes.data(), bytes.size(), Writable(digest), nullptr, algorithm, nullptr) != 1) {
        throw std::runtime_error("The digest could not be computed");
    }
    return digest;
}

// The stream points at the bytes without copying them, so they must outlive it. The zeroed
// allocator fields make zlib use its default allocator, and must be set before the init call.
z_stream StreamOver(std::string_view bytes) {
    z_stream stream{};
    stream.next_in = reinterpret_cast<const Bytef*>(bytes.data());
    stream.avail_in = static_cast<uInt>(bytes.size());
    return stream;
}

} // namespace

std::string Md5(std::string_view bytes) {
    return Digest(bytes, EVP_md5());
}

std::string Sha1(std::string_view bytes) {
    return Digest(bytes, EVP_sha1());
}

std::string Sha256(std::string_view bytes) {
    return Digest(bytes, EVP_sha256());
}

std::string SecureRandomBytes(size_t count) {
    std::string bytes(count, '\0');
    if (RAND_bytes(Writable(bytes), static_cast<int>(count)) != 1) {
        throw std::runtime_error("The system has no secure random source");
    }
    return bytes;
}

std::string Gzip(std::string_view bytes) {
    z_stream stream = StreamOver(bytes);
    if (deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, GzipWindowBits, DefaultMemoryLevel,
                     Z_DEFAULT_STRATEGY) != Z_OK) {
        throw std::bad_alloc();
    }
    // Frees zlib's internal state on every way out, also when allocating the buffer throws. The
    // stream itself stays on the stack.
    const std::unique_ptr<z_stream, decltype(&deflateEnd)> end(&stream, deflateEnd);
    std::string packed(deflateBound(&stream, bytes.size()), '\0');
    stream.next_out = Writable(packed);
    stream.avail_out = static_cast<uInt>(packed.size());
    deflate(&stream, Z_FINISH); // cannot run short: the buffer has the size of the bound
    // The bound is a worst case, so the string is cut to the bytes really written.
    packed.resize(stream.total_out);
    return packed;
}

std::optional<std::string> Gunzip(std::string_view bytes, size_t maxSize) {
    z_stream stream = StreamOver(bytes);
    if (inflateInit2(&stream, GzipWindowBits) != Z_OK) {
        throw std::bad_alloc();
    }
    const std::unique_ptr<z_stream, decltype(&inflateEnd)> end(&stream, inflateEnd);
    std::string unpacked;
    std::array<char, 16384> chunk;
    int status = Z_OK;
    while (status == Z_OK) {
        stream.next_out = reinterpret_cast<Bytef*>(chunk.data());
        stream.avail_out = chunk.size();
        status = inflate(&stream, Z_NO_FLUSH);
        unpacked.append(chunk.data(), chunk.size() - stream.avail_out);
        // Checked after each chunk, so memory stays bounded whatever the data claims: with a limit
        // of 20000, the first 16384 bytes pass and a full second chunk, making 32768, ends it.
        if (unpacked.size() > maxSize) {
            return std::nullopt;
        }
    }
    // Input that is cut short also ends the loop: inflate can make no more progress and returns
    // Z_BUF_ERROR instead of Z_OK.
    return status == Z_STREAM_END ? std::optional(std::move(unpacked)) : std::nullopt;
}

} // namespace VORN
