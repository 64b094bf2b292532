#pragma once

#include "content/vantor/ClientManifest.h"
#include "core/DateTime.h"
#include "core/OrderedMap.h"

// A game-data set is a manifest and the objects that it lists. Each is named by the SHA-1 of its bytes, in lower-case
// hexadecimal, so whatever is fetched can be checked and whatever is stored never goes stale.

namespace VORN::Vantor {

struct GamedataIdentifier {
    /// Names no set.
    static bool IsNullOrEmpty(const GamedataIdentifier& a) { return a.Game.empty() && a.Key.empty(); }
    std::string ToString() const { return Game + "/" + Key; }
    bool operator==(const GamedataIdentifier&) const = default;

    std::string Game;
    std::string Key; ///< The hash of the set's manifest, or a symbolic reference that is yet to be resolved.
};

struct GamedataObjectIdentifier {
    std::string ToString() const { return File + "@" + Hash; }
    bool operator==(const GamedataObjectIdentifier&) const = default;

    std::string Game;
    std::string Set;
    std::string Name;
    std::string File;
    std::string Hash;
};

struct GamedataManifestObject {
    std::string ToString() const { return Filename + "/" + Key; }
    bool operator==(const GamedataManifestObject&) const = default;

    std::string Filename;
    std::string Key;
};

struct GamedataManifest {
    bool IsValid() const { return !Game.empty() && !Version.empty(); }
    const std::string& Variant() const { return StatedVariant.empty() ? StatedExperiment : StatedVariant; }

    std::string Game;
    std::string Spec;
    std::string Version;
    std::string StatedVariant;
    std::string StatedExperiment;
    OrderedMap<std::string, GamedataManifestObject> Objects;
};

struct GamedataSet {
    GamedataIdentifier Identifier; ///< Resolved.
    GamedataManifest Manifest;
};

struct GamedataObject {
    GamedataObjectIdentifier Identifier;
    std::string Bytes;
};

using GamedataObjects = std::vector<GamedataObject>;

/// A symbolic reference with what it stands for.
struct GamedataReference {
    std::string ToString() const {
        return Reference + " " + Branch + "/" + Version + " (" + LastModified.ToString() + ")";
    }
    bool operator==(const GamedataReference&) const = default;

    std::string Reference;
    std::string Version;
    std::string Branch;
    DateTime LastModified;
};

struct GamedataReferenceIndex {
    std::vector<GamedataReference> References;
};

/// The record of an applied update.
struct PinnedGamedata {
    std::string Version; ///< Of the application that applied it; any other ignores it.
    std::string Key;
    ClientExperiment Experiment;
};

} // namespace VORN::Vantor
