/*
 * Creates the layers that the main scene hosts and hands each over under a string key, together
 * with a background index. The layers are made once, when the screens are registered, and not when
 * they are first shown. Other code reaches them through the key alone, so a key is a contract with
 * callers that the compiler does not check.
 */
#include "app/Screens.h"

#include "challenge/ActivityRank.h"
#include "challenge/ChallengeConfirmLayer.h"
#include "growth/bag/BagLayer.h"
#include "growth/bag/GoodsSelectLayer.h"
#include "growth/forge/StrengthenLayer.h"
#include "growth/forge/SuitLayer.h"
#include "growth/role/AttributeLayer.h"
#include "growth/role/GrowthLayer.h"
#include "growth/skill/SkillLayer.h"
#include "growth/skill/SkillUpdateLayer.h"
#include "growth/soul/SoulLayer.h"
#include "growth/soul/UpSoulLayer.h"
#include "growth/soul/UpSoulSelectLayer.h"
#include "growth/soul/hunt/HuntSoulLayer.h"
#include "growth/talent/TalentLayer.h"
#include "hub/home/HomeLayer.h"
#include "hub/mail/EmailInfoLayer.h"
#include "hub/mail/EmailLayer.h"
#include "hub/main/MainScene.h"
#include "hub/settings/DownloadLayer.h"
#include "hub/settings/HelpLayer.h"
#include "hub/settings/SettingLayer.h"
#include "hub/social/ComunicateLayer.h"
#include "hub/social/RankingLayer.h"
#include "hub/stages/AssistLayer.h"
#include "hub/stages/FightConfirmLayer.h"
#include "hub/stages/MapLayer.h"
#include "hub/stages/PointLayer.h"
#include "hub/stages/WorldLayer.h"
#include "hub/tasks/MissionLayer.h"
#include "shop/ShopLayer.h"
#include "shop/activity/ActivityLayer.h"
#include "shop/activity/limited/LimitedLayer.h"
#include "shop/draw/ShopLotteryLayer.h"
#include "shop/draw/ShopLotteryLayer_Ani.h"
#include "shop/goods/ShopPropLayer.h"
#include "shop/recharge/ShopRechargeLayer.h"
#include "shop/secret/ShopBlackLayer.h"
#include "shop/vip/VipLayer.h"

namespace qen {

// Each with the index of its background.
void registerLayers(MainScene& main)
{
    // The key is written out and not derived from the class: renaming a class leaves its key
    // valid, while changing a key means changing each place that looks it up.
    main.registerLayer("AttributeLayer", make<AttributeLayer>(), 8);
    main.registerLayer("SkillLayer", make<SkillLayer>(), 1);
    main.registerLayer("SkillUpdateLayer", make<SkillUpdateLayer>(), 1);
    // This key, like those of SkillUpdateLayer, ShopLayer and StrengthenLayer, is passed by the
    // battle scene to the main scene when the player leaves a battle to grow stronger. The four
    // must match the names in GameScene::onPopBack.
    main.registerLayer("TalentLayer", make<TalentLayer>(), 1);
    main.registerLayer("BagLayer", make<BagLayer>(), 1);
    main.registerLayer("GoodsSelectLayer", make<GoodsSelectLayer>(), 1);
    main.registerLayer("ShopLayer", make<ShopLayer>(), 3);
    main.registerLayer("ShopPropLayer", make<ShopPropLayer>(), 1);
    main.registerLayer("ShopPropVipLayer", make<ShopPropVipLayer>(), 1);
    main.registerLayer("WorldLayer", make<WorldLayer>(), 5);
    main.registerLayer("MapLayer", make<MapLayer>(), 1);
    main.registerLayer("PointLayer", make<PointLayer>(), 1);
    main.registerLayer("StrengthenLayer", make<StrengthenLayer>(), 1);
    main.registerLayer("SuitLayer", make<SuitLayer>(), 1);
    // The key is shorter than the class name here, so a lookup by "FightConfirmLayer" would not
    // match it.
    main.registerLayer("FightConfirm", make<FightConfirmLayer>(), 2);
    main.registerLayer("HomeLayer", make<HomeLayer>(), 7);
    main.registerLayer("MissionLayer", make<MissionLayer>(), 1);
    main.registerLayer("RankingLayer", make<RankingLayer>(), 1);
    main.registerLayer("ActivityLayer", make<ActivityLayer>(), 2);
    main.registerLayer("EmailLayer", make<EmailLayer>(), 1);
    main.registerLayer("EmailInfoLayer", make<EmailInfoLayer>(), 1);
    // HostMessages looks this key up as a ShareListener to report a finished share.
    main.registerLayer("SettingLayer", make<SettingLayer>(), 1);
    main.registerLayer("DownloadLayer", make<DownloadLayer>(), 1);
    main.registerLayer("HelpLayer", make<HelpLayer>(), 1);
    main.registerLayer("LimitedLayer", make<LimitedLayer>(), 2);
    main.registerLayer("ChallengeConfirmLayer", make<ChallengeConfirmLayer>(), 2);
    // The two lottery layers share background 4, which no other layer here uses.
    main.registerLayer("ShopLotteryLayer", make<ShopLotteryLayer>(), 4);
    main.registerLayer("ShopLotteryLayer_Ani", make<ShopLotteryLayer_Ani>(), 4);
    main.registerLayer("ComunicateLayer", make<ComunicateLayer>(), 1);
    main.registerLayer("AssistLayer", make<AssistLayer>(), 1);
    main.registerLayer("VipLayer", make<VipLayer>(), 1);
    main.registerLayer("GrowthLayer", make<GrowthLayer>(), 0);
    main.registerLayer("HuntSoulLayer", make<HuntSoulLayer>(), 2);
    main.registerLayer("UpSoulSelectLayer", make<UpSoulSelectLayer>(), 1);
    main.registerLayer("SoulLayer", make<SoulLayer>(), 1);
    main.registerLayer("UpSoulLayer", make<UpSoulLayer>(), 1);
    main.registerLayer("ShopBlackLayer", make<ShopBlackLayer>(), 1);
    // Looked up as a PaymentListener from two places: when a payment message arrives, and when the
    // game returns to the foreground and asks about paid orders.
    main.registerLayer("ShopRechargeLayer", make<ShopRechargeLayer>(), 1);
    main.registerLayer("ActivityRank", make<ActivityRank>(), 1);
}

} // namespace qen
