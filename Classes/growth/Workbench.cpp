/*
 * Serves the growth screens before, during and after an attempt. findStuffs() pairs each demand
 * with what the bag holds, and the resulting list drives the material row, the check for shortages
 * and the spending. Its amounts are copies taken at that moment, so the list has to be built anew
 * once something is spent. After the attempt showOutcome() picks effect, sound and word by the
 * outcome's number.
 */
#include "growth/Workbench.h"

#include "common_widget/ScreenHelpers.h"
#include "common_widget/item/Quality.h"
#include "common_widget/reward/PublicUtility.h"
#include "core/GameManager.h"
#include "data/Items.h"
#include "data/StaticData.h"
#include "engine/anim/Armature.h"
#include "engine/io/Sound.h"
#include "engine/scene/Sprite.h"

#include <fmt/format.h>

#include <algorithm>

namespace qen {
namespace {

// The row's slots are stuff_0 to stuff_3. A fifth material would get no slot, though isAnyShort()
// and spendMaterials() would still count it.
constexpr int MaterialSlots = 4;

struct Spectacle {
    const char* movement;
    const char* sound;
    const char* word;
};

/// In the order of Outcome.
constexpr Spectacle Spectacles[] = {
    {"skill", "ef_skill_up.mp3", "all_ui_layout_res/skill_img_reminser1.png"},
    {"skill", "ef_skill_up.mp3", "all_ui_layout_res/skill_img_reminser2.png"},
    {"fail", "ef_skill_failed.mp3", "all_ui_layout_res/skill_img_reminser3.png"},
    {"equipment", "ef_equip_up.mp3", "all_ui_layout_res/strengthen_img_txt1.png"},
};

} // namespace

Material findStuff(const SubItem& wanted)
{
    const BagKind* kind = bagKindOf(wanted.type);
    const JsonView stack = kind ? player().findByCode(kind->section, wanted.code) : JsonView();
    if (stack.isNull())
        return {PublicUtility::getJsonBySbuItem({wanted.type, wanted.code, 1}), 0, wanted.amount};
    return {stack.value(), stack["amount"].asInt(), wanted.amount};
}

std::vector<Material> findStuffs(std::span<const SubItem> wanted)
{
    std::vector<Material> materials;
    std::ranges::transform(wanted, std::back_inserter(materials), findStuff);
    return materials;
}

JsonView findUniversal(ItemType standsFor, int qlty)
{
    for (const JsonView stack : player().section("almightys")) {
        const Alimighty* record = tables().m_alimightyMap.find(codeOf(stack));
        // Both must match exactly, so a universal item of higher quality does not stand in for a
        // lower one. Stacks without a record are passed over.
        if (record && record->itemType == standsFor && record->qlty == qlty)
            return stack;
    }
    return {};
}

bool isAnyShort(std::span<const Material> materials)
{
    return std::ranges::any_of(materials, &Material::isShort);
}

// Takes the full need of each material without comparing it with have, so ask isAnyShort() first.
void spendMaterials(std::span<const Material> materials)
{
    for (const Material& material : materials)
        player().subItem(material.item, material.need);
}

IconTilePtr materialIcon(const Material& material)
{
    auto icon = make<IconTile>();
    icon->setEquipmentData(material.item);
    icon->setDemo();
    icon->showGet();
    icon->drawIconTile(IconClickMode::Tips);
    // The badge added below shows the amount held against the need, in place of the tile's own
    // number.
    icon->updateStatus(IconStatus::Amount, false);
    icon->updateStatus(IconStatus::UpgradeArrow, false);
    addHaveNeedBadge(*icon, material.have, material.need);
    return icon;
}

void showMaterials(Widget& page, std::span<const Material> materials)
{
    for (int index = 0; index < MaterialSlots; ++index) {
        Widget& slot = page.widget(fmt::format("stuff_{}", index));
        // Set both ways on each call, so a slot hidden for a short list comes back for a longer
        // one.
        slot.setVisible(index < std::ssize(materials));
        if (!slot.isVisible())
            continue;
        const ItemFacts facts = describeItem(materials[index].item);
        slot.mount(fmt::format("stuff_icon_{}", index), materialIcon(materials[index]));
        showQualityName(slot.label("lbl_name"), facts.name, facts.qlty);
    }
}

bool canPay(int price, std::string_view currency)
{
    return player().attribute(currency).asInt() >= price;
}

void showPrice(Label& label, int price, std::string_view currency, Color usual)
{
    label.setText(std::to_string(price));
    // The usual colour is set again as well, so a label turns back from red once the hero can pay.
    // A price equal to what is held counts as payable.
    label.setColor(canPay(price, currency) ? usual : ShortColor);
}

IconTilePtr stillIcon(JsonView item)
{
    auto icon = IconTile::createStill(item);
    icon->ignoreTouches();
    return icon;
}

void blinkForever(Node& hint)
{
    hint.runAction(forever(sequence(fadeOut(1.1F), fadeIn(0.6F))), "blink");
}

void showOutcome(Node& stage, const Node& icon, Outcome outcome)
{
    const Spectacle& spectacle = Spectacles[static_cast<int>(outcome)];
    // Clears away the effect and word of an earlier attempt. The icon must not be below this
    // stage, as its position is read afterwards.
    stage.removeAllChildren();
    Sound::playEffect(spectacle.sound);

    // Goes through world coordinates, since icon and stage need not share a parent.
    const Vec2 center = stage.toLocal(icon.toWorld(icon.size().center()));
    const auto effect = Armature::playOn(stage, "anim_skill_up", spectacle.movement, center);
    effect->onFrameEvent([](Armature& armature, const FrameEvent& event) {
        // The effect stays until the animation sends this event, so the string has to match the
        // animation's spelling.
        if (event.name == "ensAnim")
            armature.removeFromParent();
    });

    // A failure skips the screen blend, and its word sinks from 530 to 480, where the other words
    // rise from 480 to 530.
    if (outcome == Outcome::SkillFailed)
        return floatWord(stage, spectacle.word, {320, 530}, -50);
    effect->setBlend(BlendScreen);
    floatWord(stage, spectacle.word);
}

void floatWord(Node& stage, std::string_view picture, Vec2 from, float rise)
{
    constexpr float DriftTime = 1;
    const auto word = stage.add<Sprite>(picture);
    word->setPosition(from);
    // Drift and fade run together for one second; only then does the word remove itself, so
    // callers need not keep track of it.
    word->runAction(sequence(spawn(moveBy(DriftTime, {0, rise}), fadeOut(DriftTime)), removeSelf()));
}

} // namespace qen
