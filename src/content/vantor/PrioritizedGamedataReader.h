#pragma once

#include "content/vantor/GamedataIdentifier.h"
#include "content/vantor/GamedataObjectIdentifier.h"
#include "content/vantor/IGamedataReader.h"

namespace VORN::Vantor {

/// Asks several readers in order, and fails as the last one does.
class PrioritizedGamedataReader final : public IGamedataReader {
public:
    explicit PrioritizedGamedataReader(std::vector<Shared<IGamedataReader>> readers) : _readers(std::move(readers)) {}

    Task<std::string> ReadManifest(GamedataIdentifier identifier, CancellationToken ct) override;
    Task<std::string> ReadObject(GamedataObjectIdentifier identifier, CancellationToken ct) override;

private:
    std::vector<Shared<IGamedataReader>> _readers;
};

} // namespace VORN::Vantor
