/*
 * Ties the list of starting boards to its JSON name, "startingBoards".
 */
#include "records/crew/DefaultBoardsData.h"

#include "records/content/TypedKeyReferenceAttribute.h"
#include "json/SerializedAs.h"

namespace VORN::Tarnox {

VORN_REFLECT(DefaultBoardsData) {
    FIELD(StartingBoardIDs, SerializedAs("startingBoards"));
}

} // namespace VORN::Tarnox
