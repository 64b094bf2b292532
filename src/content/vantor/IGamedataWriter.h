/*
 * Lets manifests and objects be stored as raw bytes, under the same identifiers by which
 * `IGamedataReader` reads them, so that one class can implement both.
 */
#pragma once

#include "content/vantor/GamedataIdentifier.h"
#include "content/vantor/GamedataObjectIdentifier.h"
#include "core/Cancellation.h"
#include "core/Task.h"

namespace VORN::Vantor {

class IGamedataWriter {
public:
    virtual ~IGamedataWriter() = default;

    virtual Task<> WriteManifest(GamedataIdentifier identifier, std::string data, CancellationToken ct) = 0;
    virtual Task<> WriteObject(GamedataObjectIdentifier identifier, std::string data, CancellationToken ct) = 0;
};

} // namespace VORN::Vantor
