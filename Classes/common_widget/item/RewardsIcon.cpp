/*
 * Rewards are drawn by their type alone: lookOf gives picture and quality, and the code plays no
 * part. setData copies the item, adds that quality to the copy and rebuilds the icon, so one icon
 * can be given new data again and again. A tap passes the copy on to the pop-up.
 */
#include "common_widget/item/RewardsIcon.h"

#include "common_widget/item/Quality.h"
#include "core/screen/SceneManager.h"
#include "data/Items.h"

#include <fmt/format.h>

namespace qen {
namespace {

struct Look {
    const char* picture;
    int qlty;
};

// Experience, coins and power share one picture, and a type not listed gets the question mark with
// quality 3.
Look lookOf(ItemType type)
{
    using enum ItemType;
    switch (type) {
    case Exp:
    case Coins:
    case Power: return {"dynimic_load_res/activity_ui_img_coin.jpg", 3};
    case Sbp: return {"dynimic_load_res/activity_ui_img_sb.jpg", 4};
    case Cny: return {"dynimic_load_res/activity_ui_img_cny.jpg", 4};
    case Fbp: return {"dynimic_load_res/activity_ui_img_fbp.jpg", 2};
    case Mgp: return {"dynimic_load_res/activity_ui_img_soul.jpg", 3};
    case Bag: return {"dynimic_load_res/activity_ui_img_bag.jpg", 4};
    case WhitePowder: return {"dynimic_load_res/activity_ui_img_powder_w.jpg", 3};
    case GoldenPowder: return {"dynimic_load_res/activity_ui_img_powder_g.jpg", 4};
    case Sign1: return {"icon/icon_sign101.jpg", 4};
    case Sign2: return {"icon/icon_sign102.jpg", 4};
    case Sign3: return {"icon/icon_sign103.jpg", 4};
    case Placeholder: return {"dynimic_load_res/question_mark.jpg", 4};
    default: return {"dynimic_load_res/question_mark.jpg", 3};
    }
}

} // namespace

void RewardsIcon::setData(JsonView item, ScrollPane* table)
{
    const ItemType type = typeOf(item);
    const Look look = lookOf(type);
    m_item = item.value();
    // Replaces any quality that came with the item, so the pop-up receives the same one as the
    // frame shows.
    memberOf(m_item, "qlty") = look.qlty;

    removeAllChildren();
    // Here the picture itself takes the taps, and the frame above it is only a sprite.
    addButton(look.picture, fmt::format("reward_{}", static_cast<int>(type)), 0);
    addChild(make<Sprite>(qualityBorder(look.qlty)), 1);
    // Without a table, the icon falls back on the list that encloses it.
    setTable(table);
}

void RewardsIcon::onClick()
{
    if (m_clickable)
        scenes().pushScene("SimpleTips", JsonObject{m_item});
}

} // namespace qen
