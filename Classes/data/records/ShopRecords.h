// The records of shops, VIP levels, activities and tasks. Fields are named after their columns.
#pragma once

#include "data/csv/Cells.h"

#include <string>
#include <vector>

namespace qen {

class Row;
struct VipInfo;

struct ShopItem {
    /// What `limitType` can be.
    static constexpr int ForLife = 1;
    static constexpr int PerDay = 2;

    int code = 0;
    std::string name;
    std::string desc;
    int qlty = 0;
    std::string icon;
    int index = 0;
    std::vector<SubItem> rewards;
    int cny = 0;
    int coins = 0;
    int discount = 0; ///< Per cent of the price that is charged.
    int buyLimit = 0; ///< 0 for no limit.
    int limitType = 0;
    int batch = 0; ///< Not 0: several can be bought at once.
    int vip = 0;   ///< The VIP level it needs; 0 for the prop shop's goods.
    int memo = 0;  ///< Its corner mark.

    bool isDiscounted() const { return discount < 100; }
    /// In diamonds, after the discount.
    int unitPrice() const { return static_cast<int>(1LL * cny * discount / 100); }
    /// `buyLimit` with what a VIP level adds to it.
    int limitFor(const VipInfo& level) const;
    void read(const Row& row);
};

/// A diamond pack.
struct Recharge {
    int code = 0;
    std::string name;
    std::string desc;
    std::string icon;
    int cny = 0; ///< Diamonds bought.
    int rmb = 0; ///< The price, in whole currency units.
    int index = 0;
    int discount = 0; ///< Bonus diamonds.
    int type = 0;

    bool isMonthCard() const { return type == 2; }
    /// The diamonds that come on top of `cny`.
    int bonus(bool isFirstPurchase) const;
    void read(const Row& row);
};

/// A draw offer.
struct Lottery {
    int code = 0;
    int index = 0;
    int type = 0;
    int expend = 0; ///< The price.
    int acquire = 0;
    int mgp = 0;
    int discount = 0;
    int rewardType = 0;
    int freeCd = 0;
    int firstFreeCd = 0;
    std::string desc; ///< A format, filled with mgp.

    void read(const Row& row);
};

/// An offer of the secret shop.
struct Exchange {
    /// What `type` can be.
    static constexpr int ForWhitePowder = 1;
    static constexpr int ForGoldenPowder = 2;

    int code = 0;
    std::string desc;
    std::vector<SubItem> rewards;
    int consume = 0; ///< The price.
    int type = 0;
    int fixed = 0; ///< Higher offers come first.
    int weight = 0;
    int memo = 0;

    void read(const Row& row);
};

/// The top of the VIP table: below it, a limit that VIP raises is worth offering VIP for.
constexpr int HighestVip = 12;

struct VipInfo {
    int level = 0;
    int buyPower = 0;                     ///< Power purchases a day, beyond everybody's.
    int skip = 0;                         ///< Not 0: may sweep cleared stages.
    std::vector<SubItem> buyShopAddition; ///< Extra purchases, by shop goods code.
    int elitePoint = 0;                   ///< Fights that can be bought against a monster of quality 2.
    int bossPoint = 0;                    ///< The same for quality 3.
    int vipDrop = 0;
    int battleRevive = 0;
    std::vector<SubItem> buyActivityPointAddition; ///< Fights that can be bought, by activity map code.
    int rebirth = 0;                               ///< Not 0: recasting is free.
    int dismantle = 0;                             ///< Not 0: dismantling a suit is free.
    int battleCoins = 0;                           ///< The tower's coin bonus, per mille.
    int battleDrop = 0;
    int coinsPointAddition = 0;
    int mgpPointAddition = 0;
    int skillbookPointAddition = 0;
    int superVipDrop = 0;
    std::vector<SubItem> gift;
    int giftOrigPrice = 0;
    int giftNowPrice = 0;
    std::vector<std::string> desc; ///< The lines of the privilege text.
    int cny = 0;                   ///< The recharged diamonds that reach this level.

    void read(const Row& row);
};

/// An item-swap offer.
struct Act_swap {
    int code = 0;
    int index = 0;
    int type = 0;
    int buyLimit = 0;            ///< 0 for no limit.
    int limitType = 0;           ///< 1 for the account's life, 2 per day.
    std::vector<SubItem> source; ///< What the player gives.
    std::vector<SubItem> rewards;

    void read(const Row& row);
};

/// The reward for the ranks from start to end of one period ranking.
struct Periodrank_reward {
    int type = 0;
    int index = 0;
    int start = 0;
    int end = 0;
    std::vector<SubItem> rewards;
    int mail = 0;

    static int keyOf(int type, int index) { return static_cast<int>(type * 10LL + index); }
    void read(const Row& row);
};

/// One day of the open check-in.
struct OpenMark {
    int day = 0;
    std::vector<SubItem> rewards;

    void read(const Row& row);
};

/// One day of the daily check-in.
struct ActivityMark {
    int day = 0;
    std::string name;
    std::string desc;
    std::vector<SubItem> rewards;

    void read(const Row& row);
};

/// A gift code's reward.
struct ActivityActive {
    int code = 0;
    std::string name;
    int type = 0;
    int amount = 0;
    std::vector<SubItem> rewards;

    void read(const Row& row);
};

/// A task of the limited-time events.
struct PeriodActivity {
    int code = 0;
    std::string desc;
    int type = 0;
    int steps = 0; ///< The progress target.
    std::vector<SubItem> rewards;

    void read(const Row& row);
};

struct Task {
    int code = 0;
    std::string desc;
    std::string rewardDesc;
    int type = 0;
    int cate = 0;
    int pre = 0;
    int steps = 0; ///< The progress target.
    std::vector<SubItem> rewards;
    bool enable = false;

    void read(const Row& row);
};

/// A message that runs across the main scene.
struct Marquee {
    int code = 0;
    int trigger = 0; ///< 1 when it names a skill, else it names an equipment.
    int param = 0;
    std::string desc; ///< The text key of its template.

    void read(const Row& row);
};

} // namespace qen
