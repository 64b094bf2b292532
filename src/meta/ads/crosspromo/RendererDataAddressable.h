/*
 * Loads a catalog asset by id and hands it to a player. `PreparePlayer` reaches `PrepareInternal`,
 * which attaches its handlers and then makes the request. A loaded asset goes to the subclass's
 * `OnAddressablePrepared`, which must itself call `OnPlayerPrepared`; the failures handled here
 * end in `OnPrepareError`.
 */
#pragma once

#include "content/assets/AbstractAssetLoader.h"
#include "meta/ads/crosspromo/RendererData.h"

#include <optional>
#include <string>

namespace VORN::CrossPromo::Data {

/// An asset of the game's catalogs, by id; held until the source is dropped.
template <class T1, class T2>
class RendererDataAddressable : public RendererData<T1> {
public:
    explicit RendererDataAddressable(std::string assetId) : AssetId(std::move(assetId)) {}
    void Destroy() override {
        _assetHandle.reset();
        RendererData<T1>::Destroy();
    }
    std::string AssetId;

protected:
    void PrepareInternal(T1& player) override {
        // The load may outlast the player, so the handler keeps a `Ref` and tests it before use; a
        // plain reference could dangle.
        Ref<T1> target(&player);
        // `emplace` destroys the loader of an earlier call, so at most one request is held. The
        // handlers are added before `Request` so that an answer given during that call is not
        // missed.
        _assetHandle.emplace(this, true);
        _assetHandle->OnRequestSuccess.Add(this, [this, target](Ref<T2> asset) {
            if (!asset || !target)
                return this->OnPrepareError("Could not load addressable id " + AssetId);
            // Turns the reference into a share of ownership, which lets the player keep the asset
            // after the handle is reset. The asset must already be owned by a shared pointer, or
            // `shared_from_this` throws.
            OnAddressablePrepared(*target, std::static_pointer_cast<T2>(asset->shared_from_this()));
        });
        _assetHandle->OnRequestError.Add(this, [this] {
            if (const std::exception_ptr error = _assetHandle->RequestError())
                return this->OnPrepareError("Addressable load exception: " + ExceptionMessage(error) +
                                            " for asset: " + AssetId);
            this->OnPrepareError("Could not load addressable id " + AssetId);
        });
        try {
            _assetHandle->Request(AssetId);
        } catch (const std::exception& error) {
            this->OnPrepareError(std::string("Addressable exception: ") + error.what() + " for asset: " + AssetId);
        }
    }
    virtual void OnAddressablePrepared(T1& player, Shared<T2> asset) = 0;

private:
    std::optional<Tarnox::AbstractAssetLoader<T2>> _assetHandle;
};

} // namespace VORN::CrossPromo::Data
