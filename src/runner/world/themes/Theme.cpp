/*
 * Works out which templates a theme uses for each asset type by laying its own entries over its
 * ancestors'. Resolve walks to the farthest parent first and stores on the way back, so nearer
 * levels replace what farther ones set. The result sits in _cache, which Entries fills on demand
 * and RequestAssets searches. The last two methods turn the ancestors' groups into an editable
 * list and back into overrides.
 */
#include "runner/world/themes/Theme.h"

#include "core/EngineLog.h"
#include "core/Reflect.h"
#include "foundation/random/EngineRandomGen.h"
#include "foundation/random/VornRandom.h"

#include <algorithm>

namespace VORN::Tarnox {

namespace {

// An entry that inherits and lists nothing is a mere placeholder and changes nothing.
bool Overrides(const Theme::Entry& entry) {
    return !entry.InheritParentAssets || !entry.Templates.empty();
}

} // namespace

Ref<ThemedAsset> ThemedAssetExtensions::Variant(const ThemedAssets* assets, int variant, VornRandom* random) {
    if (!assets || assets->empty()) {
        EngineLog::Error("Invalid asset array. Possible AssetBundle issue.");
        return nullptr;
    }
    // With three templates, 2 gives the last one, while 3 or -1 falls through to a random pick.
    if (variant >= 0 && variant < std::ssize(*assets)) {
        return (*assets)[variant];
    }
    return (random ? *random : EngineRandomGen::DefaultRandom()).RandomElement(*assets);
}

const Theme::Resolved& Theme::Entries() {
    if (_cache.empty()) {
        RefreshCache();
    }
    return _cache;
}

void Theme::RefreshCache() {
    // Resolve only adds or replaces, so old types must go first. Pointers handed out by
    // RequestAssets end here.
    _cache.clear();
    Resolve(*this, 0);
}

const ThemedAssets* Theme::RequestAssets(Ref<ThemedAssetType> type) {
    static const ThemedAssets none;
    if (!type) {
        // No type gives an empty list, which callers can tell from the null for an unknown type.
        return &none;
    }
    const auto found = Entries().find(type);
    return found != Entries().end() ? &found->second : nullptr;
}

void Theme::Resolve(const Theme& level, int depth) {
    // The theme itself is depth 0, so ten ancestors are read. Past that only the climb stops; the
    // levels already reached are still stored.
    if (depth > MaxParents) {
        return EngineLog::Error(fmt::format(
            "More than 10 parents in Theme {}. This is most likely an infinite loop. Breaking out", Name()));
    }
    if (level._parent) {
        Resolve(*level._parent, depth + 1);
    }
    for (const Entry& entry : level._parentOverride) {
        if (entry.Type && Overrides(entry)) {
            Store(entry);
        }
    }
    for (const Group& group : level._groups) {
        for (const Entry& entry : group.Entries) {
            // Groups come after the overrides and win for the same type, but an empty group entry
            // can't remove anything, unlike an override that doesn't inherit.
            if (entry.Type && !entry.Templates.empty()) {
                Store(entry);
            }
        }
    }
}

void Theme::Store(const Entry& entry) {
    // The whole list is replaced, not extended, and nulls are dropped so that users of the cache
    // needn't check for them.
    ThemedAssets& templates = _cache[entry.Type] = entry.Templates;
    if (std::erase_if(templates, std::logical_not()) > 0) {
        EngineLog::Error(fmt::format("{}: Null ThemeAsset found for asset type {}", Name(), entry.Type->Name()));
    }
}

std::vector<Theme::Group> Theme::GetOverridenParentGroups() const {
    std::vector<Group> groups;
    Ref<Theme> ancestor = _parent;
    for (int depth = 0; ancestor && depth <= MaxParents; ++depth, ancestor = ancestor->_parent) {
        for (Group group : ancestor->_groups) {
            for (Entry& entry : group.Entries) {
                const auto own = std::ranges::find(_parentOverride, entry.Type, &Entry::Type);
                // A type without an override becomes a placeholder, which SaveParentOverrideList
                // filters out again.
                entry = own != _parentOverride.end() ? *own : Entry{entry.Type};
            }
            groups.push_back(std::move(group));
        }
    }
    return groups;
}

void Theme::SaveParentOverrideList(const std::vector<Group>& groups) {
    _parentOverride.clear();
    for (const Group& group : groups) {
        std::ranges::copy_if(group.Entries, std::back_inserter(_parentOverride), Overrides);
    }
}

VORN_REFLECT(Theme::Entry) {
    FIELDS(Type, Templates, InheritParentAssets);
}
VORN_REFLECT(Theme::Group) {
    FIELDS(Name, Entries);
}
VORN_REFLECT(Theme, DataAsset) {
    FIELDS(_parent, _parentOverride, _groups);
}

} // namespace VORN::Tarnox
