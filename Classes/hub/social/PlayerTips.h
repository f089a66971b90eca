// Another player's card: figures, worn equipment and skill. Cards that were fetched lately are shown again at once.
#pragma once

#include "core/Request.h"
#include "core/Roles.h"

#include <deque>

namespace qen {

/// The first element of the argument [kind, IntegerU64 id].
enum class PlayerCardKind {
    Listed = 1101,
    /// Found by a search, and so offered as a friend.
    Searched = 1102,
};

void showPlayerCard(std::uint64_t id, PlayerCardKind kind = PlayerCardKind::Listed);
/// For when a friendship has begun or ended.
void forgetPlayerCard(std::uint64_t id);

class PlayerTips : public Tips, public CachesData {
public:
    void onTouchEnded(const Touch&) override;
    void clearData() override { m_cache.clear(); }
    void forget(std::uint64_t id);

protected:
    void onEnter() override;

private:
    struct PlayerData {
        Json::Value card;
        std::uint64_t id = 0;
        std::int64_t fetchedAt = 0;
    };

    void onViewed(const Reply& reply);
    void createScene(JsonView card);
    void onApply(std::uint64_t id);

    /// Newest first.
    std::deque<PlayerData> m_cache;
};

} // namespace qen
