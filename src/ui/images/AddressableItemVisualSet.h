#pragma once

#include "core/Event.h"
#include "ui/images/ItemVisualSet.h"

namespace VORN::Tarnox {

class AbstractAssetLoaderGroup;

/// Visuals that are loaded by id. The ids come from formats, whose {0} a derived set may fill by the season.
class AddressableItemVisualSet : public ItemVisualSet, public Trackable {
public:
    /// The icon stays until the load has ended; after a failure there is neither icon nor model.
    void ReloadAssets(Delegate<bool> onDoneLoading);
    void CleanupAssets();
    bool IsComplete() const;

    std::string GetCurrentIconAddress() const;
    /// Empty for a set without a model.
    std::string GetCurrentMenuAddress() const;

protected:
    virtual std::string GetVisualsId() const { return {}; }

private:
    VORN_REFLECTED;

    void Finish(bool success);

    std::string _iconAddressFormat;
    std::string _menuModelAddressFormat;

    Shared<AbstractAssetLoaderGroup> _assetLoader;
    Delegate<bool> _onDoneLoading;
    std::string _currentIconAddress;
    std::string _currentMenuModelAddress;
};

} // namespace VORN::Tarnox
