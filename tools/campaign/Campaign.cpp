/*
 * Plays the story by following each stage's link to the next, and between stages improves the hero
 * and does the errands. Decisions come from the player's data and the game's tables, while every
 * action is a step or a tap given to the driver. Most helpers start from the home screen and
 * return to it through goHome(), which also plays any battle it finds on the way. A drive::Failure
 * ends the campaign unless it arises from the steps given to attempt().
 */
#include "tools/campaign/Campaign.h"

#include "core/GameManager.h"
#include "core/Roles.h"
#include "core/screen/SceneManager.h"
#include "data/Items.h"
#include "data/StaticData.h"
#include "tools/drive/LanePlayer.h"
#include "tools/drive/Stage.h"

#include <fmt/format.h>

#include <algorithm>

namespace qen::campaign {
namespace {

namespace Stage = drive::Stage;
using drive::Failure;

constexpr int FirstStage = 60000001;
/// The stages at which a player who touches nothing is shown to lose.
constexpr std::array IdleStages{60000012, 60002023};
/// Milliseconds late: well played, but not by a machine.
constexpr auto Play = "play 40";
/// On nothing but the backdrop, so it closes pop-ups and moves dialogues on.
const Vec2 Margin{2, 954};

int level()
{
    return player().attribute("level").asInt();
}

bool canTap(std::string_view name)
{
    return std::ranges::any_of(Stage::find(name), Stage::takesTap);
}

// Goes by the player's own record, not by what the screen shows: a grade above 0 is a win.
bool isWon(const PointBase& stage)
{
    const JsonView map = player().section("points")[std::to_string(stage.world)][std::to_string(stage.map)];
    return map[indexOfCode(map, stage.code)]["grade"].asInt() > 0;
}

} // namespace

void Campaign::play()
{
    run({R"(until "The show must go on!")", "tap 2 954", "tap btn_enter", "tap ui_btn_getName", "wait 1",
         "tap ui_btn_ok", "tap ui_btn_skip"});
    goHome();

    // The chain ends at the first link that names no row of the table.
    for (auto* stage = tables().m_pointNormalMap.find(FirstStage); stage;
         stage = tables().m_pointNormalMap.find(stage->next)) {
        // Lost on purpose first, then won like the others. Both fights count in m_fights.
        if (std::ranges::count(IdleStages, stage->code) > 0)
            loseByIdling();
        winNewestStage(stage->code);
        fmt::print("Day {}: won {}, at level {} and might {}\n", m_days, stage->name, level(),
                   player().attribute("fc").asInt());
        // New pieces go on first, so that strengthen() spends on what is really worn. Errands run
        // before it and so have first call on the coins.
        wearTheBest();
        runErrands();
        strengthen();
        if (stage->world != tables().m_pointNormalMap[stage->next].world)
            comeBackTomorrow();
    }

    run({"insync", "state attribute.vip 0"});
    // attempt() lets an errand fail quietly after any number of stages, so this is where one that
    // has never worked comes to light.
    for (const Errand& errand : errands())
        if (!m_errandsDone.contains(errand.name))
            throw Failure("the hero never got to " + errand.name);
    fmt::print("Through on day {}, at level {}, after {} fights of the story.\n", m_days, level(), m_fights);
}

void Campaign::run(const Steps& steps)
{
    for (const std::string& step : steps)
        m_driver.run(step);
}

bool Campaign::attempt(const Steps& steps)
{
    bool worked = true;
    try {
        run(steps);
    } catch (const Failure& failure) {
        // A failure whose text begins with "missing" is no failed errand and must end the run. The
        // test relies on the wording where it is thrown.
        if (std::string_view(failure.what()).starts_with("missing"))
            throw;
        worked = false;
    }
    // Outside the try block: when even the way home is blocked, the failure goes on to the caller.
    goHome();
    return worked;
}

void Campaign::goHome()
{
    // With half a second before each look, this gives up after at least 300 simulated seconds.
    constexpr int MostTaps = 600;
    for (int taps = 0; taps < MostTaps; ++taps) {
        m_driver.wait(0.5F);
        if (!tapOn())
            return;
    }
    throw Failure("there is no way home");
}

// Takes one step towards the home screen. It answers false only when that screen is up with no
// pop-up, dialogue or running guide over it, and goHome() stops on that answer.
bool Campaign::tapOn()
{
    if (Stage::has("guide_highlight")) {
        run({"poke guide_highlight"});
        return true;
    }
    // The order matters when several can be tapped: the first one wins, so a cancel button goes
    // before any that confirms.
    for (const auto* way : {"ui_btn_cancel", "AlertDialogLayer/ui_btn_ok_0", "ActivityOpenTips/ui_btn_get",
                            "ui_btn_text_give_up", "AccountScene/ui_btn_ok", "ui_btn_finished"}) {
        if (canTap(way)) {
            m_driver.tap(way);
            return true;
        }
    }
    // A battle is played on only when nothing covers it. Otherwise a tap on the margin has to
    // clear the way first.
    const bool isFree = !scenes().hasPopup() && !Stage::has("guide_dialogue");
    if (isFree && Stage::has("GameScene"))
        run({Play});
    else if (isFree && !guide().isPlaying() && Stage::has("HomeLayer"))
        return false;
    else if (canTap("ui_btn_home"))
        m_driver.tap("ui_btn_home");
    else
        m_driver.tap(Margin);
    return true;
}

void Campaign::openNewestStage()
{
    // Must come before any navigation, since a rest ends on the home screen.
    restIfTired();
    // The ring stays where an errand has turned it, and the list of worlds may first celebrate a new one.
    for (int turns = 0; turns < 2 && Stage::middleOf(*Stage::find("ui_btn_level").at(0)).x != ScreenCenter.x; ++turns)
        run({"tap ui_btn_right", "wait 2"});
    run({"tap ui_btn_level", "wait 1", "absent world_unlock", "tap 320 500", "tap MapLayer/Panel_point",
         "tap PointLayer/Panel_point", "tap ui_btn_fight", "tap ui_btn_skip", "until GameScene"});
    ++m_fights;
}

// The record is checked before each try, so a stage already won costs no fight. A stage gets five
// fights, with training before each but the first.
void Campaign::winNewestStage(int code)
{
    constexpr int MostTries = 5;
    for (int tries = 0; !isWon(tables().m_pointNormalMap[code]); ++tries) {
        if (tries == MostTries)
            throw Failure(fmt::format("stage {} cannot be won", code));
        if (tries > 0)
            train();
        openNewestStage();
        // This is what fights the battle: tapOn() plays whenever it finds GameScene uncovered.
        goHome();
    }
}

void Campaign::loseByIdling()
{
    openNewestStage();
    // Runs before every frame of the wait and keeps dialogues moving. The frames of its own taps
    // do not count towards the 200 seconds.
    const auto isOver = [this] {
        if (Stage::has("DialogLayer"))
            m_driver.tap(Margin);
        return Stage::has("GameReviveLayer") || Stage::has("AccountScene");
    };
    // The offer to revive is the proof of defeat. Reaching AccountScene instead counts as not
    // having lost.
    if (!m_driver.waitUntil(isOver, 200) || Stage::has("AccountScene"))
        throw Failure("an idle player has not lost");
    fmt::print("Day {}: lost by idling\n", m_days);
    goHome();
}

void Campaign::restIfTired()
{
    constexpr int EnoughPower = 20;
    if (player().attribute("power").asInt() < EnoughPower)
        comeBackTomorrow();
}

void Campaign::comeBackTomorrow()
{
    ++m_days;
    // The clock jumps a day while the game is in the background, as it does for a player who is
    // away.
    run({"background", "clock +24", "foreground", "wait 5"});
    goHome();
}

void Campaign::wearTheBest()
{
    const auto record = [](JsonView piece) { return tables().m_equipmentMap[codeOf(piece)]; };
    for (int position = 0; position < BodyPositions; ++position) {
        const Equipment worn = record(player().wornEquipment(position));
        // Only a higher quality replaces the worn piece, so ties change nothing. At level 10, with
        // quality 2 worn, a piece of quality 3 beats one of quality 4 that needs level 12.
        Equipment best = worn;
        for (const JsonView piece : player().section("equipments")[position])
            if (record(piece).qlty > best.qlty && record(piece).userLevel <= level())
                best = record(piece);
        if (best.code == worn.code)
            continue;

        Steps steps{"tap ui_btn_hero", fmt::format("poke ui_btn_layer_box_{}", position + 1)};
        // An empty position has no piece to exchange, so its box is expected to lead straight to
        // the choice.
        if (worn.code != 0)
            steps.emplace_back("tap panel_equip/ui_btn_exchange");
        steps.insert(steps.end(), {fmt::format("tap GoodsSelectLayer/item_{}", best.code), "tap ui_btn_select",
                                   fmt::format("until AttributeLayer/item_{} 5", best.code)});
        attempt(steps);
    }
}

void Campaign::strengthen()
{
    // Something is kept back for the errands.
    constexpr int SpareCoins = 5000;
    // Below this the talents are skipped too.
    if (player().attribute("coins").asInt() < SpareCoins)
        return;
    for (int position = 0; position < BodyPositions; ++position) {
        const int code = codeOf(player().wornEquipment(position));
        if (code == 0)
            continue;
        run({"tap ui_btn_hero", fmt::format("tap item_{}", code), "tap ui_btn_strengthen", "wait 1"});
        // All four are tried in turn, and those that cannot be tapped at the moment are passed
        // over.
        for (const auto* button : {"ui_btn_grade", "ui_btn_grade_super", "ui_btn_level", "ui_btn_strengthen_super"})
            tapIfThere(button);
        goHome();
    }

    constexpr int TalentsAtATime = 3;
    run({"tap ui_btn_growth", "tap ui_btn_talent", "wait 1"});
    for (int raised = 0; raised < TalentsAtATime; ++raised)
        tapIfThere("ui_btn_LVUp");
    goHome();
}

void Campaign::tapIfThere(std::string_view button)
{
    // Looks once and does not wait, unlike Driver::tap(), so the screen must have settled before
    // the call.
    if (canTap(button))
        run({fmt::format("tap {}", button), "wait 3"});
}

void Campaign::train()
{
    constexpr int Sweeps = 10;
    // Found by name, so the errand must keep it. Its level is not checked here: a sweep that is
    // not open yet just fails in attempt().
    const Errand& sweep = *std::ranges::find(errands(), "sweep", &Errand::name);
    for (int done = 0; done < Sweeps; ++done) {
        restIfTired();
        attempt(sweep.steps);
    }
    wearTheBest();
    strengthen();
}

void Campaign::runErrands()
{
    for (const Errand& errand : errands()) {
        if (level() < errand.level || m_errandsDone.contains(errand.name))
            continue;
        restIfTired();
        // Only success is remembered. A failed errand is tried again after the next stage.
        if (attempt(errand.steps)) {
            m_errandsDone.insert(errand.name);
            fmt::print("    did: {}\n", errand.name);
        }
    }
}

} // namespace qen::campaign
