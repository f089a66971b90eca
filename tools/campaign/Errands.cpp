/*
 * Describes each errand as data: a name, the hero level it needs and the script lines that carry
 * it out. Campaign hands the lines to the driver one by one, and the first that fails ends the
 * attempt. Many errands therefore close with a line that checks the outcome, such as a wait for a
 * node or a test of the player's state, so that tapping through the screens is not enough to count
 * as done.
 */
#include "tools/campaign/Errands.h"

namespace qen::campaign {

// The table is built on the first call and shared by all later ones, so a reference to an errand
// stays valid for the whole run. Names must be unique, because Campaign remembers finished errands
// by name and would skip a second one of the same name. Errands are tried in table order: at level
// 6, those marked 5 and 6 that have not worked yet are tried, while "side gigs" waits for level 7.
// The end of the campaign demands that every entry has worked once, so a new one must be within
// reach of a hero who plays the story through.
const std::vector<Errand>& errands()
{
    // clang-format off
    static const std::vector<Errand> all = {
        {"mail", 5, {"tap ui_btn_more", "tap ui_btn_mail", R"(tap "Welcome to the stage!")", "tap ui_btn_getReward",
            "until ui_btn_delete 5"}},
        {"gift code", 5, {"tap ui_btn_activity", "tap tab_ActivityGift", "tap ui_input_code", "type ENCORE",
            "tap ui_btn_get", "state attadd.cny > 0"}},
        {"check-in", 5, {"tap ui_btn_activity", "tap tab_DailyReward", "tap ui_btn_get", "until img_claimed 5"}},
        {"missions", 5, {"tap ui_btn_task", R"(tap "Pass the Sound Check"~btn_claim)",
            R"(absent "Pass the Sound Check")"}},
        {"daily tasks", 5, {"tap ui_btn_daily", R"(tap "Play 200 Perfects"~ui_btn_get)", "state attadd.cny > 0"}},
        {"limited events", 5, {"tap ui_btn_limit", R"(tap "Win 3 stages"~ui_btn_get)", "until img_claimed 5"}},
        {"friends", 5, {"tap ui_btn_more", "tap ui_btn_friend", R"(tap "Pip"~ui_btn_agree)", "tap ui_btn_friends",
            R"(until "Pip"~ui_btn_del 5)"}},
        {"talents", 5, {"tap ui_btn_growth", "tap ui_btn_talent", "wait 1", "tap ui_btn_LVUp", "state attadd.sbp < 0"}},
        {"shop", 6, {"tap ui_btn_add_gold", R"(tap "Hat of Coins"~ui_btn_buy)", "tap ui_btn_ok",
            "state attadd.coins 10000"}},
        {"skill upgrade", 6, {"tap ui_btn_hero", "poke pnl_skill", "tap ui_btn_up", "tap ui_btn_up_normal",
            "state attadd.coins < 0"}},
        {"sweep", 6, {"tap ui_btn_level", "until WorldLayer", "tap 320 500", "tap MapLayer/Panel_point",
            "tap PointLayer/Panel_point:2", "tap ui_btn_sweep", "tap SweepResultLayer/btn_ok"}},
        {"charts", 6, {"tap ui_btn_left", "tap ui_btn_rank_fight", "tap ui_btn_fight", "tap FightConfirm/ui_btn_fight",
            "play 40", "until AccountScene"}},
        {"side gigs", 7, {"tap ui_btn_level", "tap ui_btn_activity", R"(tap "Jukebox Jackpot")", R"(tap "Loose Change")",
            "tap ui_btn_fight", "tap ui_btn_skip", "play 40", "until AccountScene"}},
        {"grade-up", 8, {"tap ui_btn_growth", "tap ui_btn_equip_intensify", "tap ui_btn_grade", "tap ui_ctn_top",
            "tap item_10200000", "tap ui_btn_grade_super", "state attadd.coins < 0"}},
        {"secret shop", 9, {"tap ui_btn_shop", "tap btn_right", "tap btn_secret", "until btn_exchange 5"}},
        {"hard stages", 10, {"tap ui_btn_level", "tap ui_btn_hard", R"(tap "Neon Remix")", "tap PointLayer/Panel_point",
            "tap ui_btn_fight", "tap ui_btn_skip", "play 40", "until AccountScene"}},
        {"tower", 12, {"tap ui_btn_right", "tap ui_btn_pk", "tap ui_btn_begin", "tap ui_btn_skip", "play 40",
            "until ChallengeSuccessAwardLayer"}},
        {"soul hunt", 14, {"tap ui_btn_growth", "tap ui_btn_equip_hunt_life", "tap btn_hunt", "state soulstones.# > 0"}},
        {"suits", 16, {"tap ui_btn_growth", "tap ui_btn_equip_suit", "tap ui_ctn_top", "tap item_10400000",
            "until ui_btn_suit_build 5"}},
    };
    // clang-format on
    return all;
}

} // namespace qen::campaign
