// What the tower and the score challenge both read from their table of stages.
#pragma once

#include "data/csv/Row.h"
#include "server/frame/Tables.h"

namespace qen::server {

/// A PointChallenge's `challengeType`.
enum class ChallengeType { Tower = 1, Score = 2 };

/// `floor` is 0 for the score challenge. Null when there is no such stage.
inline const PointChallenge* findChallengeStage(const Tables& tables, ChallengeType type, int floor = 0)
{
    for (const PointChallenge& stage : tables.m_pointChallengeMap) {
        if (stage.challengeType == static_cast<int>(type) && stage.map == floor)
            return &stage;
    }
    return nullptr;
}

struct ChartLength {
    static constexpr const char* File = "challenge_point.csv";
    static constexpr const char* Key = "code";
    int judgements = 0;
    void read(const Row& row) { row.get("judgements", judgements); }
};

/// How many notes and hold ticks the stage's chart has.
inline int judgementsOf(const Tables& tables, const PointBase& stage)
{
    return tables.own<ChartLength>()[stage.code].judgements;
}

} // namespace qen::server
