/*
 * Opens a pop-up for a player's id, and fills it from a small cache or from the server.
 * showPlayerCard passes the kind and id as the scene's argument; onEnter looks for a fresh entry
 * and otherwise sends a request, whose reply onViewed stores before createScene draws it. The
 * cache lives in the registered PlayerTips scene, which is why forgetPlayerCard has to find that
 * scene first.
 */
#include "hub/social/PlayerTips.h"

#include "common_widget/PlayerHead.h"
#include "common_widget/item/IconTile.h"
#include "common_widget/item/ItemCodes.h"
#include "core/GameManager.h"
#include "core/dialog/Alerts.h"
#include "core/screen/SceneManager.h"
#include "data/InfoMap.h"
#include "data/Items.h"
#include "data/StaticData.h"
#include "engine/io/Clock.h"
#include "engine/ui/Layout.h"
#include "hub/social/PlayerRow.h"

#include <fmt/format.h>

#include <algorithm>

namespace qen {
namespace {

constexpr std::size_t CachedCards = 20;
constexpr std::int64_t CardFreshMs = 120'000;

// Counts the worn pieces of one suit, including the piece asked about: for suits 3, 3, 5, 3 and
// suit 3 the result is 3.
int countSuit(JsonView wears, int suit)
{
    int count = 0;
    for (const JsonView piece : wears)
        count += piece["suit"].asInt() == suit ? 1 : 0;
    return count;
}

/// The item is somebody else's, so its pop-up must offer nothing to do with it.
void mountOnShow(Widget& ui, std::string_view slot, Json::Value item)
{
    memberOf(item, "demo") = true;
    const auto tile = IconTile::create(item);
    tile->showLevel();
    ui.mount(slot, tile);
}

void showWears(Widget& ui, JsonView wears)
{
    for (const JsonView worn : wears) {
        const Equipment* record = tables().m_equipmentMap.find(codeOf(worn));
        // A piece whose code the equipment table does not know is left out, as its slot comes from
        // the record.
        if (!record)
            continue;
        // A copy, because suitSize is added for display and the card itself must stay as it was
        // fetched.
        Json::Value piece = worn.value();
        if (const int suit = worn["suit"].asInt(); suit != Suit::None)
            memberOf(piece, "suitSize") = countSuit(wears, suit);
        // Positions count from 0 and the slots from 1, so bodyPos 0 goes to "ui_btn_layer_box_1".
        mountOnShow(ui, fmt::format("ui_btn_layer_box_{}", record->bodyPos + 1), piece);
    }
}

} // namespace

void showPlayerCard(std::uint64_t id, PlayerCardKind kind)
{
    scenes().pushScene("PlayerTips", Value::array(kind, IntegerU64{id}));
}

void forgetPlayerCard(std::uint64_t id)
{
    if (const auto tips = scenes().getRegisterScene<PlayerTips>("PlayerTips"))
        tips->forget(id);
}

void PlayerTips::onEnter()
{
    // With any other kind nothing is requested or drawn.
    if (enterArg()[0] != PlayerCardKind::Listed && enterArg()[0] != PlayerCardKind::Searched)
        return;
    const std::uint64_t id = enterArg()[1].asId();
    const auto cached = std::ranges::find(m_cache, id, &PlayerData::id);
    // The first match is the newest, since entries are added at the front. An age of exactly
    // 120,000 ms already counts as too old.
    if (cached != m_cache.end() && Clock::wallMs() - cached->fetchedAt < CardFreshMs)
        createScene(cached->card);
    else
        Request("player.view").param("id", id).paramsFirst().send(this, &PlayerTips::onViewed, OwnCodes);
}

void PlayerTips::onViewed(const Reply& reply)
{
    if (!reply.ok())
        return;
    // An outdated entry for the same id is not replaced but lies behind this one until it drops
    // off the end. The 21st entry pushes out the oldest.
    m_cache.push_front({reply.data().value(), idOf(reply.data()), Clock::wallMs()});
    if (m_cache.size() > CachedCards)
        m_cache.pop_back();
    createScene(reply.data());
}

void PlayerTips::forget(std::uint64_t id)
{
    // Erases every match, because a player who was fetched repeatedly can have several entries.
    std::erase_if(m_cache, [id](const PlayerData& entry) { return entry.id == id; });
}

void PlayerTips::createScene(JsonView card)
{
    Layout& ui = *content().add<Layout>("all_ui_layout_res/ui_layout_player_tips.json");
    showPlayer(ui, card, {.vip = "ui_num_vip", .level = "ui_number_level", .name = "ui_text_name"});
    showFigures(ui, card);
    ui.setText("ui_text_hp", card["hp"].asInt());
    ui.image("img_figure").setPicture(figurePicture(card["sex"].asInt()));
    showWears(ui, card["wears"]);
    if (!card["skill"].isNull())
        mountOnShow(ui, "skill_icon", card["skill"].value());

    const std::uint64_t id = idOf(card);
    // The button needs all three: the card came from a search, the player is not yet a friend, and
    // it is not the hero's own.
    const bool offered = enterArg()[0] == PlayerCardKind::Searched && !card["isFriend"].asBool() &&
                         id != player().attribute("id").asUInt64();
    ui.show("ui_btn_add", offered);
    ui.show("ui_img_bg", offered);
    ui.show("ui_img_bg_n", !offered);
    ui.onTap("ui_btn_add", [this, id] { onApply(id); });
}

void PlayerTips::onApply(std::uint64_t id)
{
    // The next look at this player then asks the server again.
    forget(id);
    close();
    // The pop-up is closed by now, so the request names no owner and its callback uses nothing of
    // this object.
    Request("friend.add")
        .param("id", id)
        .paramsFirst()
        .send([](const Reply& reply) { toast(reply.ok() ? text("send_apply") : refusalText(reply.code())); }, OwnCodes);
}

void PlayerTips::onTouchEnded(const Touch&)
{
    close(closedWithoutAction());
}

} // namespace qen
