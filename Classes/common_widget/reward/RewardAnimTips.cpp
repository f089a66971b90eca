/*
 * Stages the unveiling of a single prize. onEnter() mounts the prize and picks an effect by the
 * source; when that effect is done it calls reveal(), which fades in the background and title.
 * Only after that fade may a tap close the pop-up, which m_closable keeps track of.
 */
#include "common_widget/reward/RewardAnimTips.h"

#include "common_widget/item/Quality.h"
#include "common_widget/reward/Unveiling.h"
#include "data/Items.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/io/Sound.h"

namespace qen {
namespace {

const Vec2 PrizePlace{320, 568};
constexpr float OpeningTime = 1;
constexpr float RattleTime = 2.3F;

} // namespace

void RewardAnimTips::onEnter()
{
    m_closable = false;
    m_ui = content().add<Layout>(Unveiling::LayoutFile);
    m_prize = enterArg()[1].as<IconNode>();
    if (m_prize) {
        // The prize takes no clicks during the show; reveal() enables it again at the end.
        m_prize->disenabled();
        m_ui->mount("pnl_prize", m_prize);
        showRewardName(m_ui->label("lbl_prize"), typeOf(m_prize->item()), codeOf(m_prize->item()));
    }

    const auto onOpened = [this] { reveal(); };
    switch (source()) {
    case RewardSource::BoxOpened:
        Unveiling::showItem(*m_ui, enterArg()[2].asJson());
        // The box rattles for 2.3 s at normal speed, and reveal() follows once the burst has
        // played out.
        return Unveiling::openBox(*m_ui, PrizePlace, 1, RattleTime, onOpened);
    case RewardSource::SuitBuilt:
    case RewardSource::SuitUpgraded:
        Sound::playEffect("ef_equip_suit_build.mp3");
        // enchant() leaves this panel alone, unlike burst(), so it is hidden here.
        m_ui->hide("pnl_shake");
        return Unveiling::enchant(*m_ui, PrizePlace, onOpened);
    default: Sound::playEffect("ef_frag_combine.mp3"); return Unveiling::burst(*m_ui, PrizePlace, onOpened);
    }
}

void RewardAnimTips::onExit()
{
    Tips::onExit();
    // Reset along with the references, so that a tap finds the pop-up closed to it until the next
    // show is over.
    m_closable = false;
    m_ui = nullptr;
    m_prize = nullptr;
}

void RewardAnimTips::onTouchEnded(const Touch&)
{
    if (m_closable)
        close(closedWithoutAction());
}

void RewardAnimTips::reveal()
{
    m_ui->show("Image_iconBg");
    m_ui->node("Image_iconBg").runAction(fadeIn(OpeningTime));
    showTitle();
    // Waits out the 1 s fades started above before it enables the prize, shows the hint and
    // accepts a tap.
    m_ui->scheduleOnce(OpeningTime, [this] {
        if (m_prize)
            m_prize->enabled();
        m_ui->show("lbl_continue");
        m_closable = true;
    });
}

void RewardAnimTips::showTitle()
{
    if (source() == RewardSource::SuitBuilt)
        return showSuitTitle("all_ui_layout_res/suit_ui_img_fuling.png");
    if (source() == RewardSource::SuitUpgraded)
        return showSuitTitle("all_ui_layout_res/suit_ui_img_shengling.png");

    // Suits have returned by now, so what is not a box takes the combining title.
    Node& title = m_ui->node(source() == RewardSource::BoxOpened ? "img_get" : "img_combine");
    title.setVisible(true);
    title.runAction(fadeIn(OpeningTime));
    Unveiling::celebrate(*m_ui, PrizePlace);
}

void RewardAnimTips::showSuitTitle(std::string_view picture)
{
    m_ui->add<ParticleSystem>("animations/anim_addsoul/xingxing.plist")->setPosition(320, 548);
    const auto title = m_ui->add<Sprite>(picture);
    title->setPosition(PrizePlace);
    // Starts transparent for the fade. The picture rises meanwhile from y 568 to 728, clear of the
    // prize.
    title->setOpacity(0);
    title->runAction(spawn(moveBy(OpeningTime, {0, 160}), fadeIn(OpeningTime)));
}

} // namespace qen
