#pragma once

#include "foundation/math/Vector3i.h"

/// The grid that the route is built on. The lanes are the cells at x = -20, 0 and 20.
namespace VORN::Tarnox::WorldConstants {

inline constexpr float CellWidth = 20;
inline constexpr float CellHeight = 14;
inline constexpr float CellDepth = 11.25f;
inline constexpr float HalfCellDepth = CellDepth / 2;
inline constexpr float TotalWidth = 3 * CellWidth;
inline constexpr Vec3 CellSize{CellWidth, CellHeight, CellDepth};
/// Cells of depth that one boundary slot covers.
inline constexpr int ChunkBorderCellDepth = 4;

/// -1, 0 or 1 on the lanes.
inline int GetLanePosition(float worldX) {
    return RoundToInt(worldX / CellWidth);
}

inline Vec3 WorldFromCellPosition(Vec3 cell) {
    return cell * CellSize;
}
inline Vec3 WorldFromCellPosition(Vector3i cell) {
    return cell.AsVector3() * CellSize;
}
/// On the middle lane, whatever the cell's x.
inline Vec3 WorldFromCellPositionCentered(Vector3i cell) {
    return Vec3(0, cell.y, cell.z) * CellSize;
}
inline Vec3 CellFromWorldPosition(Vec3 position) {
    return position / CellSize;
}
inline Vector3i CellFromWorldPositionRounded(Vec3 position) {
    const Vec3 cell = CellFromWorldPosition(position);
    return {RoundToInt(cell.x), RoundToInt(cell.y), RoundToInt(cell.z)};
}

/// A block's origin is in the middle of its first cell's width, on its floor and at its near end.
inline Bounds GetBlockLocalBounds(Vector3i cells) {
    const Vec3 extents = WorldFromCellPosition(cells) / 2.0f;
    return {extents - Vec3(CellWidth / 2, 0, 0), extents};
}
inline Bounds GetBlockWorldBounds(Vec3 position, Vector3i cells) {
    const Bounds local = GetBlockLocalBounds(cells);
    return {local.Center + position, local.Extents};
}

} // namespace VORN::Tarnox::WorldConstants
