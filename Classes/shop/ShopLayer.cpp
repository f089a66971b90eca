/*
 * Builds a ring with one button for each entrance that the player's attributes open, and replaces
 * the hub's layer when the front button is tapped. Two numberings run side by side: a button's tag
 * is its place in Entrances, while the ring's index is its place in m_entrances, and they differ
 * as soon as an entrance is closed. The ring reports back through onScrollEnd, which moves touch
 * and label to the front stall, and onUpdateCell, which shades the stalls by depth.
 */
#include "shop/ShopLayer.h"

#include "core/Features.h"
#include "core/GameManager.h"
#include "data/InfoMap.h"
#include "data/StaticData.h"
#include "engine/anim/Armature.h"

#include <fmt/core.h>

#include <array>

namespace qen {
namespace {

struct Entrance {
    const char* layer;
    /// Names its pictures, its button and its text.
    const char* stall;
    /// The attribute that must reach a setting, and that setting.
    const char* attribute = nullptr;
    const char* limit = nullptr;
    /// The home event that marks it as new.
    const char* event = nullptr;
};

constexpr std::array<Entrance, 5> Entrances{{
    {"ShopRechargeLayer", "recharge"},
    {"ShopLotteryLayer", "lottery", "level", "LotteryLevelLimit", "lottery"},
    {"ShopBlackLayer", "secret", "level", "ExchangeLevelLimit", "exchange"},
    {"ShopPropLayer", "prop"},
    {"ShopPropVipLayer", "vipshop", "vip", "ShopVIPLevelLimit"},
}};
// The lottery's place in Entrances, compared with a button's tag. It must follow the lottery if
// the table is reordered, or turnToItem checks the wrong stall.
constexpr int DrawEntrance = 1;
constexpr int FrontCell = 1;

constexpr Size RingSize{720, 350};
const Vec2 RingPlace{-40, 160};
const Vec2 NewMarkPlace{192, 190};
constexpr int NewMarkZ = 10;
/// After the ring, so that a drag which starts on a stall spins it too.
constexpr int StallPriority = BehindArrows + 1;

// An entrance without a limit is always open. Otherwise reaching the setting is enough: with a
// limit of 10, level 10 opens it and level 9 does not.
bool isOpen(const Entrance& entrance)
{
    return !entrance.limit || player().attribute(entrance.attribute).asInt() >= tables().intSetting(entrance.limit);
}

void turnToItem(const IrregularButton& button)
{
    if (button.tag() != DrawEntrance || isSystemOpen(Feature::Lottery, "unlock_at"))
        hub().replaceLayer(Entrances.at(button.tag()).layer);
}

std::shared_ptr<IrregularButton> makeButton(int position)
{
    const Entrance& entrance = Entrances.at(position);
    const auto picture = [&](const char* state) {
        return fmt::format("ui_layout_shop/shop_ui_img_{}_{}.png", entrance.stall, state);
    };
    auto button = make<IrregularButton>(picture("normal"), picture("selected"), picture("normal"));
    button->setName(fmt::format("btn_{}", entrance.stall));
    button->setTag(position);
    button->setIBTouchPriority(StallPriority);
    button->enableCheckAlpha(false);
    button->addBtnEvent(turnToItem);
    if (entrance.event && game().getActiviyFocusNum(entrance.event) > 0)
        Armature::playOn(*button, "ui_layout_shop_new", {}, NewMarkPlace, NewMarkZ)->setName("new_mark");
    return button;
}

} // namespace

void ShopLayer::onEnter()
{
    loadLayout("ui_layout_shop/ui_layout_shop.json");
    m_ui->onTap("ui_btn_return", onReturn);
    m_ui->playTimeline("neon");
    addRing();
    updateData();
}

void ShopLayer::onExit()
{
    // The next entry appends its buttons afresh, so any left here would shift the indexes that
    // onScrollEnd gets from the ring.
    m_entrances.clear();
    ShopScreen::onExit();
}

void ShopLayer::onReturn()
{
    hub().replaceLayer("HomeLayer");
}

void ShopLayer::addRing()
{
    // The delegate is a private base, so the conversion has to be made here, inside the class, and
    // not in the code that constructs the ring.
    const auto ring = m_ui->add<CircleScrollView>(static_cast<CircleScrollViewDelegate*>(this), RingSize);
    ring->setPosition(RingPlace);
    ring->setTouchPriority(BehindArrows);
    for (int position = 0; position < std::ssize(Entrances); ++position) {
        if (isOpen(Entrances.at(position))) {
            m_entrances.push_back(makeButton(position));
            ring->addCell(m_entrances.back());
        }
    }
    ring->goToCellForIndexWithoutAnim(FrontCell);
    // Index 1 always exists, since the recharge and prop stalls have no limit. With the three
    // others closed, prop is at index 1 but keeps its tag 3.
    onScrollEnd(FrontCell, *m_entrances.at(FrontCell));

    m_ui->onTap("btn_left", [&ring = *ring] { ring.turnNext(); });
    m_ui->onTap("btn_right", [&ring = *ring] { ring.turnPrev(); });
}

void ShopLayer::updateData()
{
    m_ui->setText("ui_text_fsp", player().attribute("fsp").asInt());
}

void ShopLayer::onScrollEnd(int index, Node& cell)
{
    // Only the front stall takes touches, so a tap on one behind it does not enter a shop.
    for (const auto& button : m_entrances)
        button->disableTouch();
    m_entrances.at(index)->enableTouch();
    m_ui->setText("lbl_stall", text(fmt::format("shop_stall_{}", Entrances.at(cell.tag()).stall)));
}

void ShopLayer::onUpdateCell(int /*index*/, Node& cell, float depth)
{
    constexpr float FadeByDepth = 0.8F;
    // The stalls further back also lie deeper in the night, so that the front one and its neighbours stand out from
    // the two behind them.
    constexpr float DarkenByDepth = 1.1F;
    // At depth 0.5 a stall keeps 60 percent of its opacity and 45 percent of its light.
    cell.setOpacity(static_cast<int>((1 - depth * FadeByDepth) * Opaque));
    const auto light = static_cast<std::uint8_t>((1 - depth * DarkenByDepth) * Opaque);
    cell.setColor({light, light, light});
}

} // namespace qen
