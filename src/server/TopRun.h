#pragma once

#include "server/Database.h"

#include <nlohmann/json_fwd.hpp>

namespace VORN::Server {

/// Every member of a group downloads each seat's metadata with each answer, so a seat keeps at most this much of it, as
/// JSON text.
inline constexpr size_t LongestTopRunMetadata = 4096;

/// A score sent for the weekly tournament: `tournamentId` is a bare country code. It raises the user's score in their
/// running group of that country to `value` and keeps `metadata` (an array of {"key", "value"}) with it. True when
/// such a group runs; false, with nothing stored, for another country or a finished week, which the caller refuses
/// so that the game keeps the score to send again. `value` is 0 or more. An id that is not a country, or metadata
/// longer than `LongestTopRunMetadata`, answers 400.
bool SubmitTopRunScore(Database& db, const std::string& user, const std::string& tournamentId, int64_t value,
                       const nlohmann::json& metadata);

/// Two lower-case letters, as a tournament's id is.
bool IsCountryCode(std::string_view id);

} // namespace VORN::Server
