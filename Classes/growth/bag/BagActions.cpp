// The bag's item actions: what each asks of the server, and what its reply changes. The items always change before the
// player update, which makes the screen on show redraw itself.
#include "common_widget/reward/PublicUtility.h"
#include "core/GameManager.h"
#include "core/dialog/Alerts.h"
#include "core/screen/SceneManager.h"
#include "data/InfoMap.h"
#include "data/Items.h"
#include "data/StaticData.h"
#include "growth/bag/BagLayer.h"
#include "growth/bag/ItemRules.h"

namespace qen {
namespace {

constexpr int LevelTooLow = 308;
constexpr int AllSaleGains = GainCoins | GainMgp | GainWhitePowder | GainGoldenPowder;

Request requestFor(const char* service, JsonView item)
{
    return Request(service).param("id", idOf(item)).paramsFirst();
}

void floatSaleGains(JsonView /*data*/)
{
    PublicUtility::showRewardsAnim({}, AllSaleGains);
}

/// Stacks sell for coins and melody only; a skill book's sale tells of powder too, as a piece of equipment's does.
void floatStackGains(JsonView /*data*/)
{
    PublicUtility::showRewardsAnim({}, GainCoins | GainMgp);
}

void sortFragments()
{
    player().sort(player()["fragments"], &DataManager::fragSortRule);
}

void unveil(RewardSource source, JsonView prize, const Json::Value& usedItem)
{
    scenes().pushScene("RewardAnimTips", Value::array(source, PublicUtility::showReward(prize), JsonObject{usedItem}));
}

void showBoxContents(const Json::Value& box, int amount, Json::Value rewards)
{
    if (amount == 1 && tables().m_treasureBoxMap[codeOf(box)].size == 1)
        return unveil(RewardSource::BoxOpened, JsonView(rewards)[0], box);
    player().sort(rewards, &DataManager::sortRuleForBoxResult);
    scenes().pushScene("RewardsViewTips",
                       Value::array(JsonObject{rewards}, JsonObject{0}, RewardSource::BoxOpened, JsonObject{box}));
}

} // namespace

void BagLayer::getDataFromServer(ItemAction action, const Json::Value& item, int amount)
{
    switch (action) {
    case ItemAction::SellEquipment: return sellEquipment(item);
    case ItemAction::Equip: return equip(item);
    case ItemAction::MergeFragment: return merge(item);
    case ItemAction::Use: return use(item, amount);
    default: return sellStack(action, item, amount);
    }
}

void BagLayer::send(Request& request, Sequel onDone)
{
    // The reply is wanted also while another screen is shown, and the bag lives as long as the game.
    request.send([this, onDone = std::move(onDone)](const Reply& reply) { onHttpRequestCompleted(reply, onDone); },
                 OwnCodes);
}

void BagLayer::onHttpRequestCompleted(const Reply& reply, const Sequel& onDone)
{
    if (!reply.ok())
        return toast(reply.code() == LevelTooLow ? text("level_not_enough") : refusalText(reply.code()));
    updateData(false);
    if (onDone)
        onDone(reply.data());
}

void BagLayer::sellEquipment(const Json::Value& item)
{
    send(requestFor("equipment.sell", item).apply([item](JsonView data) {
        player().subItemsById(item, 1);
        updatePlayer(data);
        hub().updateAttributeData();
    }),
         floatSaleGains);
}

void BagLayer::sellStack(ItemAction action, const Json::Value& item, int amount)
{
    const StackSale* sale = stackSaleOf(typeOf(item));
    if (!sale || sale->action != action || amount < 1)
        return;
    const auto takeSold = [=](JsonView data) {
        player().subItemsById(item, amount);
        if (action == ItemAction::SellFragment)
            sortFragments();
        game().updatePlayerInfo(action == ItemAction::SellSkillBook ? data["player"] : data);
    };
    send(requestFor(sale->service, item).param("amount", amount).apply(takeSold),
         action == ItemAction::SellSkillBook ? floatSaleGains : floatStackGains);
}

void BagLayer::equip(const Json::Value& item)
{
    const int bodyPos = tables().m_equipmentMap[codeOf(item)].bodyPos;
    send(requestFor("equipment.equip", item).apply([bodyPos](JsonView data) {
        // What is worn is one of the attributes, so here the update has to come first.
        updatePlayerFromData(data);
        player().resortEquipments(bodyPos);
        hub().updateAttributeData();
    }));
}

void BagLayer::merge(const Json::Value& fragment)
{
    const int size = tables().m_fragmentMap[codeOf(fragment)].size;
    if (player().amountOf(ItemType::Fragment, codeOf(fragment)) < size)
        return toast(text("rc302"));
    const auto exchange = [fragment, size](JsonView data) {
        PublicUtility::dealWithRewards(data["reward"]);
        player().subItemsById(fragment, size);
        sortFragments();
        updatePlayer(data);
    };
    send(requestFor("fragment.merge", fragment).apply(exchange),
         [fragment](JsonView data) { unveil(RewardSource::FragmentMerged, data["reward"], fragment); });
}

void BagLayer::use(const Json::Value& item, int amount)
{
    switch (typeOf(item)) {
    case ItemType::PowerMedicine: return drink(item);
    case ItemType::Case:
        if (needsKey(codeOf(item)) && !player().getKeyByCase(codeOf(item)))
            return toast(text("rc1801"));
        return openBoxes(item, amount);
    case ItemType::Key:
        if (const Json::Value* box = player().getACase(codeOf(item)))
            return openBoxes(*box, amount);
        return toast(text("has_no_case"));
    default: return;
    }
}

void BagLayer::drink(const Json::Value& medicine)
{
    const auto takeOne = [medicine](JsonView data) {
        player().subItemsByCode(medicine, 1);
        updatePlayerFromData(data);
    };
    send(requestFor("powermedicine.use", medicine).apply(takeOne),
         [](JsonView) { toast(text("power_recover", player().section("attadd")["power"].asInt())); });
}

void BagLayer::openBoxes(const Json::Value& box, int amount)
{
    if (amount < 1)
        return;
    const auto unpack = [box](JsonView data) {
        // Taken first: a reward carries its stack's new total, and a box may hold its own kind or a key.
        const int opened = data["amount"].asInt();
        player().subItemsByCode(box, opened);
        if (data.has("key"))
            player().removeBagThingsByTypeCode(ItemType::Key, asCode(data["key"]), opened);
        grantRewards(data);
    };
    send(Request("treasurebox.autoOpen").param("amount", amount).param("id", idOf(box)).paramsFirst().apply(unpack),
         [box, amount](JsonView data) { showBoxContents(box, amount, data["rewards"].value()); });
}

void BagLayer::sale(int qlty)
{
    Request("equipment.sellBatch")
        .param("qlty", qlty)
        .paramsFirst()
        .apply([](JsonView data) {
            player().removeEquipByIds(data["selled"]);
            updatePlayer(data);
        })
        .send(this, &BagLayer::onSale);
}

void BagLayer::onSale(const Reply& reply)
{
    updateData(true);
    floatSaleGains(reply.data());
}

} // namespace qen
