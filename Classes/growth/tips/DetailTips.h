// The four pop-ups for the things that pile up in the bag: a card with name, description and price that grows with
// the description, and closes at any touch beside its buttons.
#pragma once

#include "growth/tips/ItemTips.h"

namespace qen {

class DetailTips : public ItemTips {
public:
    void onTouchEnded(const Touch&) override { close(closedWithoutAction()); }

protected:
    /// A card's layout file and the names of its widgets.
    struct Card {
        std::string file;
        std::string name = "ui_fnt_name";
        std::string description = "ui_fnt_desc";
        std::string quality = "ui_img_qlt";
        bool coloursName = false;
    };

    void showCard(const Card& card);
};

/// Skill books and their fragments.
class SkillBooksTips : public DetailTips {
    void onEnter() override;
    void use();
};

/// Universal items and their fragments.
class AlmightysTips : public DetailTips {
    void onEnter() override;
};

/// The materials of grade-ups and suits.
class MonsterSoulTips : public DetailTips {
    void onEnter() override;
};

/// Treasure boxes, keys and power medicines.
class ItemUseTips : public DetailTips {
    void onEnter() override;
    void use();
};

} // namespace qen
