/*
 * Runs each hunt or jump as one chain: a button method checks the conditions, send locks hunting
 * and passes the request on, and the matching method plays out the reply. A single hunt goes from
 * onHunted through releaseSoul and flyToGrid to land, each started by the end of the animation
 * before it. The last step of a chain unlocks hunting again, as does onRefused. m_position is the
 * ground the hero is on, which the carousel may follow later, and m_landed is the number of tiles
 * that may be seen.
 */
#include "growth/soul/hunt/HuntSoulLayer.h"

#include "common_widget/ScreenHelpers.h"
#include "common_widget/item/ItemCodes.h"
#include "core/GameManager.h"
#include "core/dialog/Alerts.h"
#include "core/screen/SceneManager.h"
#include "data/InfoMap.h"
#include "data/StaticData.h"
#include "engine/anim/Armature.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/io/Sound.h"
#include "growth/Workbench.h"
#include "growth/soul/SoulGrid.h"

#include <fmt/format.h>

#include <utility>

namespace qen {
namespace {

/// From this ground on there is nowhere to jump to.
constexpr int JumpGround = 3;

constexpr const char* SoulArmature = "anim_soul";
constexpr const char* JumpFlash = "Animation1";
constexpr const char* Idling = "Animation2";
constexpr const char* HuntBurst = "Animation3";
constexpr const char* Landing = "Animation4";
constexpr const char* SoulAppearing = "Animation5";

int runes()
{
    return player().attribute("huntRune").asInt();
}

/// After a log-out there is nobody to write it for.
void setAttribute(std::string_view name, int value)
{
    if (player().section("attribute").isObject())
        memberOf(player()["attribute"], name) = value;
}

// Serves a single hunt with "drop" as well as ten with "drops", and changes only the hero's data,
// so it needs no layer.
void takeCatch(JsonView data)
{
    if (!data["drop"].isNull())
        player().addSoulStone(data["drop"]);
    for (const JsonView stone : data["drops"])
        player().addSoulStone(stone);
    updatePlayer(data);
}

// Sorted by id, since the flight to the grid takes the last stone for the new one.
Json::Value stonesAsCaught()
{
    player().sortSoulByID();
    return knownStones(player().section("soulstones"));
}

} // namespace

void HuntSoulLayer::onEnter()
{
    m_ui = add<Layout>("all_ui_layout_res/ui_layout_huntSoul.json");
    bindTabs(HuntTab);
    m_ui->onTap("btn_hunt", [this] { onHunt(); });
    m_ui->onTap("btn_ten", [this] { onHuntTen(); });
    m_ui->onTap("btn_dia", [this] { onJump(); });
    m_ui->onTap("ui_btn_rule", [] { scenes().pushScene("ChallengeRuleLayer", "hunt_soul_rules.csv"); });
    m_ui->node("img_rotate").runAction(forever(rotateBy(2, 360)));
    m_idle = Armature::playOn(m_ui->node("pnl_effects"), SoulArmature, Idling);

    // The carousel needs the position, and resetData needs the carousel and the grid, so they are
    // set up in this order.
    m_position = player().attribute("huntPos").asInt();
    m_carousel = HuntCarousel(*m_ui, m_position);
    m_stones = Json::arrayValue;
    // With 12 stones landed out of 13, the tile with tag 12 stays hidden.
    const auto showIfLanded = [this](SoulTile& tile) { tile.setVisible(tile.tag() < m_landed); };
    const auto showDetails = [this](SoulTile& tile) {
        if (m_canHunt)
            SoulTile::onClickSoulForShow(tile);
    };
    m_grid = addSoulGrid(*m_ui, m_stones, {.panel = "img_scroll", .tap = showDetails, .decorate = showIfLanded});
    resetData();
    setHuntingAllowed(true);
}

void HuntSoulLayer::onExit()
{
    // A jump still waiting for its answer gives its rune back, and the position is stored for the
    // next onEnter. The base comes last, as it drops the layout.
    giveRuneBack();
    setAttribute("huntPos", m_position);
    SoulScreen::onExit();
}

void HuntSoulLayer::onPopBack(const Value& result)
{
    // After ten hunts no animation lifts the lock; it lasts until the results have been seen.
    if (m_ui && result[1] == ResultsSeen)
        setHuntingAllowed(true);
}

void HuntSoulLayer::resetData()
{
    // The name comes from the carousel but the price from m_position, so after a change of ground
    // the carousel's moveTo must be called first.
    m_ui->setText("lbl_band", text(fmt::format("soul_ground_{}", m_carousel.position() + 1)));
    m_ui->setText("atl_costGold", tables().m_soulStoneHuntMap[m_position].coins);
    m_ui->setText("atl_costTen", tables().setting("huntBatchCoins"));
    m_ui->setText("atl_costDia", tables().setting("huntCny"));
    m_ui->setText("atl_costFu", fmt::format("{}/1", runes()));
    m_ui->show("pnl_rune", runes() > 0);
    m_ui->show("pnl_dia", runes() <= 0);

    m_stones = stonesAsCaught();
    // Counts every stone as landed, which reveals a tile that was waiting for its soul.
    showStones(JsonView(m_stones).size());
    showButtons();
}

void HuntSoulLayer::showStones(int count)
{
    // Set before the reload, because the tiles are shown or hidden by it as they are filled.
    m_landed = count;
    m_grid->reload(m_stones.size());
    m_grid->setContentOffset(m_grid->endOffset());
}

void HuntSoulLayer::setHuntingAllowed(bool allowed)
{
    // The button methods test this flag themselves, since their buttons are not disabled here.
    m_canHunt = allowed;
    m_grid->setTouchEnabled(allowed);
    m_idle->setVisible(allowed);
}

bool HuntSoulLayer::canAfford(int coins) const
{
    const HuntObstacle obstacle = huntObstacle(coins);
    if (!obstacle.toast.empty())
        toast(text(obstacle.toast));
    return obstacle.toast.empty();
}

// Coins are checked first, so a hero short of both is told about the coins. One free place is
// enough: with a limit of 100, 99 stones pass and 100 do not.
HuntSoulLayer::HuntObstacle HuntSoulLayer::huntObstacle(int coins)
{
    if (!canPay(coins, "coins"))
        return {"coins_not_enough", "soul_short_coins"};
    if (player().section("soulstones").size() >= tables().intSetting("maxSoulstone"))
        return {"soulisfull", "soul_short_room"};
    return {};
}

void HuntSoulLayer::showButtons()
{
    const auto shortly = [](std::string_view key) { return key.empty() ? std::string() : text(key); };
    showAllowed(m_ui->button("btn_hunt"), text("soul_hunt_once"),
                shortly(huntObstacle(tables().m_soulStoneHuntMap[m_position].coins).label));
    showAllowed(m_ui->button("btn_ten"), text("soul_hunt_ten"),
                shortly(huntObstacle(tables().intSetting("huntBatchCoins")).label));
    const bool tooDeep = m_position >= JumpGround;
    // A rune pays for the jump by itself, so diamonds matter only when there is none.
    const bool payless = runes() <= 0 && !canPay(tables().intSetting("huntCny"), "cny");
    showAllowed(m_ui->button("btn_dia"), text("soul_hunt_jump"),
                tooDeep   ? text("soul_short_deep")
                : payless ? text("soul_short_diamonds")
                          : "");
}

// Locks hunting for the time of the request. A refusal or failure unlocks it through onRefused;
// after a success that is left to onSuccess and the animations or dialog it starts.
void HuntSoulLayer::send(Request request, void (HuntSoulLayer::*onSuccess)(JsonView data))
{
    setHuntingAllowed(false);
    const auto onReply = [this, onSuccess](const Reply& reply) {
        if (!reply.ok())
            return onRefused();
        // After a failure and a Retry, hunting was allowed again meanwhile.
        setHuntingAllowed(false);
        (this->*onSuccess)(reply.data());
    };
    request.apply(takeCatch).onFailure([this](const Reply&) { onRefused(); }).send(this, onReply, OwnCodes);
}

void HuntSoulLayer::onRefused()
{
    // The rune goes back first, so that resetData shows the restored count.
    giveRuneBack();
    resetData();
    setHuntingAllowed(true);
}

void HuntSoulLayer::onHunt()
{
    if (m_canHunt && canAfford(tables().m_soulStoneHuntMap[m_position].coins))
        send(Request("soulstone.hunt"), &HuntSoulLayer::onHunted);
}

void HuntSoulLayer::onHunted(JsonView data)
{
    // Without a drop the position stays as it was. The carousel does not follow until land, when
    // the soul has reached the grid.
    if (!data["drop"].isNull())
        m_position = data["player"]["huntPos"].asInt();
    Sound::playEffect("ef_hunt_soul.mp3");
    playEffect(HuntBurst, {}, [this] { releaseSoul(); });
}

void HuntSoulLayer::releaseSoul()
{
    // The armature that has just appeared is itself the soul that flies, and it removes itself at
    // the end.
    Armature::playOn(m_ui->node("pnl_effects"), SoulArmature, SoulAppearing)->onComplete([this](Armature& soul) {
        flyToGrid(soul);
    });
}

void HuntSoulLayer::flyToGrid(Node& soul)
{
    constexpr float FlightTime = 0.2F;
    // The new stone gets its place first, which may be in a new row, and stays hidden until the soul is there.
    m_stones = stonesAsCaught();
    // m_landed keeps its old value, so the new last tile is laid out but not yet visible.
    showStones(m_landed);
    // The place is given on the screen, while the soul moves in the space of its parent.
    const Vec2 place = soul.parent()->toLocal(placeOfLastStone());
    soul.addChild(make<ParticleSystem>("animations/anim_soul/fangkuai.plist"), -1);
    soul.runAction(sequence(moveTo(FlightTime, place), call([this, place] { land(place); }), removeSelf()));
}

/// On the screen, with the grid at its end.
Vec2 HuntSoulLayer::placeOfLastStone() const
{
    constexpr float HeightInRow = 76;
    // 13 stones at five to a row give (13 + 4) % 5 = 2, the third column; with a pitch of 100 its
    // middle is at 250.
    const int column = (JsonView(m_stones).size() + GridColumns - 1) % GridColumns;
    const float pitch = m_grid->size().width / GridColumns;
    return m_grid->container().toWorld({pitch * (static_cast<float>(column) + 0.5F), HeightInRow});
}

void HuntSoulLayer::land(Vec2 place)
{
    m_carousel.moveTo(m_position);
    playEffect(Landing, place, [this] { setHuntingAllowed(true); });
    // Reveals the new tile at once, while hunting stays locked until the landing effect has ended.
    resetData();
}

void HuntSoulLayer::onHuntTen()
{
    if (m_canHunt && canAfford(tables().intSetting("huntBatchCoins")))
        send(Request("soulstone.huntBatch"), &HuntSoulLayer::onHuntedTen);
}

void HuntSoulLayer::onHuntedTen(JsonView data)
{
    // The ten stones do not fly one by one: resetData shows them all in the grid, and the dialog
    // lists them.
    m_position = data["player"]["huntPos"].asInt();
    m_carousel.moveTo(m_position);
    resetData();
    scenes().pushScene("SoulResultTips", JsonObject{data["drops"].value()});
}

void HuntSoulLayer::onJump()
{
    if (!m_canHunt)
        return;
    if (m_position >= JumpGround)
        return toast(text("soulnoreposition"));
    if (runes() > 0) {
        // With 2 runes, 2 is remembered and the hero is left with 1 until the answer comes;
        // giveRuneBack restores the 2 if the jump fails. Diamonds are only checked here, not
        // deducted.
        m_runesBeforeJump = runes();
        setAttribute("huntRune", runes() - 1);
    } else if (!canPay(tables().intSetting("huntCny"), "cny")) {
        return showAlertDialog(text("cny_not_enough"), AlertRecharge);
    }
    send(Request("soulstone.repos"), &HuntSoulLayer::onJumped);
}

void HuntSoulLayer::onJumped(JsonView data)
{
    // The jump went through, so leaving the screen during the slide must not give the rune back.
    m_runesBeforeJump.reset();
    m_position = data["pos"].asInt();
    m_carousel.moveTo(m_position, [this] { playEffect(JumpFlash, {}, [this] { setHuntingAllowed(true); }); });
    resetData();
}

void HuntSoulLayer::giveRuneBack()
{
    // The exchange empties the memory, so a refusal followed by leaving the screen restores the
    // count only once.
    if (const auto before = std::exchange(m_runesBeforeJump, std::nullopt))
        setAttribute("huntRune", *before);
}

// Hands onEnd over to the armature, so the next step of a chain starts when this movement is
// complete.
void HuntSoulLayer::playEffect(std::string_view movement, Vec2 place, std::function<void()> onEnd)
{
    Armature::playOnce(m_ui->node("pnl_effects"), SoulArmature, movement, place)
        ->onComplete([onEnd = std::move(onEnd)](Armature&) { onEnd(); });
}

} // namespace qen
