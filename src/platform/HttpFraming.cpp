#include "platform/HttpFraming.h"

#include "core/Text.h"

#include <httplib.h>

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <utility>

namespace VORN::Platform {
namespace {

/// Whether the head as it came holds a line that is no header: a folded one, which goes on the line before it, or one
/// without a colon. The library passes over such a line unseen, where another reader would take it.
bool HasStrayLine(std::string_view lines) {
    bool statusLine = true; // the first, and after the blank line that ends an interim answer
    while (!lines.empty()) {
        const size_t end = std::min(lines.find('\n'), lines.size());
        std::string_view line = lines.substr(0, end);
        lines.remove_prefix(std::min(end + 1, lines.size()));
        if (line.ends_with('\r'))
            line.remove_suffix(1);
        if (line.empty())
            statusLine = true;
        else if (std::exchange(statusLine, false))
            continue;
        else if (line.starts_with(' ') || line.starts_with('\t') || line.find(':') == std::string_view::npos)
            return true;
    }
    return false;
}

} // namespace

bool IsDigits(std::string_view text) {
    return !text.empty() && std::ranges::all_of(text, [](char c) { return c >= '0' && c <= '9'; });
}

HttpException TooLarge(size_t cap) {
    return HttpException(HttpException::Cause::Other, "the answer is larger than " + std::to_string(cap) + " bytes");
}

std::string FramingFault(const httplib::Response& head, std::string_view lines, size_t cap) {
    if (lines.size() > MaxHeadBytes)
        return "the answer's head is too long";
    if (HasStrayLine(lines))
        return "the answer's headers are malformed";
    for (const auto& [name, value] : head.headers) {
        // A name with a space before its colon.
        if (name.empty() || name.find_first_of(" \t") != std::string::npos)
            return "the answer's headers are malformed";
    }
    const size_t codings = head.get_header_value_count("Transfer-Encoding");
    const size_t lengths = head.get_header_value_count("Content-Length");
    if (codings > 1 || (codings == 1 && !EqualsIgnoreCase(head.get_header_value("Transfer-Encoding"), "chunked")))
        return "the answer's transfer coding is not chunked alone";
    if (lengths > 1 || (lengths == 1 && codings == 1))
        return "the answer's length is given twice";
    if (lengths == 1) {
        const std::string length = head.get_header_value("Content-Length");
        uint64_t size = 0;
        if (!IsDigits(length) || std::from_chars(length.data(), length.data() + length.size(), size).ec != std::errc())
            return "the answer's length is not a number: " + length.substr(0, 32);
        if (size > cap)
            return TooLarge(cap).Message();
    }
    return {};
}

} // namespace VORN::Platform
