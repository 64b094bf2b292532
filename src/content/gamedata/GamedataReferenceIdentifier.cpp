/*
 * Splits the name of a data set into its parts. A text of 40 hex digits is kept whole as the
 * reference, under the default branch; any other text is cut at a slash.
 */
#include "content/gamedata/GamedataReferenceIdentifier.h"

#include "core/EngineLog.h"
#include "core/Format.h"

namespace VORN::Tarnox {

GamedataReferenceIdentifier::GamedataReferenceIdentifier(std::string_view reference, std::string_view version) {
    if (IsValid(reference)) {
        _branch = DefaultBranch;
        _version = version;
        _reference = reference;
        return;
    }
    // The last slash counts, so a branch may hold slashes itself: "a/b/7" gives version "7" and
    // branch "a/b".
    const size_t slash = reference.rfind('/');
    const bool hasBranch = slash != std::string_view::npos;
    _version = hasBranch ? reference.substr(slash + 1) : reference;
    if (version.empty())
        EngineLog::Error(Format(
            "The gamedata reference provided has a non-valid format {0}. Unable to get the branch name", reference));
    else
        _branch = hasBranch ? reference.substr(0, slash) : DefaultBranch;
}

bool GamedataReferenceIdentifier::IsValidSHA1(std::string_view text) {
    return text.size() == 40 && text.find_first_not_of("0123456789abcdefABCDEF") == std::string_view::npos;
}

} // namespace VORN::Tarnox
