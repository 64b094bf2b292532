#pragma once

#include "core/Ref.h"
#include "core/Task.h"
#include "foundation/logging/Log.h"
#include "foundation/singletons/Singleton.h"
#include "meta/ads/crosspromo/AnalyticsLayer.h"
#include "meta/ads/crosspromo/CrossPromoData.h"
#include "meta/ads/crosspromo/Impression.h"

#include <functional>
#include <memory>
#include <string>

namespace VORN::Network {
class IHttpRequester;
}

namespace VORN::CrossPromo {

/// The hub of promotions: tells the view-attribution address of each impression, relays the presenter's news to its
/// host, builds the outgoing link that carries an impression and spots incoming links that carry one. Made on first
/// use and never destroyed. Main thread only.
class CrossPromoManager final : public Trackable, public Singletons::Singleton<CrossPromoManager> {
public:
    // The host's callbacks; an unset one is skipped.
    std::function<void(const Impression&)> OnXPImpression; ///< The content of a showing has loaded.
    std::function<void(const Impression&)> OnXPClick;      ///< The player followed the promotion.
    std::function<void(const Impression&)> OnXPComplete;   ///< The game was opened by another game's promotion.
    std::function<void()> OnXPromoOpen;                    ///< Before each OnXPImpression.
    std::function<void()> OnXPromoClosed;
    std::function<void(bool)> OnXPromoPlaying; ///< The video's play state.
    bool IsXPromoVisible = false;              ///< The host's to keep; a close clears it.

    /// Once, at start-up: checks the launch link, then every link that opens the running game.
    void Init(Log logger, std::shared_ptr<Network::IHttpRequester> requester);
    void CheckDeepLinkUrl(const std::string& deepLinkUrl);

    /// The presenter's reports.
    void OnCrossPromoImpression(const Impression& impression, std::string attributionURL);
    void OnCrossPromoClick(const Impression& impression);
    void OnCrossPromoClosed();
    void OnXPRendererPlaying(bool isPlaying);

    /// `deepLinkUrl` with the showing in its "_p" parameter.
    std::string EmbedImpressionInUrl(std::string_view deepLinkUrl, const Impression* impression) const;

    /// Null before `Init`.
    const std::shared_ptr<Network::IHttpRequester>& Requester() const { return _httpRequester; }

    /// The attribution request, sent and not awaited; its answer is ignored and a failure only logged.
    Task<> PostViewAttribution(std::string url);

private:
    void Initialize() override {}

    Log _logger;
    AnalyticsLayer _analytics;
    std::shared_ptr<Network::IHttpRequester> _httpRequester;
    bool _watchingLinks = false;
};

} // namespace VORN::CrossPromo
