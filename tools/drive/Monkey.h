// Random play, to shake out what nobody thought of trying. The monkey is curious: it prefers what it has tapped least.
#pragma once

#include "engine/scene/Node.h"
#include "tools/drive/Driver.h"

#include <map>
#include <set>
#include <string>

namespace qen::drive {

class Monkey {
public:
    explicit Monkey(Driver& driver) : m_driver(driver) {}

    /// Each move is logged as steps of a script. Fails on a screen that it cannot get out of.
    void play(int moves);
    /// Plays on until the home screen shows, and fails if it never does.
    void findWayHome();

    /// The registered screens and hosted layers that have not been on stage.
    std::vector<std::string> screensMissed() const;

private:
    void move();
    void moveInBattle();
    void moveInMenus();
    void interrupt();
    void tapWithTwoFingers();
    void run(const std::string& step);
    /// Notes which screens are on stage, and for how long they have been.
    void lookAround();

    int below(std::size_t limit);
    bool perCent(int chance) { return below(100) < chance; }
    /// As the two arguments of a step.
    std::string anywhere(const Rect& area = DesignArea);
    std::string onALiveWidget();

    Driver& m_driver;
    std::map<std::string, int> m_timesTapped;
    std::set<std::string> m_screensSeen;
    std::string m_place;
    int m_movesInPlace = 0;
    int m_movesFromHome = 0;
};

} // namespace qen::drive
