// A new player who plays well, uses what drops and never recharges. It reads the player's state to make up its mind,
// but acts by touches alone.
#pragma once

#include "tools/campaign/Errands.h"
#include "tools/drive/Driver.h"

#include <set>

namespace qen::campaign {

class Campaign {
public:
    explicit Campaign(drive::Driver& driver) : m_driver(driver) {}

    /// From the first launch to the end of the third world. Throws drive::Failure when that is not reached.
    void play();

private:
    void run(const Steps& steps);
    /// Answers whether the steps worked, and ends on the home screen either way.
    bool attempt(const Steps& steps);
    /// Follows the guide, and taps through whatever else stands between here and the home screen.
    void goHome();
    bool tapOn();

    void openNewestStage();
    void winNewestStage(int code);
    void loseByIdling();
    void restIfTired();
    void comeBackTomorrow();
    void wearTheBest();
    void strengthen();
    void tapIfThere(std::string_view button);
    /// After a defeat: sweeps the last stage won, and spends what that brings.
    void train();
    void runErrands();

    drive::Driver& m_driver;
    std::set<std::string> m_errandsDone;
    int m_days = 1;
    int m_fights = 0;
};

} // namespace qen::campaign
