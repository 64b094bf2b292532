/*
 * Relays promotion events from the presenter to the host and carries impressions through links. An
 * outgoing showing gets a fresh id, which is embedded in the store link with its campaign and
 * source game; an incoming link is parsed back into an impression and handed to OnXPComplete. Host
 * callbacks run synchronously, and one that is unset when its event comes misses it.
 */
#include "meta/ads/crosspromo/CrossPromoManager.h"

#include "content/network/HttpRequester.h"
#include "content/network/IHttpRequester.h"
#include "core/Guid.h"
#include "meta/ads/crosspromo/Utils.h"
#include "platform/Application.h"

namespace VORN::CrossPromo {

Impression::Impression(const ImpressionData* data) : Id(Guid::NewGuid().ToString()) {
    // Only the base part is assigned, so the fresh Id stays; null data leaves nothing but that Id.
    if (data)
        static_cast<ImpressionData&>(*this) = *data;
}

Impression::Impression(const DeepLinkData& data) : Id(data.ImpressionId) {
    CampaignId = data.CampaignId;
    SourceAppId = data.SourceAppId;
}

DeepLinkData::DeepLinkData(const Impression* impression) {
    if (!impression)
        return;
    ImpressionId = impression->Id;
    SourceAppId = impression->SourceAppId;
    CampaignId = impression->CampaignId;
}

void CrossPromoManager::Init(Log logger, std::shared_ptr<Network::IHttpRequester> requester) {
    _logger = std::move(logger);
    _httpRequester = std::move(requester);
    // The launch link is reported during this call, so OnXPComplete must be set before Init.
    CheckDeepLinkUrl(Application::LaunchUrl);
    // The flag keeps a repeated Init from adding a second handler, which would report each later
    // link twice.
    if (!std::exchange(_watchingLinks, true))
        Application::DeepLinkActivated.Add(this, &CrossPromoManager::CheckDeepLinkUrl);
}

void CrossPromoManager::CheckDeepLinkUrl(const std::string& deepLinkUrl) {
    if (deepLinkUrl.empty())
        return;
    const std::optional<DeepLinkData> data = Utility::Utils::TryGetXPDataFromDeepLinkUrl(_logger, deepLinkUrl);
    if (data && OnXPComplete)
        OnXPComplete(Impression(*data));
}

void CrossPromoManager::OnCrossPromoImpression(const Impression& impression, std::string attributionURL) {
    // Not awaited, so the callbacks below do not wait for the answer.
    PostViewAttribution(std::move(attributionURL));
    if (OnXPromoOpen)
        OnXPromoOpen();
    if (OnXPImpression)
        OnXPImpression(impression);
}

void CrossPromoManager::OnCrossPromoClick(const Impression& impression) {
    if (OnXPClick)
        OnXPClick(impression);
}

void CrossPromoManager::OnCrossPromoClosed() {
    IsXPromoVisible = false;
    if (OnXPromoClosed)
        OnXPromoClosed();
}

void CrossPromoManager::OnXPRendererPlaying(bool isPlaying) {
    if (OnXPromoPlaying)
        OnXPromoPlaying(isPlaying);
}

std::string CrossPromoManager::EmbedImpressionInUrl(std::string_view deepLinkUrl, const Impression* impression) const {
    return Utility::Utils::EmbedDeeplinkData(deepLinkUrl, DeepLinkData(impression));
}

Task<> CrossPromoManager::PostViewAttribution(std::string url) {
    if (url.empty() || !_httpRequester) {
        co_await Yield();
        co_return;
    }
    try {
        // The local copy keeps the requester alive across the await even if Init replaces the
        // member meanwhile.
        const std::shared_ptr<Network::IHttpRequester> requester = _httpRequester;
        co_await requester->Request({.Method = Platform::HttpMethod::Get, .Url = std::move(url)});
    } catch (const std::exception& error) {
        _logger.Error(std::string("Exception ") + error.what() +
                      ", when posting View attribution in cross promo manager");
    }
}

} // namespace VORN::CrossPromo
