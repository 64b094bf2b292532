#pragma once

#include "engine/render/import/GlbReader.h"

namespace VORN {

/// How far a pose sampled from the thinned keys may lie from one sampled from all of them, at any key's time.
struct KeyTolerance {
    float Position = 1e-4f; ///< Units of the node's parent space; 0 keeps every key that changes a value.
    float Degrees = 0.01f;  ///< Angle between the two rotations; 0 keeps every key that changes a value.
    float Scale = 1e-4f;    ///< Of each axis's factor.
    float Weight = 1e-4f;   ///< Of a blend shape's weight, which runs from 0 to 1.
};

/// Drops the keys of the model's clips that the ones around them give back by interpolating as the clip is played:
/// straight between two keys, rotations the short way round and normalised, held until the next key where stepped.
/// A channel keeps its first and last key, so that a clip keeps its length.
void ThinKeys(Model& model, const KeyTolerance& tolerance = {});

} // namespace VORN
