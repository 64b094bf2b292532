/*
 * Joins reading and writing of client manifests in one interface, adding no members.
 */
#pragma once

#include "content/vantor/IClientManifestReader.h"
#include "content/vantor/IClientManifestWriter.h"

namespace VORN::Vantor {

class IClientManifestReadWriter : public IClientManifestReader, public IClientManifestWriter {};

} // namespace VORN::Vantor
