// The reply to "player.getInit", and what the screens then do with the player's state.
#include "data/Items.h"
#include "data/StaticData.h"
#include "data/player/DataManager.h"
#include "tests/fuzz/Fuzzer.h"

#include <algorithm>
#include <random>

extern "C" std::size_t LLVMFuzzerMutate(std::uint8_t* bytes, std::size_t size, std::size_t room);

namespace qen {
namespace {

// Takes the first piece for each body position, whatever the reply holds there. The piece is a
// copy, so it stays as it was while the calls change the player's state.
void useEquipment(DataManager& player)
{
    for (int bodyPos = 0; bodyPos < BodyPositions; ++bodyPos) {
        const Json::Value piece = player.section("equipments")[bodyPos][0].value();
        player.isWeared(player.wornEquipment(bodyPos));
        DataManager::getEquipFullName(piece);
        player.replaceEquipment(piece);
        player.subItem(piece, 1);
    }
    player.countSuit(3, Suit::Piece);
}

void useBag(DataManager& player)
{
    for (const BagKind& kind : BagKinds) {
        const Json::Value item = player.section(kind.section)[0].value();
        player.amountOf(kind.type, codeOf(item));
        player.getKeyByCase(codeOf(item));
        player.getACase(codeOf(item));
        player.subItem(item, 1);
        // One has been taken already, so asking for two more can go beyond what the player holds.
        player.removeBagThingsByTypeCode(kind.type, codeOf(item), 2);
    }
}

void useStones(DataManager& player)
{
    const Json::Value stone = player.section("soulstones")[0].value();
    player.refreshEquipedStone();
    player.sortSoulByBag();
    player.modifySoulStone(stone);
    player.addSoulStone(stone);
    player.sortSoulByID();
    player.removeBagThingsByTypeId(ItemType::SoulStone, idOf(stone));
}

// Lists a value before its parts, so the list is never empty. The pointers lead into the tree and
// hold only until it changes.
void collect(Json::Value& value, std::vector<Json::Value*>& all)
{
    all.push_back(&value);
    for (Json::Value& part : value)
        collect(part, all);
}

/// Puts another part of the reply, or an awkward value, in the place of one part.
void replaceOnePart(Json::Value& reply, unsigned seed)
{
    static Json::Value awkward =
        *parseJson(R"([null, true, -1, 2147483647, -2147483648, 18446744073709551615, 1e300, "", "-7", [], {}])");
    std::vector<Json::Value*> parts;
    collect(reply, parts);
    // The same seed gives the same change to the same reply.
    std::mt19937 random(seed);
    Json::Value& place = *parts[random() % parts.size()];
    if (random() % 2 == 0) {
        parts.clear();
        collect(awkward, parts);
    }
    // The copy is made before the assignment, because the chosen part may contain the place or lie
    // inside it.
    place = Json::Value(*parts[random() % parts.size()]);
}

} // namespace

void fuzz(std::string_view input)
{
    // The tables are loaded for the first input and shared by those that follow.
    if (tables().m_equipmentMap.empty())
        StaticData::getInstance().loadData(QEN_TABLES);

    DataManager player;
    const auto reply = parseJson(input);
    // A reply that is refused must leave the player empty.
    if (!reply || !player.appendInitData(*reply))
        return promise(player.isNUll());
    useEquipment(player);
    useBag(player);
    useStones(player);
    player.setLevelInfo4Combat(&tables().m_pointNormalMap.front(), JsonView(*reply)["data"], 0, 0);
}

} // namespace qen

/// Changed bytes are seldom JSON any more, so two changes in three are made to the parsed reply.
extern "C" std::size_t LLVMFuzzerCustomMutator(std::uint8_t* bytes, std::size_t size, std::size_t room, unsigned seed)
{
    auto reply = qen::parseJson({reinterpret_cast<const char*>(bytes), size});
    if (!reply || seed % 3 == 0)
        return LLVMFuzzerMutate(bytes, size, room);
    qen::replaceOnePart(*reply, seed);
    // The text may not outgrow the buffer. Cut short, it may no longer be JSON, which fuzz() then
    // treats as a refused reply.
    const std::string text = qen::toJsonText(*reply).substr(0, room);
    std::ranges::copy(text, bytes);
    return text.size();
}
