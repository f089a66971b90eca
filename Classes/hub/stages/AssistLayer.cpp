/*
 * Offers candidates to assist in a battle, then asks the server to prepare it and starts the
 * fight. onEnter reads the argument and reuses the kept candidates or fetches new ones; a choice,
 * or the skip button, leads to prepare, and onPrepared starts the fight from m_fight. A chosen
 * candidate leaves m_candidates, so the supply shrinks from battle to battle until it is fetched
 * again.
 */
#include "hub/stages/AssistLayer.h"

#include "core/GameManager.h"
#include "core/dialog/Alerts.h"
#include "data/InfoMap.h"
#include "data/csv/Cells.h"
#include "hub/social/PlayerRow.h"

namespace qen {
namespace {

/// With no more than so many left, new ones are fetched.
constexpr int FewCandidates = 4;
constexpr float CandidateGap = 10;

bool isFriend(JsonView candidate)
{
    return candidate["isFriend"].asBool();
}

// Only the tower and item sources have a layer of their own to return to; every other kind goes to
// PointLayer.
const char* layerAfterBattle(FightEntryKind kind)
{
    switch (kind) {
    case FightEntryKind::Tower: return "ChallengeConfirmLayer";
    case FightEntryKind::ItemSource: return "FightConfirm";
    default: return "PointLayer";
    }
}

Request prepareRequest(FightEntryKind kind, int stageCode)
{
    // The tower's request carries no stage code, the other two services need one.
    if (kind == FightEntryKind::Tower)
        return Request("battle.prepare");
    return Request(kind == FightEntryKind::Activity ? "point.activity.prepare" : "point.prepare")
        .param("code", stageCode);
}

} // namespace

// front marks the first place not yet taken by a stranger and never passes the candidate looked
// at. With friends F1, F2 and strangers S1, S2, the order F1 S1 F2 S2 becomes S1 F1 F2 S2 and then
// S1 S2 F2 F1.
void moveStrangersToFront(std::vector<Json::Value>& players)
{
    auto front = players.begin();
    for (Json::Value& candidate : players) {
        if (!isFriend(candidate))
            candidate.swap(*front++);
    }
}

void AssistLayer::onEnter()
{
    // Entered without an array, the layer keeps the kind and fight of the last time.
    if (enterArg().isArray())
        takeArgument(enterArg());
    removeAllChildren();
    m_ui = add<Layout>("all_ui_layout_res/ui_layout_assist.json", 1);
    m_ui->onTap("ui_btn_back", [this] {
        hub().replaceLayer(m_kind == FightEntryKind::Tower ? "ChallengeConfirmLayer" : "FightConfirm");
    });
    m_ui->onTap("ui_btn_skip", [this] { prepare({}); });
    m_list = addList(*m_ui, {.panel = "Panel_List",
                             .row = PlayerRowLayout,
                             .empty = "assist_empty",
                             .gap = CandidateGap,
                             .slideIn = RowSlideDistance,
                             .lastArrivesFirst = true,
                             .fill = [this](Widget& row, int index) { setInfoPanel(row, index); }});
    // Five candidates are shown as they are, four lead to a fetch.
    if (std::ssize(m_candidates) > FewCandidates)
        m_list->reload(std::ssize(m_candidates));
    else
        fetchCandidates();
}

void AssistLayer::takeArgument(const Value& argument)
{
    m_kind = argument[0].as<FightEntryKind>();
    m_fight = {.stageCode = toInt(argument[1].asString()),
               .grade = argument[2].asInt(),
               .defenderId = argument[3].asId(),
               .returnLayer = layerAfterBattle(m_kind)};
}

void AssistLayer::fetchCandidates()
{
    const auto allowSkipping = [this](const Reply&) { m_ui->button("ui_btn_skip").setTouchEnabled(true); };
    const auto onRefusal = [this, allowSkipping](const Reply& reply) {
        allowSkipping(reply);
        m_list->reload(std::ssize(m_candidates));
    };
    const auto onCandidates = [this, allowSkipping](const Reply& reply) {
        allowSkipping(reply);
        // A successful reply replaces the old candidates, even when its data is not an array and
        // the list ends up empty.
        m_candidates.clear();
        if (reply.data().isArray()) {
            for (const JsonView candidate : reply.data())
                if (candidate.isObject())
                    m_candidates.push_back(candidate.value());
        }
        moveStrangersToFront(m_candidates);
        m_list->reload(std::ssize(m_candidates));
    };
    // Skipping is blocked while the request runs; both callbacks allow it again, so neither
    // outcome leaves the button dead.
    m_ui->button("ui_btn_skip").setTouchEnabled(false);
    // A refusal is told by the error table, and leaves the candidates as they were.
    Request("friend.assist").onFailure(onRefusal).send(this, onCandidates, AlertCodes);
}

void AssistLayer::setInfoPanel(Widget& row, int index)
{
    showAssistantRow(row, m_candidates[index]);
    row.onTap("btn_select", [this, index] { onSelectAPlayer(index); });
}

void AssistLayer::onSelectAPlayer(int index)
{
    confirm(text("select_friend"), *this, [this, index] {
        // The list may have become shorter while the question was open, so the index is checked
        // again on confirming.
        if (index >= std::ssize(m_candidates))
            return;
        // Moving the choice to the end lets it be taken off without shifting the others: picking B
        // from A B C D leaves A D C. This can put a friend before a stranger, hence the new
        // ordering below.
        m_candidates[index].swap(m_candidates.back());
        const Json::Value assistant = std::move(m_candidates.back());
        m_candidates.pop_back();
        moveStrangersToFront(m_candidates);
        m_list->refresh(std::ssize(m_candidates));
        prepare(assistant);
    });
}

void AssistLayer::prepare(const Json::Value& assistant)
{
    // Set before the request is sent, and also when going alone, so that no assistant of an
    // earlier battle remains.
    player().m_assistFriend = assistant;
    Request request = prepareRequest(m_kind, m_fight.stageCode);
    // Going alone is told to the server by leaving friendId out.
    if (!assistant.isNull())
        request.param("friendId", JsonView(assistant)["id"].asUInt64());
    request.send(this, &AssistLayer::onPrepared, OwnCodes);
}

void AssistLayer::onPrepared(const Reply& reply)
{
    // A refusal goes to showFightRefusal first; the general error alert appears only if that
    // returns false.
    if (reply.ok())
        startFight(m_fight, reply.data());
    else if (!showFightRefusal(FightRefusal{reply.code()}))
        ErrorAlert::getInstance().show(reply.code());
}

} // namespace qen
