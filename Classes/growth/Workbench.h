// What the screens on which the hero grows do alike: material rows, blinking hints and the show after an attempt.
#pragma once

#include "common_widget/item/IconTile.h"
#include "data/ItemType.h"
#include "engine/ui/Widget.h"

#include <span>

namespace qen {

/// The enter argument [FreshStart] opens a screen with nothing chosen.
constexpr int FreshStart = 100;
/// Of a price or a demand that the hero cannot meet.
constexpr Color ShortColor{255, 0, 0};

/// Something that an attempt uses up.
struct Material {
    /// The bag's entry, or a stand-in while the bag has none.
    Json::Value item;
    int have = 0;
    int need = 1;

    bool isShort() const { return have < need; }
};

/// A stacking item, as far as the bag has it.
Material findStuff(const SubItem& wanted);
std::vector<Material> findStuffs(std::span<const SubItem> wanted);
/// The first stack of universal items that stands in for that type and quality; null when there is none.
JsonView findUniversal(ItemType standsFor, int qlty);
bool isAnyShort(std::span<const Material> materials);
void spendMaterials(std::span<const Material> materials);

/// With its have/need badge. A tap opens its pop-up, which can tell where to find more.
IconTilePtr materialIcon(const Material& material);
/// Fills the row "growth/materials.json" that lies below `page`.
void showMaterials(Widget& page, std::span<const Material> materials);

/// In `usual`, or in red while the hero has less of that attribute.
void showPrice(Label& label, int price, std::string_view currency, Color usual);
bool canPay(int price, std::string_view currency);

/// The icon of what is being worked on. A tap goes through it, to the panel that picks another.
IconTilePtr stillIcon(JsonView item);
void blinkForever(Node& hint);

enum class Outcome { SkillLearnt, SkillRaised, SkillFailed, EquipmentRaised };
/// Clears `stage` and plays the outcome there with its sound: an effect on `icon`, and a word.
void showOutcome(Node& stage, const Node& icon, Outcome outcome);
/// The word alone, which drifts by `rise` points as it fades.
void floatWord(Node& stage, std::string_view picture, Vec2 from = {320, 480}, float rise = 50);

} // namespace qen
