#include "growth/forge/ForgeLayer.h"

#include "common_widget/ScreenHelpers.h"
#include "common_widget/item/Quality.h"
#include "common_widget/reward/PublicUtility.h"
#include "core/GameManager.h"
#include "core/dialog/Alerts.h"
#include "core/screen/SceneManager.h"
#include "data/InfoMap.h"
#include "data/Items.h"
#include "growth/bag/BagLayer.h"

#include <fmt/format.h>

#include <map>

namespace qen {

void ForgeLayer::build(const std::string& layout, const std::vector<std::string>& tabs)
{
    constexpr int AnimationZOrder = 10;

    m_ui = add<Layout>(layout);
    m_animationLayer = make<Node>();
    addChild(m_animationLayer, AnimationZOrder);

    for (const char* stand : {"ui_ctn_top", "ui_ctn_buttom_3"}) {
        blinkForever(m_ui->widget(stand).node("ui_img_touch_select"));
        blinkForever(m_ui->widget(stand).node("ui_img_touch_change"));
    }
    TabRow(*m_ui, tabs, [this](int tab) {
        m_page = FirstPage + tab;
        m_animationLayer->removeAllChildren();
        showPage();
    }).choose(m_page - FirstPage);
}

void ForgeLayer::onExit()
{
    removeAllChildren();
    m_ui = nullptr;
    m_animationLayer = nullptr;
    MainSceneLayer::onExit();
}

void ForgeLayer::onPopBack(const Value& result)
{
    if (result.isArray())
        handToBag(result);
    showPage();
}

std::uint64_t ForgeLayer::pieceFromArgument() const
{
    const auto icon = enterArg()[2].as<IconTile>();
    return icon && enterArg()[1].asBool() ? idOf(icon->item()) : 0;
}

void ForgeLayer::showPage()
{
    if (!m_ui)
        return;
    for (int page = FirstPage; page <= PageCount; ++page)
        m_ui->show(fmt::format("ui_ctn_buttom_{}", page), page == m_page);
    Widget& panel = m_ui->widget(fmt::format("ui_ctn_buttom_{}", m_page));
    Widget& top = m_ui->widget("ui_ctn_top");
    const bool chosen = !piece().isNull();

    top.setVisible(m_page != PageCount);
    top.show("lbl_no_piece", !chosen);
    top.show(m_pieceInfo, chosen);
    panel.show("ui_info", !chosen);
    panel.show("ui_ctn_other", chosen);
    if (Node* full = panel.find("ui_info_full"))
        full->setVisible(false);
    showStand(top.isVisible() ? top : panel);
    if (chosen)
        showPiece(piece(), panel);
}

void ForgeLayer::showStand(Widget& stand) const
{
    const bool chosen = !piece().isNull();
    stand.mount("icon_pos", chosen ? stillIcon(piece()) : nullptr);
    stand.show("ui_img_touch_select", !chosen);
    stand.show("ui_img_touch_change", chosen);
    stand.show("ui_fnt_equipment_name", chosen);
    if (chosen)
        showQualityName(stand.label("ui_fnt_equipment_name"), DataManager::getEquipFullName(piece()),
                        describeItem(piece()).qlty);
}

Request ForgeLayer::requestFor(std::string service, std::vector<Material> materials) const
{
    Request request(std::move(service));
    request.param("id", idOf(piece())).apply([materials = std::move(materials)](JsonView data) {
        spendMaterials(materials);
        // What comes back goes by one name after a recast and by another after dismantling.
        PublicUtility::dealWithAllRewards(data["returnItems"]);
        PublicUtility::dealWithAllRewards(data["stuffs"]);
        player().replaceEquipment(data["equipment"]);
        player().refreshEquipedStone();
        updatePlayer(data);
    });
    return request;
}

bool ForgeLayer::isFeasible(const Plan& plan)
{
    if (!plan.obstacle.empty())
        toast(text(plan.obstacle));
    return plan.obstacle.empty();
}

std::string ForgeLayer::shortReason(const Plan& plan, int level)
{
    static const std::map<std::string_view, std::string_view> ShortReasons{
        {"strengthen_level_not_enough", "forge_short_limit"},
        {"strengthen_coins_not_enough", "forge_short_coins"},
        {"greadeup_coin_not_enough", "forge_short_coins"},
        {"strengthen_mgp_not_enough", "forge_short_melody"},
        {"greadeup_item_not_enough", "forge_short_items"},
        {"suit_stuff_not_enough", "forge_short_items"},
        {"level_not_enough", "forge_short_level"}};
    const auto found = ShortReasons.find(plan.obstacle);
    return found == ShortReasons.end() ? "" : text(std::string(found->second), level);
}

void ForgeLayer::showStepButton(Button& button, const std::string& titleKey, const Plan& plan, int level)
{
    showAllowed(button, text(titleKey), shortReason(plan, level));
}

bool ForgeLayer::isAccepted(const Reply& reply, int diamondsLack)
{
    if (reply.ok())
        return true;
    if (reply.code() == diamondsLack)
        showAlertDialog(text("cny_not_enough"), AlertRecharge);
    else
        toast(refusalText(reply.code()));
    return false;
}

void ForgeLayer::showReturns(Json::Value items, JsonView newPiece, const Json::Value& stones, RewardSource source,
                             const Json::Value& oldPiece)
{
    constexpr float OpeningTime = 0.2F;
    appendTo(items, newPiece.value());
    player().sort(items, &DataManager::rewardsSortRule);
    scenes().pushScene("RewardsViewTips",
                       Value::array(JsonObject{items}, JsonObject{stones}, source, JsonObject{oldPiece}),
                       TransitionNone, OpeningTime);
}

} // namespace qen
