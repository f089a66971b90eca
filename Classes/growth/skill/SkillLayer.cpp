/*
 * Shows the player's skills in a table and runs in one of several modes, read from the argument on
 * entry. The mode decides the heading, what a tap on an icon does and where the return button
 * leads. The result of a skill's card comes back through onPopBack, which may pass an id on to
 * choose.
 */
#include "growth/skill/SkillLayer.h"

#include "core/GameManager.h"
#include "core/Request.h"
#include "core/dialog/Alerts.h"
#include "data/InfoMap.h"
#include "data/Items.h"
#include "engine/io/Log.h"
#include "growth/bag/BagLayer.h"

#include <fmt/format.h>

namespace qen {

void SkillLayer::onEnter()
{
    if (!m_ui)
        build();
    m_mode = enterArg().isArray() ? enterArg()[0].as<SkillScreenMode>() : SkillScreenMode::Bag;
    m_keptSkill = enterArg()[1];
    Log::info("tag:\n {}", static_cast<int>(m_mode));

    m_ui->show("ui_fnt_skill", !isPicker());
    m_ui->show("ui_fnt_select", isPicker());
    showSkills();
}

void SkillLayer::build()
{
    m_ui = add<Layout>("all_ui_layout_res/ui_layout_skill.json");
    m_ui->onTap("ui_btn_return", [this] { goBack(); });
    Node& panel = m_ui->node("Panel_Table");
    m_table = panel.add<SkillTableLayer>(panel.size());
}

void SkillLayer::showSkills()
{
    const JsonView skills = player().section("skills");
    int learnt = 0;
    // An entry with id 0 is not learnt yet: ids 15, 0 and 27 give "2/3".
    for (const JsonView skill : skills)
        learnt += idOf(skill) != 0 ? 1 : 0;
    m_ui->setText("ui_alt_count", fmt::format("{}/{}", learnt, skills.size()));
    m_table->updateData(isPicker() ? IconClickMode::SkillUpgrade : IconClickMode::SkillTips);
}

void SkillLayer::onPopBack(const Value& result)
{
    // Anything but an array is read as an id, so Closed and Change have to be sorted out before
    // choose sends it to the server.
    if (result.isArray())
        return handToBag(result);
    if (result.asId() == SkillTipsResult::Closed.value)
        return;
    Log::info("tag:\n {}", result.asId());
    if (result == SkillTipsResult::Change)
        toast(text("skill_locked"));
    else
        choose(result.asId());
}

void SkillLayer::choose(std::uint64_t id)
{
    Request("skill.change").param("id", id).apply(updatePlayerFromData).send(this, [this](const Reply& reply) {
        Log::info("new data : \n {}", toJsonText(reply.json().value()));
        Log::info("Selected succeed!");
        // In the other modes the list stays open after the choice.
        if (m_mode == SkillScreenMode::FromRole)
            hub().replaceLayer("AttributeLayer");
    });
}

void SkillLayer::goBack() const
{
    using enum SkillScreenMode;
    switch (m_mode) {
    case FromRole: return hub().replaceLayer("AttributeLayer");
    case Bag: return hub().replaceLayer("GrowthLayer");
    case PickFirst: return hub().replaceLayer("SkillUpdateLayer", Value::array(NoSkill, 0, ""));
    // Gives back the icon received on entry, so the upgrade screen shows the same skill again.
    case PickAnother: return hub().replaceLayer("SkillUpdateLayer", Value::array(SkillKept, m_keptSkill, ""));
    default: return;
    }
}

} // namespace qen
