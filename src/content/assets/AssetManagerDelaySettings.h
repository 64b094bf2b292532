#pragma once

namespace VORN::Tarnox {

/// A range of milliseconds. Part of the settings format only: no load waits.
struct AssetManagerDelaySettings {
    bool IsValid() const { return Min >= 1 && Min < Max; }
    /// From `Min` up to, but without, `Max`.
    int GetDelay() const;

    int Min = 250;
    int Max = 500;
};

} // namespace VORN::Tarnox
