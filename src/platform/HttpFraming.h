#pragma once

#include "platform/HttpClient.h"
#include "platform/HttpWatch.h"

#include <cstddef>
#include <string>
#include <string_view>

namespace httplib {
struct Response;
} // namespace httplib

// The checks that an answer's head gets before its body is read, so that no answer is taken in part or with part of
// the next one. Any thread may call them.

namespace VORN::Platform {

/// The most that the heads of an answer may take, interim answers' included: all that the watch allows them.
inline constexpr size_t MaxHeadBytes = HttpWatch::HeadBytes;

/// Whether `text` is one or more of the digits 0 to 9, and nothing else.
bool IsDigits(std::string_view text);

/// The failure of an answer whose body holds more than `cap` bytes.
HttpException TooLarge(size_t cap);

/// What makes a response's end unclear, so that reading it could take part of the next one, or none when it is sound.
/// The library reads the head; these are the cases where it would guess. `lines` is the head as it came, and `cap` the
/// most that the body may hold.
std::string FramingFault(const httplib::Response& head, std::string_view lines, size_t cap);

} // namespace VORN::Platform
