#pragma once

#include "content/vantor/IGamedataPruner.h"
#include "content/vantor/IGamedataReader.h"
#include "content/vantor/IGamedataWriter.h"

namespace VORN::Vantor {

class IGamedataReadWritePruner : public IGamedataReader, public IGamedataWriter, public IGamedataPruner {
public:
    /// Opens the stored object and reads none of it: a stored file is named by the hash of what was checked before it
    /// was written. Throws `NotfoundException` where there is none.
    virtual void OpenObject(const GamedataObjectIdentifier& identifier) const = 0;
};

} // namespace VORN::Vantor
