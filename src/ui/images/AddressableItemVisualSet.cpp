/*
 * Turns a set's visuals id into an icon address and a model address, loads both as one group and
 * publishes the result. ReloadAssets creates the group, and the group's success or error ends in
 * Finish, which sets or clears Icon and MenuModel and then passes the outcome to the stored
 * delegate. The addresses are kept in members, so Finish asks for what was registered even if the
 * id has changed since.
 */
#include "ui/images/AddressableItemVisualSet.h"

#include "content/assets/AssetLoaderGroup.h"
#include "core/EngineLog.h"
#include "core/Format.h"
#include "core/Reflect.h"
#include "engine/render/Sprite.h"
#include "engine/scene/SceneObject.h"

namespace VORN::Tarnox {

void AddressableItemVisualSet::ReloadAssets(Delegate<bool> onDoneLoading) {
    _onDoneLoading = std::move(onDoneLoading);
    // The group is made once and reused; adding the handlers on each reload would run Finish
    // several times per load.
    if (!_assetLoader) {
        _assetLoader = New<AbstractAssetLoaderGroup>(this);
        _assetLoader->OnRequestsSuccess.Add(this, [this] { Finish(true); });
        _assetLoader->OnRequestsError.Add(this, [this] { Finish(false); });
    }
    _assetLoader->ReleaseAll();
    _currentIconAddress = GetCurrentIconAddress();
    _currentMenuModelAddress = GetCurrentMenuAddress();
    _assetLoader->Register<Sprite>(_currentIconAddress);
    // Only the model is optional: the icon is registered whatever its address.
    if (!_currentMenuModelAddress.empty())
        _assetLoader->Register<SceneObject>(_currentMenuModelAddress);
    _assetLoader->Load();
}

void AddressableItemVisualSet::Finish(bool success) {
    Icon = nullptr;
    MenuModel = nullptr;
    if (success) {
        Icon =
            std::static_pointer_cast<Sprite>(_assetLoader->GetAsset<Sprite>(_currentIconAddress)->shared_from_this());
        if (!_currentMenuModelAddress.empty())
            MenuModel = _assetLoader->GetAsset<SceneObject>(_currentMenuModelAddress);
    } else {
        const auto named = [](const std::string& address) { return address.empty() ? "null" : address; };
        EngineLog::Error(Format("Failed to load visuals with ids: {0} (Icon) and / or {1} (Model) ",
                                named(_currentIconAddress), named(_currentMenuModelAddress)));
    }
    _onDoneLoading(success);
}

void AddressableItemVisualSet::CleanupAssets() {
    if (_assetLoader)
        _assetLoader->ReleaseAll();
}

bool AddressableItemVisualSet::IsComplete() const {
    return _assetLoader && _assetLoader->IsFullyLoaded();
}

// A format "icon_{0}" with the id "default" gives "icon_default".
std::string AddressableItemVisualSet::GetCurrentIconAddress() const {
    return Format(_iconAddressFormat, GetVisualsId());
}

std::string AddressableItemVisualSet::GetCurrentMenuAddress() const {
    return Format(_menuModelAddressFormat, GetVisualsId());
}

VORN_REFLECT(AddressableItemVisualSet, ItemVisualSet) {
    FIELDS(_iconAddressFormat, _menuModelAddressFormat);
}

} // namespace VORN::Tarnox
