// The page of a period ranking: the top twenty with their prizes, and the player's own place below them.
// The six rankings differ only in their initData().
#pragma once

#include "common_widget/list/ListView.h"
#include "core/Request.h"
#include "data/ItemType.h"
#include "shop/activity/MainSceneSubLayer.h"
#include "shop/activity/ranks/PeriodRanks.h"

#include <span>

namespace qen {

class ChargeRankLayer : public MainSceneSubLayer {
protected:
    virtual RankType initData() const { return RankType::Charge; }

private:
    struct Entry {
        /// 0 or less for a player who is not ranked.
        int rank = 0;
        std::string nickname;
        int score = 0;
    };

    void onEnter() override;

    void httpRequest(const std::string& service, std::string_view key, int value);
    void onHttpRespone(const Reply& reply);
    void resetData(JsonView data);
    static Entry ownEntry(JsonView data);
    void setCellData(Widget& row, const Entry& entry) const;
    std::span<const SubItem> getRewardByRank(int rank) const;
    void onClickShow() const;

    const PeriodRank& ranking() const { return PeriodRanks.at(static_cast<std::size_t>(initData())); }
    int serverType() const { return static_cast<int>(initData()) + 1; }

    std::shared_ptr<ListView> m_list;
    std::vector<Entry> m_entries;
};

class LotteryRankLayer : public ChargeRankLayer {
    RankType initData() const override { return RankType::Lottery; }
};

class ConsumeRankLayer : public ChargeRankLayer {
    RankType initData() const override { return RankType::Consume; }
};

class BoxRankLayer : public ChargeRankLayer {
    RankType initData() const override { return RankType::Box; }
};

class NormalLevelRankLayer : public ChargeRankLayer {
    RankType initData() const override { return RankType::NormalLevel; }
};

class HardLevelRankLayer : public ChargeRankLayer {
    RankType initData() const override { return RankType::HardLevel; }
};

} // namespace qen
