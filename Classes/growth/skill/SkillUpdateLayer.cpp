/*
 * Shows one skill with its costs and sends the requests to learn or raise it. readArgument sets
 * the mode, the category and the layer to return to. skill() looks the entry up by category at
 * each call, so the screen follows a replaced entry without storing it. showSkill redraws from
 * that state through showFigures, showCosts and showButtons. learn and upgrade check the costs
 * first, then send a request whose apply step changes the player's state, and onLearnt and
 * onUpgraded show the outcome.
 */
#include "growth/skill/SkillUpdateLayer.h"

#include "common_widget/MultiColoredTTF.h"
#include "common_widget/ScreenHelpers.h"
#include "common_widget/item/Quality.h"
#include "core/GameManager.h"
#include "core/dialog/Alerts.h"
#include "data/InfoMap.h"
#include "data/Items.h"
#include "data/StaticData.h"
#include "growth/bag/BagLayer.h"

#include <fmt/format.h>

namespace qen {
namespace {

constexpr int LearningFailed = 403;
constexpr int HighestLevel = 404;
constexpr int BookLacks = 405;
constexpr int CoinsLack = 407;

constexpr int TriggerTypes = 3;
constexpr int AnimationZOrder = 10;
constexpr Color PriceColor{255, 198, 43};

// The number is part of the text's key: BookLacks looks up skillUpdate_info_405. Local checks and
// failed replies to an upgrade share these texts.
void explain(int code)
{
    toast(text(fmt::format("skillUpdate_info_{}", code)));
}

/// Null at the highest level.
const Skill* nextLevelOf(JsonView skill)
{
    return tables().m_skillMap.find(tables().m_skillMap[codeOf(skill)].nextSkill);
}

int runes()
{
    return player().attribute("skillUpdateRune").asInt();
}

} // namespace

void SkillUpdateLayer::onEnter()
{
    if (!m_ui)
        build();
    readArgument();
    showSkill();
}

void SkillUpdateLayer::onExit()
{
    // The animation layer is built once and kept, so what is left on it would still be there at
    // the next entry.
    m_animationLayer->removeAllChildren();
    MainSceneLayer::onExit();
}

void SkillUpdateLayer::build()
{
    m_ui = add<Layout>("all_ui_layout_res/ui_layout_skillUpdateLayer.json");
    m_ui->onTap("ui_btn_return", [this] { hub().replaceLayer(m_returnLayer); });
    m_ui->onTap("content_panel", [this] { pick(); });
    m_ui->onTap("ui_btn_up_normal", [this] { upgrade(UpgradeKind::Normal); });
    m_ui->onTap("ui_btn_up_lucky", [this] { upgrade(UpgradeKind::Lucky); });
    m_ui->onTap("ui_btn_study", [this] { learn(); });
    blinkForever(m_ui->node("ui_bnt_skill_select2"));
    blinkForever(m_ui->node("ui_bnt_skill_change2"));
    bob(m_ui->node("ui_img_up_arrow"));
    bob(m_ui->node("ui_img_down_arrow"));

    m_animationLayer = make<Node>();
    addChild(m_animationLayer, AnimationZOrder);
}

void SkillUpdateLayer::readArgument()
{
    const Value& argument = enterArg();
    m_mode = argument.isArray() ? argument[0].as<SkillScreenMode>() : SkillScreenMode::NoSkill;
    // An argument without an icon leaves m_category as it was, which is how SkillGiven alone
    // brings back the skill shown last.
    if (const auto icon = argument[1].as<IconTile>())
        m_category = Skill::cateOf(codeOf(icon->item()));
    // No argument resets the way back to the growth menu, while an empty name leaves it as an
    // earlier entry set it.
    if (argument.isNull())
        m_returnLayer = "GrowthLayer";
    else if (!argument[2].asString().empty())
        m_returnLayer = argument[2].asString();
}

void SkillUpdateLayer::onPopBack(const Value& result)
{
    if (result.isArray())
        handToBag(result);
    showSkill();
}

void SkillUpdateLayer::showSkill()
{
    // Three facts decide which parts are seen: record is null while no skill is chosen, next is
    // null at the highest level, and owned tells raising from learning. At the highest level the
    // figures and ui_info_max appear, but no costs.
    const Skill* record = tables().m_skillMap.find(codeOf(skill()));
    const Skill* next = nextLevelOf(skill());
    const bool owned = idOf(skill()) != 0;

    for (const char* part : {"ui_bnt_skill_select2", "lbl_no_skill", "ui_info"})
        m_ui->show(part, record == nullptr);
    for (const char* part : {"ui_bnt_skill_change2", "skill_info", "update_info"})
        m_ui->show(part, record != nullptr);
    for (const char* part : {"update_panel", "text_cost"})
        m_ui->show(part, next && owned);
    for (const char* part : {"study_panel", "text_study"})
        m_ui->show(part, next && !owned);
    m_ui->show("book_panel", next != nullptr);
    m_ui->show("ui_info_max", record && !next);
    m_ui->mount("ui_icon_skill", record ? stillIcon(skill()) : nullptr);

    // For a skill not learnt yet the next level is withheld, so its figures appear without
    // increases; the costs are still drawn.
    if (record)
        showFigures(*record, owned ? next : nullptr);
    if (next)
        showCosts(*next);
}

void SkillUpdateLayer::showFigures(const Skill& record, const Skill* next)
{
    const SkillCate& category = tables().m_skillCateMap[record.cate];
    showQualityName(m_ui->label("ui_text_skill_name"), category.name, category.qlty);
    m_ui->setText("ui_text_skill_level", record.level);
    m_ui->setText("ui_text_skill_require", record.triggerAmount);
    for (int type = 0; type < TriggerTypes; ++type)
        m_ui->show(fmt::format("ui_img_cast_type_{}", type), type == category.triggerType);
    showMarkup(m_ui->label("text_effect_desc"), describeEffect(record, next));

    m_ui->show("upgrade_info", next != nullptr);
    if (next) {
        // The level appears as a difference, the trigger amount as the next level's full value:
        // from level 4 to 5 with amounts 3 and 4, the labels read 1 and 4.
        m_ui->setText("ui_text_skill_level_n", next->level - record.level);
        m_ui->setText("ui_text_skill_require_n", next->triggerAmount);
    }
}

void SkillUpdateLayer::showCosts(const Skill& next)
{
    m_ui->mount("ui_icon_book", materialIcon(bookFor(skill())));
    m_ui->setText("lbl_book", text(idOf(skill()) == 0 ? "skill_learn_odds" : "skill_update_odds"));
    showPrice(m_ui->label("ui_text_coins"), next.updateCoins, "coins", PriceColor);
    showPrice(m_ui->label("ui_text_dimos"), next.updateCny, "cny", PriceColor);
    // A rune stands in for the diamonds, so one of the two prices is seen: with 3 runes the text
    // is "3/1" and the diamond price is hidden.
    m_ui->setText("ui_text_runes", fmt::format("{}/1", runes()));
    m_ui->show("runes", runes() >= 1);
    m_ui->show("dimos", runes() < 1);
    showButtons(next);
}

void SkillUpdateLayer::showButtons(const Skill& next)
{
    // The same checks as a tap makes, in the same order: the first that fails is the one a tap tells of.
    const bool bookShort = bookFor(skill()).isShort();
    const std::string plain = bookShort                            ? text("skill_short_book")
                              : !canPay(next.updateCoins, "coins") ? text("skill_short_coins")
                                                                   : "";
    // Counts when nothing stops the plain upgrade, so a short book or short coins are told of
    // first.
    const bool luckyShort = plain.empty() && runes() < 1 && !canPay(next.updateCny, "cny");
    // Each button keeps saying what it is, and what stops them is said once, beside the book, in place of the odds.
    if (idOf(skill()) == 0)
        return showAllowed(
            {{m_ui->button("ui_btn_study"), text("skill_learn"), bookShort ? text("skill_short_book") : ""}},
            m_ui->label("lbl_short"), &m_ui->node("lbl_book"));
    showAllowed({{m_ui->button("ui_btn_up_normal"), text("skill_upgrade"), plain},
                 {m_ui->button("ui_btn_up_lucky"), text("skill_upgrade_lucky"),
                  luckyShort ? text("skill_short_diamonds") : plain}},
                m_ui->label("lbl_short"), &m_ui->node("lbl_book"));
}

void SkillUpdateLayer::pick() const
{
    hub().replaceLayer("SkillLayer", skill().isNull()
                                         ? Value::array(SkillScreenMode::PickFirst)
                                         : Value::array(SkillScreenMode::PickAnother, IconTile::create(skill())));
}

void SkillUpdateLayer::learn()
{
    // For a skill with id 0 bookFor does not turn to universal books, hence the fixed "almighty"
    // value below.
    const Material book = bookFor(skill());
    if (book.isShort())
        return explain(BookLacks);

    Request("skill.unlock")
        .param("categoryCode", m_category)
        .param("skillBookId", idOf(book.item))
        .param("almighty", "false")
        .apply([book](JsonView learnt) {
            // Runs when the reply has come and learn has long returned, so the book is captured by
            // value.
            replaceSkill(learnt);
            player().subItem(book.item, book.need);
        })
        .send(this, &SkillUpdateLayer::onLearnt, OwnCodes);
}

void SkillUpdateLayer::onLearnt(const Reply& reply)
{
    if (reply.code() == LearningFailed)
        floatWord(*m_animationLayer, "all_ui_layout_res/skill_img_reminser3.png");
    if (!reply.ok())
        return;
    // Redrawn first, so the icon already shows the learnt skill when the outcome plays.
    showSkill();
    showOutcome(*m_animationLayer, m_ui->node("ui_icon_skill"), Outcome::SkillLearnt);
}

void SkillUpdateLayer::upgrade(UpgradeKind kind)
{
    const Skill* next = nextLevelOf(skill());
    const Material book = bookFor(skill());
    // Has to come before the price checks, which read through next. From the book on, the order
    // matches showButtons, so a tap gives the same reason as the label.
    if (!next)
        return explain(HighestLevel);
    if (book.isShort())
        return explain(BookLacks);
    if (!canPay(next->updateCoins, "coins"))
        return explain(CoinsLack);
    if (kind == UpgradeKind::Lucky && runes() < 1 && !canPay(next->updateCny, "cny"))
        return showAlertDialog(text("cny_not_enough"), AlertRecharge);

    Request("skill.update")
        .param("id", idOf(skill()))
        .param("skillBookId", idOf(book.item))
        .param("extra", kind == UpgradeKind::Lucky ? "true" : "false")
        .param("almighty", typeOf(book.item) == ItemType::Almighty ? "true" : "false")
        .apply([book](JsonView data) {
            // This tells whether the upgrade itself worked, apart from the reply being ok. If it
            // did not, the entry is not replaced here, but the book is taken off in both cases.
            if (data["success"].asBool())
                replaceSkill(data["skill"]);
            player().subItem(book.item, book.need);
            updatePlayer(data);
        })
        .send(this, &SkillUpdateLayer::onUpgraded, OwnCodes);
}

void SkillUpdateLayer::onUpgraded(const Reply& reply)
{
    if (!reply.ok())
        return explain(reply.code());
    // An ok reply can still carry a failed upgrade, so the animation goes by the success field.
    showOutcome(*m_animationLayer, m_ui->node("ui_icon_skill"),
                reply.data()["success"].asBool() ? Outcome::SkillRaised : Outcome::SkillFailed);
}

} // namespace qen
