/*
 * Runs one showing at a time from data to close. Present stores the data, finds and attaches a
 * renderer, fills the layers and starts the renderer; from then on the renderer's events drive the
 * flow, with loading and play state going first to the manager and then out through the
 * presenter's own events. The impression and its cached link belong to the latest Present and are
 * shared by the load report and the click. Disabling the component ends the showing.
 */
#include "meta/ads/crosspromo/CrossPromoPresenter.h"

#include "core/Exception.h"
#include "core/Reflect.h"
#include "core/Time.h"
#include "meta/ads/crosspromo/CrossPromoManager.h"
#include "platform/UrlOpener.h"

namespace VORN::CrossPromo {

std::string CrossPromoPresenter::DataTypeName(const std::type_info& type) {
    std::string name = Demangle(type.name());
    const size_t arguments = name.find('<');
    // The search for the last scope stops at the template arguments, so "A::B<C::D>" gives
    // "B<C::D>" and not "D>"; without "<" the whole name is searched.
    const size_t scope = name.rfind("::", arguments);
    return scope == std::string::npos ? name : name.substr(scope + 2);
}

void CrossPromoPresenter::Begin(Log logger, CrossPromoData xpData, CrossPromoManager* manager) {
    _logger = std::move(logger);
    _currentPopupData = std::move(xpData);
    _hasData = true;
    _manager = manager;
    // Built from the stored copy, as xpData has been moved from. The showing gets a new id here,
    // so the link cached for the previous one must go too.
    _currentImpression = Impression(&_currentPopupData.ImpressionData);
    _currentImpressionDeepLinkUrl.clear();
    if (_currentXpRenderer)
        _currentXpRenderer->Reset();
}

void CrossPromoPresenter::InitAdditionalLayers() {
    if (_titleTextLayer)
        _titleTextLayer->InitWith(*this, _currentPopupData.TitleText);
    if (_descriptionTextLayer)
        _descriptionTextLayer->InitWith(*this, _currentPopupData.DescriptionText);
    if (_actionButtonTextLayer)
        _actionButtonTextLayer->InitWith(*this, _currentPopupData.ActionButtonText);
    if (_rewardsLayer)
        _rewardsLayer->InitWith(*this, _currentPopupData.Rewards);
}

void CrossPromoPresenter::Attach(XPRendererBase& renderer) {
    // Dropping the old subscriptions first keeps a renderer that is presented twice in a row from
    // reporting each event twice. Present attaches before it initializes the renderer, so an event
    // raised during that start is heard.
    Detach();
    _currentXpRenderer = &renderer;
    renderer.OnLoaded.Add(this, &CrossPromoPresenter::CurrentRendererLoaded);
    renderer.OnPlaying.Add(this, &CrossPromoPresenter::CurrentRendererPlaying);
    renderer.OnError.Add(this, &CrossPromoPresenter::CurrentRendererError);
    renderer.OnReachedPlayEnd.Add(this, &CrossPromoPresenter::CurrentRendererFinishedPlay);
}

void CrossPromoPresenter::Detach() {
    if (!_currentXpRenderer)
        return;
    _currentXpRenderer->OnLoaded.RemoveAll(this);
    _currentXpRenderer->OnPlaying.RemoveAll(this);
    _currentXpRenderer->OnError.RemoveAll(this);
    _currentXpRenderer->OnReachedPlayEnd.RemoveAll(this);
    _currentXpRenderer = nullptr;
}

void CrossPromoPresenter::TryPlayRenderer() {
    if (_currentXpRenderer)
        _currentXpRenderer->Play();
}

void CrossPromoPresenter::TryPauseRenderer() {
    if (_currentXpRenderer)
        _currentXpRenderer->Pause();
}

void CrossPromoPresenter::MuteRenderer(bool muted) {
    if (_currentXpRenderer)
        _currentXpRenderer->SetRendererMuted(muted);
}

const std::string& CrossPromoPresenter::GetImpressionDeepLinkUrl() {
    if (_currentImpressionDeepLinkUrl.empty() && _hasData)
        _currentImpressionDeepLinkUrl =
            _manager ? _manager->EmbedImpressionInUrl(_currentPopupData.StoreURL, &_currentImpression)
                     : _currentPopupData.StoreURL;
    return _currentImpressionDeepLinkUrl;
}

void CrossPromoPresenter::OnActionButtonClicked() {
    if (!_hasData || _currentPopupData.StoreURL.empty())
        return;
    // A copy, since the click callback may start another Present, which clears the cached link.
    // The click is reported even if the address is then refused.
    const std::string url = GetImpressionDeepLinkUrl();
    if (_manager)
        _manager->OnCrossPromoClick(_currentImpression);
    _logger.Info("OpenURl " + url);
    // The link comes from downloaded data: only a web address is opened, never a file or another scheme.
    if (!Platform::UrlOpener::IsAllowed(url) || url.starts_with("mailto:"))
        return _logger.Warning("Refused to open a promotion's link that is not a web address");
    Platform::UrlOpener::Open(url);
}

void CrossPromoPresenter::CurrentRendererLoaded() {
    if (_manager)
        _manager->OnCrossPromoImpression(_currentImpression, _currentPopupData.ViewAttributionURL);
    // The renderer is tested again because a host callback above may have disabled this component
    // and so detached it.
    OnXPromoLoaded.Raise(_currentXpRenderer && _currentXpRenderer->SupportsPlaying());
}

void CrossPromoPresenter::CurrentRendererPlaying(bool isPlaying) {
    if (_manager)
        _manager->OnXPRendererPlaying(isPlaying);
    OnXPromoPlaying.Raise(isPlaying);
}

void CrossPromoPresenter::CurrentRendererError(const std::string& error) {
    // Errors go to the layer and the event only; the manager is not told.
    if (_errorLayer)
        _errorLayer->InitWith(*this, error);
    OnRendererError.Raise(error);
}

void CrossPromoPresenter::OnDisable() {
    // Detaching comes before the reset so that events raised by the reset are not relayed; the
    // local reference is needed because Detach clears the member.
    if (const Ref<XPRendererBase> renderer = _currentXpRenderer) {
        Detach();
        renderer->Reset();
    }
    if (_manager)
        _manager->OnCrossPromoClosed();
    OnXPromoClosed.Raise();
}
VORN_REFLECT(CrossPromoPresenter, Component) {
    FIELDS(_titleTextLayer, _descriptionTextLayer, _actionButtonTextLayer, _rewardsLayer, _errorLayer);
}

} // namespace VORN::CrossPromo
