// Rewards: putting them into the player's state, making their icons, and floating them over the screen.
//
//     Request("mail.accept").param("id", id).apply(grantRewards).send(this, &MailLayer::onItemsTaken);
//     PublicUtility::showRewardsAnim(reply.data()["rewards"]);
//     mountRewards(row, "pnl_reward%d", task.rewards);
#pragma once

#include "common_widget/item/IconNode.h"
#include "data/ItemType.h"
#include "engine/ui/Widget.h"

#include <optional>
#include <span>

namespace qen {

/// Which gains of the last player update float along with the rewards.
enum RewardAnimFlags {
    GainCoins = 1,
    GainCny = 2,
    GainMgp = 4,
    GainSbp = 8,
    GainWhitePowder = 16,
    GainGoldenPowder = 32,
};

namespace PublicUtility {

/// Merges one item into its list in the bag. Currencies are ignored: they come with the player update.
void dealWithRewards(JsonView item);
/// The same for every element of an array.
void dealWithAllRewards(JsonView items);
/// For the "rewards" of a reply's data, or else its one "reward".
void recevieReward(JsonView data);

/// {"code", "type", "count"}, as the server would send the entry.
ItemJson getJsonBySbuItem(const SubItem& item);
/// The icon of any reward, with its "count".
IconPtr showReward(JsonView item, bool clickable = true, std::optional<int> priority = {}, ScrollPane* table = nullptr);
IconPtr showReward(const SubItem& item, bool clickable = true);
void setRewardTouchState(IconNode& icon, bool clickable);

/// Floats a reward or an array of them, and then the gains named by `flags`, one after another above every pop-up.
void showRewardsAnim(JsonView rewards, int flags = 0);

/// "E" to "SSS" for 1 to 8, else empty.
std::string getGradeStr(int grade);

} // namespace PublicUtility

/// For Request::apply(): the data's rewards go into the bag, and its "player" becomes the hero's attributes.
void grantRewards(JsonView data);

/// Puts the reward's icon on a slot of a layout, in place of the last one.
IconPtr mountReward(Widget& ui, std::string_view slot, JsonView item, bool clickable = true);
IconPtr mountReward(Widget& ui, std::string_view slot, const SubItem& item, bool clickable = true);
/// Fills the slots that a pattern such as "pnl_reward%d" names, from 0 or from 1 on. Slots left over are hidden, and
/// rewards left over are not shown.
void mountRewards(Widget& ui, std::string_view slots, JsonView items, bool clickable = true);
void mountRewards(Widget& ui, std::string_view slots, std::span<const SubItem> items, bool clickable = true);

} // namespace qen
