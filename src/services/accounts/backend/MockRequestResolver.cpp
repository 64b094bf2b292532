/*
 * Resolves requests from a map of factories instead of the network. Key reduces a method and
 * address to the map's key, Get exposes the factory found there, and Resolve waits, checks the
 * record type and fills the caller's record. A missing factory or one of another type ends in an
 * empty record with status 404.
 */
#include "services/accounts/backend/MockRequestResolver.h"

#include "core/Text.h"
#include "foundation/settings/Settings.h"
#include "records/economy/RewardItemData.h"
#include "records/menus/Mail.h"
#include "services/accounts/backend/MockBackendParts.h"

namespace VORN::Tarnox {

using namespace MockBackendParts;

MockRequestResolver::MockRequestResolver(std::string id, Log logger, Shared<Platform::HttpClient> httpClient)
    : RequestResolver(std::move(logger), std::move(httpClient)), _id(std::move(id)) {}

std::pair<Platform::HttpMethod, std::string> MockRequestResolver::Key(Platform::HttpMethod method,
                                                                      std::string_view url) {
    std::string_view name = PathOf(url);
    if (const size_t slash = name.rfind('/'); slash != std::string_view::npos)
        name.remove_prefix(slash + 1);
    // Cuts at the first dot, so "claim.v2.json" becomes "claim"; a path that ends in a slash gives
    // an empty name.
    return {method, std::string(name.substr(0, name.find('.')))};
}

const MockRequestResolver::Factory* MockRequestResolver::Get(Platform::HttpMethod method, std::string_view url) const {
    const auto found = _resolvers.find(Key(method, url));
    return found == _resolvers.end() ? nullptr : &found->second.Make;
}

Task<> MockRequestResolver::Resolve(std::string url, Platform::HttpMethod method, std::optional<std::string>, bool,
                                    Shared<ResponseRecord> record) {
    co_await Wait(SettingsOf(_id));
    const auto found = _resolvers.find(Key(method, url));
    // The type has to match before Replace, since the factory's pointer carries no type of its
    // own.
    if (found != _resolvers.end() && found->second.RecordType == &record->RecordType()) {
        record->Replace(found->second.Make());
        co_return;
    }
    if (found != _resolvers.end())
        _logger.ErrorFormat("The mock of {0} makes a {1} for {2}, not the {3} asked for", _id,
                            found->second.RecordType->Name, url, record->RecordType().Name);
    record->Reset();
    record->Transport().StatusCode = InternalHttpStatusCode::NOT_FOUND;
}

} // namespace VORN::Tarnox
