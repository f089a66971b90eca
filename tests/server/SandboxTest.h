// The fixture of the server's tests: a sandbox on a fresh folder and a simulated clock, with the shipped tables.
#pragma once

#include "server/Sandbox.h"
#include "server/frame/Hero.h"
#include "tests/server/Client.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>

namespace qen::server {

constexpr int FirstStage = 60000001;
constexpr int WhiteBlade = 10100000;

class SandboxTest : public testing::Test {
protected:
    /// Noon of Saturday, 1 March 2025, in the game's time zone.
    static constexpr Time StartTime = 1'740'801'600'000;

    explicit SandboxTest(Profile profile = Profile::New);
    ~SandboxTest() override;

    /// A device that has not logged in yet.
    Client device(const std::string& name = "device") const { return {sandbox.port(), name}; }
    /// A device in area 1 with a hero: a fresh one of that nickname, or the profile's veteran.
    Client player(const std::string& nickname = "Robin") const;

    /// Reaches past the services, to put a hero into the situation that a test is about:
    /// `arrange(robin, [](Hero& hero) { earn(hero, ItemType::Cny, 500); });`
    void arrange(const Client& client, const std::function<void(Hero&)>& change) const;
    static void wait(Time time);

    const std::string folder;
    const Tables tables;
    Sandbox sandbox;
};

class VeteranTest : public SandboxTest {
protected:
    VeteranTest() : SandboxTest(Profile::Veteran) {}
};

} // namespace qen::server
