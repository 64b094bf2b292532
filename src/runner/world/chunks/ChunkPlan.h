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
/// When the template is loaded, the drawing gives its length and boundary slots. The template keeps the drawing and
/// never holds its pieces: they become the children and tracks of each copy, before the copy's first callback, so a
/// pool's instances do not pay for a second tree in the template. A fourth row, `across`, is for pieces that span the
/// lanes. The component does nothing on a copy.
class ChunkPlan final : public Component {
public:
    /// Cells of depth for each character of a row.
    static constexpr int CellsPerSign = 2;

private:
    VORN_REFLECTED;

    /// A piece of the drawing, laid anew in each copy.
    struct Placement {
        Ref<SceneObject> Piece;
        Vec3 Offset;
        bool IsTrack = false;
    };

    static void Read(ChunkPlan& plan, const DataNode& node, DataReader& reader);
    static void LayOut(const ChunkPlan& plan, ChunkPlan& copy);
    void PlanTrack(const DataNode& row, const DataReader& reader);
    void PlanRow(const DataNode& row, int lane, const DataReader& reader);
    Ref<SceneObject> Lay(SceneObject& piece, Vec3 offset);

    Ref<ChunkLegend> _legend;
    Ref<TrackController> _track;        ///< Repeated along the chunk, whose length must be a multiple of its own.
    std::vector<Placement> _placements; ///< In the order that they become a copy's children; copies keep none.
};

} // namespace VORN::Tarnox
