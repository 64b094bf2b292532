#pragma once

#include "engine/render/import/GlbReader.h"

#include <cstddef>
#include <span>
#include <string>

namespace VORN {

/// The form in which the packer stores a model: what `ReadGlb` made of the authored file, its arrays laid out as the
/// engine keeps them, so that loading it copies them and checks its indices instead of importing it again.
std::string WriteModel(const Model& model);

/// Whether the bytes begin as a file that `WriteModel` wrote, of any version; a binary glTF file does not.
bool IsModelFile(std::span<const std::byte> file);

/// Whether the bytes begin as a file that this build's `WriteModel` writes.
bool IsCurrentModelFile(std::span<const std::byte> file);

/// Throws when the file is damaged, cut short or of another version. Every index between its parts is checked; those
/// within a mesh are checked by `Mesh`.
Model ReadModel(std::span<const std::byte> file);

/// A packed model in either form: one that `WriteModel` wrote, or a binary glTF file such as a download.
Model ReadAnyModel(std::span<const std::byte> file);

} // namespace VORN
