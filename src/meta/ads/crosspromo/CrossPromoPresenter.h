#pragma once

#include "core/Format.h"
#include "engine/scene/Component.h"
#include "foundation/logging/Log.h"
#include "meta/ads/crosspromo/CrossPromoData.h"
#include "meta/ads/crosspromo/Impression.h"
#include "meta/ads/crosspromo/RenderNotFoundException.h"
#include "meta/ads/crosspromo/RewardsReceiver.h"
#include "meta/ads/crosspromo/StringReceiver.h"
#include "meta/ads/crosspromo/XPRendererBase.h"
#include "meta/ads/crosspromo/XpRenderer.h"

#include <stdexcept>
#include <string>
#include <typeinfo>

namespace VORN::CrossPromo {

class CrossPromoManager;
class CrossPromoPresenter;

/// Shows one promotion with the renderer of its kind among its descendants, reports the showing to the manager and
/// opens the promotion's link on the action. Scene component; main thread only.
class CrossPromoPresenter final : public Component {
public:
    Event<bool> OnXPromoLoaded; ///< Content ready; whether it can play.
    Event<bool> OnXPromoPlaying;
    Event<> OnXPromoClosed;
    Event<std::string> OnRendererError;
    Event<> OnReachedPlayEnd;

    /// Throws `RenderNotFoundException` without a renderer for `T`. `manager` may be null.
    template <class T>
    void Present(Log logger, Shared<Data::RendererData<T>> rendererData, CrossPromoData xpData,
                 CrossPromoManager* manager) {
        Begin(std::move(logger), std::move(xpData), manager);
        XpRenderer<T>& renderer = FindRenderer<T>(rendererData.get());
        Attach(renderer);
        InitAdditionalLayers();
        renderer.Initialize(std::move(rendererData));
    }

    bool IsCurrentRenderPlaying() const { return _currentXpRenderer && _currentXpRenderer->IsPlaying(); }
    void TryPlayRenderer();
    void TryPauseRenderer();
    void MuteRenderer(bool muted);

    /// Opens the link with this showing in it, over http or https only.
    void OnActionButtonClicked();
    /// Built once for each `Present`.
    const std::string& GetImpressionDeepLinkUrl();
    const Impression& CurrentImpression() const { return _currentImpression; }

private:
    VORN_REFLECTED;

    /// The first renderer for `T` on this object or under it, inactive ones included.
    template <class T>
    XpRenderer<T>& FindRenderer(const Data::RendererData<T>* rendererData) {
        const Ref<XpRenderer<T>> renderer = GetComponentInChildren<XpRenderer<T>>(true);
        if (!renderer)
            throw RenderNotFoundException(
                Format("Could not find a renderer for this data type: {0}",
                       DataTypeName(rendererData ? typeid(*rendererData) : typeid(Data::RendererData<T>))));
        return *renderer;
    }
    /// The class's own name, without its namespaces.
    static std::string DataTypeName(const std::type_info& type);

    void OnDisable() override;
    void InitAdditionalLayers();
    void Begin(Log logger, CrossPromoData xpData, CrossPromoManager* manager);
    void Attach(XPRendererBase& renderer);
    void Detach();
    void CurrentRendererLoaded();
    void CurrentRendererPlaying(bool isPlaying);
    void CurrentRendererError(const std::string& error);
    void CurrentRendererFinishedPlay() { OnReachedPlayEnd.Raise(); }

    Ref<StringReceiver> _titleTextLayer;
    Ref<StringReceiver> _descriptionTextLayer;
    Ref<StringReceiver> _actionButtonTextLayer;
    Ref<RewardsReceiver> _rewardsLayer;
    Ref<StringReceiver> _errorLayer;

    Log _logger;
    Ref<XPRendererBase> _currentXpRenderer;
    CrossPromoData _currentPopupData;
    bool _hasData = false;
    CrossPromoManager* _manager = nullptr;
    Impression _currentImpression;
    std::string _currentImpressionDeepLinkUrl;
};

} // namespace VORN::CrossPromo
