/*
 * Turns a symbolic gamedata key into a concrete hash. A key that already holds one passes through
 * untouched; any other is looked up in `_cache` and, on a miss, asked of the service, whose answer
 * `FindSha1` searches for the hash. Only a found hash is stored, so a failed lookup is tried again
 * by the next call.
 */
#include "content/vantor/ReferenceGamedataResolver.h"

#include "content/vantor/GamedataIdentifier.h"
#include "content/vantor/HttpDownloader.h"
#include "content/vantor/ValidationException.h"

namespace VORN::Vantor {
namespace {

/// The first word of the text that is exactly 40 lower-case hexadecimal digits; empty for none.
std::string FindSha1(std::string_view text) {
    constexpr size_t Digits = 40;
    // Takes `unsigned char` because `std::isalnum` is undefined for the negative values that a
    // plain `char` can have.
    const auto inWord = [](unsigned char letter) { return std::isalnum(letter) || letter == '_'; };
    for (auto start = text.begin(); (start = std::find_if(start, text.end(), inWord)) != text.end();) {
        const std::string_view word(start, std::find_if_not(start, text.end(), inWord));
        // Whole words only: a run of 41 hexadecimal digits, or 40 of them joined to an underscore,
        // does not match.
        if (word.size() == Digits && word.find_first_not_of("0123456789abcdef") == word.npos)
            return std::string(word);
        start += word.size();
    }
    return {};
}
} // namespace

Task<GamedataIdentifier> ReferenceGamedataResolver::Resolve(GamedataIdentifier identifier, CancellationToken ct) {
    if (!FindSha1(identifier.Key).empty())
        co_return identifier;
    if (!_cache.contains(identifier.Key)) {
        const std::string text =
            co_await _downloader->Download(URL::ForGamedataReference(_hostname, identifier.Game, identifier.Key), ct);
        const std::string key = FindSha1(text);
        if (key.empty()) {
            const std::string message =
                "Failed resolving gamedata reference: " + identifier.Key + ", invalid hash: " + text;
            _logger.Error(message);
            throw ValidationException(message);
        }
        _cache[identifier.Key] = key;
    }
    co_return {identifier.Game, _cache.at(identifier.Key)};
}

} // namespace VORN::Vantor
