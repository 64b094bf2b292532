#pragma once

#include "content/network/IHttpRequester.h"
#include "content/vantor/VantorService.h"
#include "foundation/settings/ISettingsMergable.h"

namespace VORN::Vantor {
struct DefaultVantorSettings;

/// Wires a service together; each call makes an independent one.
namespace DefaultVantorBuilder {

Shared<DefaultVantorService> FromLoadSettings(const Log& logger, Shared<Network::IHttpRequester> requester);
Shared<DefaultVantorService> FromSettings(const DefaultVantorSettings& settings, const Log& logger,
                                          Shared<Network::IHttpRequester> requester);

} // namespace DefaultVantorBuilder

} // namespace VORN::Vantor
