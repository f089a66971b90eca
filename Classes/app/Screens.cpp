/*
 * Creates the full-screen scenes and the pop-ups and registers them with the scene manager under
 * string names. Two small templates do the work and differ in the flag they pass on. The list is
 * handed to the game's initialization at launch, and other code later opens or finds a screen by
 * its name, so the names here and at the callers must agree.
 */
#include "app/Screens.h"

#include "battle/GamePauseLayer.h"
#include "battle/GameReviveLayer.h"
#include "battle/GameScene.h"
#include "battle/SongLoadScene.h"
#include "battle/results/AccountScene.h"
#include "battle/results/AssistEnd.h"
#include "battle/results/CCAccountScene.h"
#include "battle/results/UpLevelScene.h"
#include "battle/story/DialogLayer.h"
#include "challenge/ActivityRankRuleTips.h"
#include "challenge/ChallengeExpectedAwardLayer.h"
#include "challenge/ChallengeRuleLayer.h"
#include "challenge/ChallengeSuccessAwardLayer.h"
#include "common_widget/reward/RewardAnimTips.h"
#include "common_widget/reward/RewardsViewTips.h"
#include "common_widget/reward/SimpleTips.h"
#include "core/dialog/AlertDialogLayer.h"
#include "core/dialog/ConnectingLayer.h"
#include "core/screen/SceneManager.h"
#include "growth/bag/PopSaleLayer.h"
#include "growth/role/RoleDetailsTips.h"
#include "growth/skill/SkillTips.h"
#include "growth/soul/ShowSoulTips.h"
#include "growth/soul/SoulSelectTips.h"
#include "growth/soul/SoulstoneSelect.h"
#include "growth/soul/hunt/SoulResultTips.h"
#include "growth/tips/DetailTips.h"
#include "growth/tips/EquipmentTips.h"
#include "growth/tips/ItemGetListTips.h"
#include "growth/tips/SellBooksTips.h"
#include "hub/guide/NewbieGuide.h"
#include "hub/main/MainScene.h"
#include "hub/settings/DownloadTips.h"
#include "hub/social/PlayerInfoTips.h"
#include "hub/social/PlayerTips.h"
#include "hub/stages/SweepResultLayer.h"
#include "hub/tasks/DailyMissionTips.h"
#include "login/BoardLayer.h"
#include "login/LoginScene.h"
#include "login/RegisterScene.h"
#include "login/ServerListTips.h"
#include "shop/activity/ActivityOpenTips.h"
#include "shop/activity/ranks/RankTips.h"
#include "shop/goods/ShopGiftTips.h"

namespace qen {
namespace {

// Makes one scene and registers it with the pop-up flag off. The screen is returned as its own
// type, so that the caller can go on setting it up, as is done for the main scene.
template <typename Screen>
std::shared_ptr<Screen> scene(const std::string& name)
{
    auto screen = make<Screen>();
    scenes().registerScene(name, screen, false);
    return screen;
}

// The same with the flag on. Nothing is returned, since no pop-up needs further setup here.
template <typename Screen>
void popup(const std::string& name)
{
    scenes().registerScene(name, make<Screen>(), true);
}

} // namespace

void registerScreens()
{
    // HostMessages finds this scene by name as a LoginListener, to pass on tokens and login
    // errors.
    scene<LoginScene>("LoginScene");
    scene<RegisterScene>("RegisterScene");
    // The main scene is registered first and then filled with its layers. The returned pointer is
    // a temporary that lives to the end of the statement, so the reference stays valid throughout
    // registerLayers.
    registerLayers(*scene<MainScene>("MainScene"));
    scene<GameScene>("GameScene");
    scene<SongLoadScene>("SongLoadScene");
    // A won battle goes to one of two result scenes by name: AccountScene for an ordinary stage,
    // CCAccountScene for a tower.
    scene<AccountScene>("AccountScene");
    scene<UpLevelScene>("UpLevelScene");
    scene<AssistEnd>("AssistEnd");
    scene<CCAccountScene>("CCAccountScene");

    popup<NewbieGuide>("NewbieGuide");
    // Pushed by the battle scene with the level code as its argument. It answers with a
    // BattlePopCode, which the battle scene handles in onPopBack.
    popup<GamePauseLayer>("GamePauseLayer");
    popup<GameReviveLayer>("GameReviveLayer");
    popup<EquipmentTips>("EquipmentTips");
    popup<PlayerInfoTips>("PlayerInfoTips");
    popup<ServerListTips>("ServerListTips");
    popup<SkillBooksTips>("SkillBooksTips");
    popup<AlmightysTips>("AlmightysTips");
    popup<ShowSoulTips>("ShowSoulTips");
    popup<SoulResultTips>("SoulResultTips");
    popup<SoulSelectTips>("SoulSelectTips");
    popup<RankTips>("RankTips");
    popup<MonsterSoulTips>("MonsterSoulTips");
    popup<SkillTips>("SkillTips");
    popup<SellBooksTips>("SellBooksTips");
    popup<SimpleTips>("SimpleTips");
    popup<ItemUseTips>("ItemUseTips");
    popup<RewardAnimTips>("RewardAnimTips");
    popup<PlayerTips>("PlayerTips");
    popup<DownloadTips>("DownloadTips");
    popup<ItemGetListTips>("ItemGetListTips");
    popup<ActivityRankRuleTips>("ActivityRankRuleTips");
    popup<ShopGiftTips>("ShopGiftTips");
    popup<RewardsViewTips>("RewardsViewTips");
    popup<SoulstoneSelect>("SoulstoneSelect");
    popup<ActivityOpenTips>("ActivityOpenTips");
    popup<DailyMissionTips>("DailyMissionTips");
    popup<AlertDialogLayer>("AlertDialogLayer");
    popup<SystemDialogLayer>("SystemDialogLayer");
    popup<ConnectingLayer>("ConnectingLayer");
    popup<BoardLayer>("BoardLayer");
    // Besides being pushed, this one is asked beforehand, as a DialogueSource, whether it has a
    // dialogue for a key. It must therefore be registered before a battle begins.
    popup<DialogLayer>("DialogLayer");
    popup<SweepResultLayer>("SweepResultLayer");
    popup<PopSaleLayer>("PopSaleLayer");
    popup<ChallengeRuleLayer>("ChallengeRuleLayer");
    popup<ChallengeExpectedAwardLayer>("ChallengeExpectedAwardLayer");
    popup<ChallengeSuccessAwardLayer>("ChallengeSuccessAwardLayer");
    popup<RoleDetailsTips>("RoleDetailsTips");
}

} // namespace qen
