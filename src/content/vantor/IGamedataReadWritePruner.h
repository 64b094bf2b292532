#pragma once

#include "content/vantor/IGamedataPruner.h"
#include "content/vantor/IGamedataReader.h"
#include "content/vantor/IGamedataWriter.h"

namespace VORN::Vantor {

class IGamedataReadWritePruner : public IGamedataReader, public IGamedataWriter, public IGamedataPruner {};

} // namespace VORN::Vantor
