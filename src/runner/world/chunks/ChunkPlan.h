#pragma once

#include "core/OrderedMap.h"
#include "engine/assets/DataReader.h"
#include "engine/scene/Component.h"

namespace VORN::Tarnox {

class TrackController;

/// The signs that plans are drawn with, and the piece that each stands for.
class ChunkLegend final : public DataAsset {
public:
    OrderedMap<std::string, Ref<SceneObject>> Pieces;
};

/// Lets a chunk be authored as a drawing, seen from above with the route running to the right (docs/route.md):
///
///     left:   "....////[oooo]..........."
///     middle: "..ooo.....J......ooo....."
///     right:  "........[=======]........"
///
/// When the template is loaded, the drawing becomes its children, length, tracks and boundary slots. A fourth row,
/// `across`, is for pieces that span the lanes. The component does nothing afterwards.
class ChunkPlan final : public Component {
public:
    /// Cells of depth for each character of a row.
    static constexpr int CellsPerSign = 2;

private:
    VORN_REFLECTED;

    static void Read(ChunkPlan& plan, const DataNode& node, DataReader& reader);
    void LayTrack(const DataNode& row, const DataReader& reader);
    void LayRow(const DataNode& row, int lane, const DataReader& reader);
    Ref<SceneObject> Lay(SceneObject& piece, Vec3 offset);

    Ref<ChunkLegend> _legend;
    Ref<TrackController> _track; ///< Repeated along the chunk, whose length must be a multiple of its own.
};

} // namespace VORN::Tarnox
