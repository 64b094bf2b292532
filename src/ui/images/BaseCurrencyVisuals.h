#pragma once

#include "core/Event.h"
#include "engine/scene/Object.h"
#include "ui/images/BaseCurrencyPackVisuals.h"

namespace VORN {
class Sprite;
} // namespace VORN

namespace VORN::Tarnox {

enum class CurrencyType;

/// The look of one currency and of its packs, in the data or loaded by address.
class BaseCurrencyVisuals : public DataAsset {
public:
    /// Null while it is loading.
    virtual Shared<Sprite> Icon() const = 0;
    virtual int PackCount() const = 0;
    /// Loads what the visuals load and reports the currency when all of it is there; the fixed ones load nothing and
    /// never report.
    virtual void PreloadAssets(Delegate<Tarnox::CurrencyType> onDone) {}
    virtual void CleanupAssets() {}
    /// `index` is below `PackCount()`.
    virtual const BaseCurrencyPackVisuals& GetPack(int index) const = 0;

    /// The first pack whose range holds the amount; the last also stands for all above it. Null when none fits.
    const BaseCurrencyPackVisuals* GetPackVisuals(int amount) const;

    Tarnox::CurrencyType CurrencyType{};
    std::string CustomFormat; ///< Replaces the screens' format of an amount ({0}), unless empty.
    bool ShowIconWithAmount = false;
};

} // namespace VORN::Tarnox
