/*
 * Joins reading sets with knowing the key of the shipped one.
 */
#pragma once

#include "content/vantor/IGamedataReader.h"
#include "content/vantor/IGamedataStatic.h"

namespace VORN::Vantor {

class IGamedataReaderStatic : public IGamedataReader, public IGamedataStatic {};

} // namespace VORN::Vantor
