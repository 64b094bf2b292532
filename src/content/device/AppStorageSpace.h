#pragma once

#include "core/Culture.h"

#include <cstdint>

namespace VORN::Tarnox {

/// The room left on the device, and the texts of the alert for when it runs out. Every query asks the device anew.
class AppStorageSpace {
public:
    static constexpr int64_t MinimumStorageSpaceInBytes = 100'000'000;
    static constexpr int64_t MbInBytes = 1 << 20;

    bool HasMinimumSpace() const { return CanWrite(0); }
    /// Whether the minimum is still free after `bytes` more.
    bool CanWrite(int64_t bytes) const { return GetAvailableSpaceInBytes() - bytes > MinimumStorageSpaceInBytes; }
    int64_t GetAvailableSpaceInBytes() const;
    std::string GetFormattedAvailableSpace() const { return GetFormattedBytes(GetAvailableSpaceInBytes()); }
    /// "4.77 MB".
    static std::string GetFormattedBytes(int64_t bytes);

    /// The texts "ui.lowStorage.header", "body" and "confirm" of the culture's text table, read from the packed
    /// data; English unless the culture has a table under its exact name.
    std::string GetWarningHeader(const Culture& culture) const;
    std::string GetWarningBody(const Culture& culture) const;
    std::string GetConfirmLabel(const Culture& culture) const;
};

} // namespace VORN::Tarnox
