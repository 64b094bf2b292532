#pragma once

#include "content/assets/AbstractAssetLoaderBehavior.h"
#include "core/Event.h"

namespace VORN::Tarnox {

/// Shows the running season's token as a model, "hunt_token_<id>" (else "hunt_token_default"), made under this object.
/// Each `LoadToken` drops the model made last and its request, and makes the model again once it has loaded.
class SeasonHuntTokenLoader final : public AbstractAssetLoaderBehavior<SceneObject> {
public:
    /// Nothing without a season. On enabling too, unless told otherwise.
    void LoadToken();
    Ref<SceneObject> Token() const { return _token; }

    Delegate<> OnTokenLoaded; ///< After each model is made; may be unset.

private:
    VORN_REFLECTED;

    void OnRequestSuccess(Ref<SceneObject> token) override;
    void OnInnerEnabled() override;

    bool _loadWhenEnabled = true;
    bool _setLayer = false; ///< Puts the model and all below it on this object's layer.
    Ref<SceneObject> _token;
    Ref<SceneObject> _tokenTemplate; ///< What `_token` was made from.
};

} // namespace VORN::Tarnox
