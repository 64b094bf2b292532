#pragma once

#include <string>
#include <string_view>

namespace VORN::Tarnox {

/// Names one set of game data: by its SHA-1, or as "branch/version".
class GamedataReferenceIdentifier {
public:
    /// A malformed reference is logged, and leaves the branch empty.
    GamedataReferenceIdentifier(std::string_view reference, std::string_view version);

    static GamedataReferenceIdentifier Default(std::string_view version) { return {DefaultBranch, version}; }
    static GamedataReferenceIdentifier Empty() { return {{}, {}}; }
    static bool IsValidSHA1(std::string_view text);
    static bool IsValid(std::string_view text) { return IsValidSHA1(text); }

    const std::string& Branch() const { return _branch; }
    const std::string& Version() const { return _version; }
    const std::string& Reference() const { return _reference; }
    const std::string& Experiment() const { return _experiment; }

    std::string ToString() const { return _branch + "/" + _version + "/" + _experiment; }
    bool operator==(const GamedataReferenceIdentifier& other) const {
        return _branch == other._branch && _version == other._version;
    }

private:
    static constexpr std::string_view DefaultBranch = "master";

    std::string _branch;
    std::string _version;
    std::string _reference;
    std::string _experiment;
};

} // namespace VORN::Tarnox
