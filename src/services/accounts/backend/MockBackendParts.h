#pragma once

#include "core/Task.h"

#include <string_view>

namespace VORN::Tarnox {

/// What the mock backends, of the services and of the editor's files, share: the settings of a service, the wait
/// before an answer and the path of an address.
struct AppServiceSettings;

namespace MockBackendParts {

const AppServiceSettings& SettingsOf(std::string_view id);

/// Every mock answers on a later frame, as a real request would.
Task<> Wait(const AppServiceSettings& settings);

/// The path of an address, without its query: "/v1.0/mail" of "https://host/v1.0/mail?x=1".
std::string_view PathOf(std::string_view url);

} // namespace MockBackendParts
} // namespace VORN::Tarnox
