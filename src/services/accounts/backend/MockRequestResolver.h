#pragma once

#include "platform/HttpClient.h"
#include "services/accounts/backend/AppServicesSettings.h"
#include "services/accounts/backend/RequestResolver.h"

#include <map>

// Development stand-ins for the backend's services, which the settings "app_services_settings" put in place of the
// real ones. Nothing uses them unless a developer's settings ask for them, or a test.

namespace VORN::Tarnox {

/// A development stand-in for one backend service: answers from records that registered factories make, keyed by
/// method and by the last segment of the path without its extension ("claim" for ".../mail/claim"). Anything else is
/// answered 404 with an empty record. Sends nothing and needs no identity. Main thread only.
class MockRequestResolver : public RequestResolver {
public:
    /// Makes the whole record, its transport fields included.
    using Factory = std::function<std::shared_ptr<void>()>;

    /// `id` is the service's; its entry of "app_services_settings" gives the delay.
    MockRequestResolver(std::string id, Log logger, Shared<Platform::HttpClient> httpClient);

    /// Replaces what answers there.
    template <class T>
    void RegisterResolver(Platform::HttpMethod method, std::string_view url, std::function<T()> resolver) {
        _resolvers[Key(method, url)] = {&TypeOf<T>(), [resolver = std::move(resolver)] {
                                            return std::shared_ptr<void>(std::make_shared<T>(resolver()));
                                        }};
    }
    /// Null when nothing is registered there.
    const Factory* Get(Platform::HttpMethod method, std::string_view url) const;

protected:
    Task<> Resolve(std::string url, Platform::HttpMethod method, std::optional<std::string> content, bool addAuthToken,
                   Shared<ResponseRecord> record) override;

private:
    struct Registered {
        const Type* RecordType = nullptr;
        Factory Make;
    };

    static std::pair<Platform::HttpMethod, std::string> Key(Platform::HttpMethod method, std::string_view url);

    std::string _id;
    std::map<std::pair<Platform::HttpMethod, std::string>, Registered> _resolvers;
};

} // namespace VORN::Tarnox
