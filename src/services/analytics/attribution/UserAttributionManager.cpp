/*
 * Holds the one manager and links the platform's deep links, its ad impressions and the provider's
 * conversion values to the provider. Initialize has to succeed first: it sets _provider, which the
 * tracking methods test, and only then subscribes to those sources. ResolveAttributionData splits
 * a link into keys, which go to the game by event and to the service as a report. The link that
 * started the game is stored in ApplicationLaunchAttributionData for the caller to fetch.
 */
#include "services/analytics/attribution/UserAttributionManager.h"

#include "core/Reflect.h"
#include "core/Text.h"
#include "engine/assets/Assets.h"
#include "engine/scene/FrameLoop.h"
#include "platform/Application.h"
#include "platform/AttributionSdk.h"
#include "platform/MediationSdk.h"
#include "services/analytics/attribution/SingularSDKProvider.h"
#include "services/analytics/attribution/UserAttributionInitException.h"

namespace VORN::UserAttribution {
namespace {

bool BeginsWithScheme(std::string_view url) {
    const std::string_view scheme = url.substr(0, url.find(':'));
    // The character functions are undefined for negative values, which a plain char outside ASCII
    // may have; hence unsigned char here and the cast below.
    const auto allowed = [](unsigned char c) { return std::isalnum(c) || c == '+' || c == '-' || c == '.'; };
    return !scheme.empty() && std::isalpha(static_cast<unsigned char>(scheme[0])) &&
           std::ranges::all_of(scheme, allowed);
}

} // namespace

Ref<ProviderConfiguration> ProviderConfiguration::ActiveConfiguration() {
    return Assets::TryLoad<ProviderConfiguration>("UserAttributionConfiguration");
}

namespace {

UserAttributionManager* instance = nullptr; // Not destroyed at exit: the attribution library may still call back then.

} // namespace

// Made on first use and without a lock. Do not keep the reference past the end of the game, since
// the object is deleted then.
UserAttributionManager& UserAttributionManager::Instance() {
    if (!instance) {
        instance = new UserAttributionManager;
        // A game that ends takes it along, so that the next one in this process starts from a new one.
        FrameLoop::DestroyAtShutdown([] { delete std::exchange(instance, nullptr); });
    }
    return *instance;
}

// The keys must be spelled as in the provider's ConsumeTrackingData, which leaves out those it
// does not know. An impression without a revenue is reported as 0.
static AdRevenueData RevenueOf(const Platform::MediationImpression& impression) {
    return {.MediationName = "IronSource",
            .CurrencyCode = "USD",
            .Revenue = static_cast<float>(impression.Revenue.value_or(0)),
            .ImpressionData = {{"ad_unit_id", impression.InstanceId},
                               {"ad_unit_name", impression.InstanceName},
                               {"impression_id", impression.AuctionId},
                               {"network_name", impression.AdNetwork},
                               {"ad_placement_name", impression.Placement},
                               {"ad_type", impression.AdUnit},
                               {"precision", impression.Precision}}};
}

void UserAttributionManager::Initialize(Log logger, const UserData& user) {
    // Taken over before any check, so that a refused call can log too.
    _logger = std::move(logger);
    if (IsInitialized()) {
        constexpr const char* message = "The UserAttributionManager is already initialized.";
        _logger.Warning(message);
        throw UserAttributionInitException(message);
    }
    try {
        const Ref<ProviderConfiguration> configuration = ProviderConfiguration::ActiveConfiguration();
        if (!configuration)
            throw UserAttributionInitException("Could not find active configuration. Abort!");
        if (!user.Validate())
            throw UserAttributionInitException("User Id passed is empty. Abort!");
        const Shared<BaseProvider> provider = New<SingularSDKProvider>(_logger);
        provider->Initialize(*configuration, user);
        // Set last, because IsInitialized tests this pointer: a start that throws leaves it null,
        // and Initialize can be tried again.
        _provider = provider;
    } catch (const UserAttributionInitException& error) {
        _logger.Error(error.what());
        throw;
    }

    // Subscribed only after success, so failed attempts leave no listeners behind to fire twice
    // later.
    _provider->OnConversionData.Add(this, &UserAttributionManager::OnConversionData);
    Platform::MediationSdk::Current().OnImpressionData.Add(
        this, [this](const Platform::MediationImpression& impression) { TrackAdRevenue(RevenueOf(impression)); });
    Application::DeepLinkActivated.Add(this, &UserAttributionManager::OnDeepLinkActivated);
    if (!Application::LaunchUrl.empty()) {
        // Comes after _provider is set, or TrackEvent would drop the report.
        ApplicationLaunchAttributionData = ResolveAttributionData(Application::LaunchUrl);
        TrackEvent("user_launch_attribution", *ApplicationLaunchAttributionData);
    }
}

void UserAttributionManager::OnDeepLinkActivated(const std::string& url) {
    if (url.empty())
        return _logger.Error("Received a deep link event with no data. Ignoring.");
    const AttributionData data = ResolveAttributionData(url);
    // The game gets the data whether or not the provider may report it; consent concerns only the
    // event that follows.
    OnReceivedAttributionData.Raise(data);
    TrackEvent("user_attribution", data);
}

void UserAttributionManager::OnConversionData(const AttributionData& data) {
    OnReceivedConversionData.Raise(data);
    TrackEvent("user_conversion", data);
}

AttributionData UserAttributionManager::ResolveAttributionData(const std::string& url) const {
    AttributionData data;
    for (size_t start = url.find('?') != url.npos ? url.find_first_of("?&") : url.npos; start != url.npos;) {
        const size_t end = url.find_first_of("?&", ++start);
        // For the last piece end is npos; the length is then huge, and substr cuts it at the end
        // of the link.
        const std::string piece = url.substr(start, end - start);
        start = end;
        // A value that itself contains an equals sign has to arrive percent-encoded, or its piece
        // is passed over.
        if (std::ranges::count(piece, '=') != 1)
            continue;
        const std::string key = piece.substr(0, piece.find('='));
        const std::string value = piece.substr(key.size() + 1);
        if (data.contains(key)) {
            _logger.Error("Duplicate key " + key + " with value: " + value +
                          " found in attribution data. This is not supported. Ignoring.");
            continue;
        }
        data[key] = value;
    }
    if (data.empty()) {
        _logger.Warning(
            "Could not resolve attribution data received. Adding it to dictionary under the key *attribution*");
        // Keeps a link without usable pairs available to the game, so the result is never empty.
        data["attribution"] = url;
    }
    return data;
}

// Unlike the tracking methods, which drop a call silently before the start, this one logs an
// error.
void UserAttributionManager::SetGDPRConsent(bool consent) {
    if (!_provider)
        return _logger.Error("No provider found. Can't set user's GDPR choice.");
    _provider->SetGDPRConsent(consent);
}

void UserAttributionManager::SetUninstallToken(const std::string& token) {
    if (_provider)
        _provider->SetServerUninstallToken(token);
}

void UserAttributionManager::TrackEvent(const std::string& eventName, const AttributionData& eventData) {
    if (_provider)
        _provider->TrackEvent(eventName, eventData);
}

void UserAttributionManager::TrackAdRevenue(const AdRevenueData& revenue) {
    if (_provider)
        _provider->TrackAdRevenue(revenue);
}

bool Utils::ApplicationCanOpenUrl(const std::string& url) {
    // The scheme is tested first, so other text does not reach the platform.
    return BeginsWithScheme(url) && Platform::AttributionSdk::Current().HasAppToHandleScheme(url);
}

bool Utils::ApplicationOpenUrl(const std::string& url) {
    return BeginsWithScheme(url) && Platform::AttributionSdk::Current().OpenApp(url);
}

VORN_REFLECT(ProviderConfiguration, DataAsset) {
    FIELD(Debug);
}

} // namespace VORN::UserAttribution
