/*
 * Finds the static figures and the grade record behind a piece of equipment, and tells whether
 * recasting would undo anything.
 */
#include "growth/Pieces.h"

#include "data/Items.h"
#include "data/StaticData.h"
#include "data/player/DataManager.h"

namespace qen {

FigureValues baseFiguresOf(const Equipment& record)
{
    return {record.baseAtk, record.baseMatk, record.baseDef, record.baseMdef, record.baseHp};
}

const EquipmentAttach& gradeOf(JsonView piece, int higher)
{
    // Code 1203 at grade 2, asked for one higher, gives the key 120303.
    return tables().m_equipmentAttachMap[EquipmentAttach::keyOf(codeOf(piece), piece["attach"].asInt() + higher)];
}

bool isWorthRecasting(JsonView piece)
{
    return piece["attach"].asInt() > 0 || piece["level"].asInt() > 1 || piece["suit"].asInt() > Suit::None;
}

} // namespace qen
