/*
 * Points the file-based mock client at the built-in folder; lookup and answers come from the base
 * class.
 */
#include "services/accounts/backend/MockHttpClientStreamingAssets.h"

#include "platform/Folders.h"

namespace VORN::Tarnox {

MockHttpClientStreamingAssets::MockHttpClientStreamingAssets(std::string serviceName)
    : MockHttpClientBase(std::move(serviceName), Platform::Folders::BuiltIn()) {}

} // namespace VORN::Tarnox
