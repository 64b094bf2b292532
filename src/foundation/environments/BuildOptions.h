/*
 * Models build choices as small values that wrap a text id, and iOS signing as a plain group of
 * strings. Each id-based type derives from IdValue with itself as the parameter, so the shared
 * lookups can call its All() and Default(). The lookups by text or index fall back to the default
 * and do not report a miss, while Index() reports one as -1. The order in All() defines the
 * indexes, so reordering it changes what a stored index means.
 */
#pragma once

#include "core/Text.h"

#include <algorithm>
#include <array>
#include <string>

// The choices that an environment records for the build tools.

namespace VORN::Build {

/// A choice that files name by a text id, as {"id": "upload"}. `Kind` lists its members in All() and has a Default().
template <class Kind>
struct IdValue {
    /// The member of that id in any case, else the default.
    static Kind FromText(std::string_view text) {
        const auto all = Kind::All();
        // Returns the listed member, so its own spelling wins: for CompressionType the text
        // "lz4hc" gives the id "LZ4HC". Unknown or empty text gives the default.
        const auto found = std::ranges::find_if(all, [&](const Kind& kind) { return EqualsIgnoreCase(kind.ID, text); });
        return found != all.end() ? *found : Kind::Default();
    }

    /// The member at that place in All(), else the default.
    static Kind FromIndex(int index) {
        const auto all = Kind::All();
        // The range test comes before the cast, so a negative index cannot turn into a huge one.
        // AndroidMinificationType has three members: 2 gives "gradle", while 3 and -1 both give
        // "none".
        return index >= 0 && index < std::ssize(all) ? all[static_cast<size_t>(index)] : Kind::Default();
    }

    /// -1 when this is not a member.
    int Index() const {
        const auto all = Kind::All();
        // Compares ids exactly, unlike FromText. An id that differs only in case is therefore not
        // found.
        const auto found = std::ranges::find(all, ID, &IdValue::ID);
        return found != all.end() ? static_cast<int>(found - all.begin()) : -1;
    }

    std::string ToString() const { return ID; }
    bool operator==(const IdValue&) const = default;

    // Can hold text that is not in All(), since nothing checks it on assignment.
    std::string ID;
};

struct AndroidSigning : IdValue<AndroidSigning> {
    // The outer braces initialize the derived struct and the inner ones its IdValue base.
    static AndroidSigning Development() { return {{"development"}}; }
    static AndroidSigning Upload() { return {{"upload"}}; }
    static AndroidSigning Default() { return Development(); }
    static auto All() { return std::array{Development(), Upload()}; }
};

struct AndroidMinificationType : IdValue<AndroidMinificationType> {
    static AndroidMinificationType None() { return {{"none"}}; }
    static AndroidMinificationType ProGuard() { return {{"proguard"}}; }
    static AndroidMinificationType Gradle() { return {{"gradle"}}; }
    static AndroidMinificationType Default() { return None(); }
    static auto All() { return std::array{None(), ProGuard(), Gradle()}; }
};

struct CompressionType : IdValue<CompressionType> {
    // Serves both as a listed member, at index 0, and as the fallback of the lookups.
    static CompressionType Default() { return {{"Default"}}; }
    static CompressionType LZ4() { return {{"LZ4"}}; }
    static CompressionType LZ4HC() { return {{"LZ4HC"}}; }
    static auto All() { return std::array{Default(), LZ4(), LZ4HC()}; }
};

struct ScriptingImplementationType : IdValue<ScriptingImplementationType> {
    static ScriptingImplementationType JustInTime() { return {{"jit"}}; }
    static ScriptingImplementationType AheadOfTime() { return {{"aot"}}; }
    static ScriptingImplementationType WindowsRuntime() { return {{"winrt"}}; }
    // The fallback is the second member, so an unknown id gives index 1 and not 0.
    static ScriptingImplementationType Default() { return AheadOfTime(); }
    static auto All() { return std::array{JustInTime(), AheadOfTime(), WindowsRuntime()}; }
};

enum class iOSArchitectureEnum { None, ARM64, Universal };

// Has no list of members and no lookup by id, unlike the types above. Equality compares all five
// strings, so two signings with the same id can still differ.
struct IOSSigning {
    static constexpr const char* AppleAccountVORN = "VORN";
    static constexpr const char* AppleAccountVORN2 = "VORN2";
    static constexpr const char* TeamIdVORN = "VORNTEAM01";
    static constexpr const char* TeamIdVORN2 = "VORNTEAM02";
    static constexpr const char* InvalidSigningID = "_INVALID_";

    static IOSSigning EnterpriseSigning() {
        // The values follow the order of the fields: id, profile, team, account, export method.
        // Reordering the fields would silently mix them up, as all are strings.
        return {"enterprise", "enterprise", TeamIdVORN2, AppleAccountVORN2, "enterprise"};
    }
    static IOSSigning AdHocSigning() { return {"adhoc", "adhoc", TeamIdVORN, AppleAccountVORN, "ad-hoc"}; }
    static IOSSigning StoreSigning() { return {"store", "store", TeamIdVORN, AppleAccountVORN, "app-store"}; }

    std::string ToString() const { return Id; }
    bool operator==(const IOSSigning&) const = default;

    std::string Id;
    std::string Profile;
    std::string TeamId;
    std::string Account;
    std::string ExportMethod;
};

} // namespace VORN::Build
