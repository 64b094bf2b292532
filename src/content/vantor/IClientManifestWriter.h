/*
 * Declares the storing side of client manifests: JSON text goes in under an identifier, and the
 * task reports completion without a value.
 */
#pragma once

#include "content/vantor/ClientIdentifier.h"
#include "core/Cancellation.h"
#include "core/Task.h"

namespace VORN::Vantor {

class IClientManifestWriter {
public:
    virtual ~IClientManifestWriter() = default;

    virtual Task<> WriteClientManifest(ClientIdentifier identifier, std::string json, CancellationToken ct) = 0;
};

} // namespace VORN::Vantor
