/*
 * Stores the selection under "selected" and the keyed boards under "owned".
 */
#include "records/crew/BoardsInventoryModelV2.h"

namespace VORN::Tarnox {

VORN_REFLECT(BoardsInventoryModelV2, ModelBase) {
    FIELD(SelectedBoard, SerializedAs("selected"));
    FIELD(OwnedBoards, SerializedAs("owned"));
}

} // namespace VORN::Tarnox
