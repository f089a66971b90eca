#include "core/net/HeartBeat.h"

#include "core/GameManager.h"
#include "core/Request.h"
#include "core/Roles.h"
#include "core/Utility.h"
#include "core/dialog/Alerts.h"
#include "data/InfoMap.h"
#include "engine/action/Scheduler.h"
#include "engine/io/Log.h"

#include <fmt/core.h>

#include <chrono>
#include <utility>

namespace qen {
namespace {

constexpr int BeatInterval = 120;
/// Makes the first beat due at the first check.
constexpr int HeadStart = 180;
/// UTC+8 less two minutes, so that the server has surely turned its day when we ask.
constexpr std::chrono::seconds DayOffset{28680};

std::int64_t epochSeconds()
{
    return Utility::getUnixTime() / 1000;
}

unsigned dayOfMonth(std::int64_t serverMs)
{
    using namespace std::chrono;
    const sys_seconds local(seconds(serverMs / 1000) + DayOffset);
    return static_cast<unsigned>(year_month_day(floor<days>(local)).day());
}

} // namespace

void HeartBeat::init()
{
    heartBeatPtr = share(*this);
    m_lastMark = epochSeconds() - HeadStart;
    Scheduler::getInstance().everyFrame(*this, [this](float dt) { update(dt); });
}

void HeartBeat::update(float dt)
{
    m_sinceCheck += dt;
    if (m_sinceCheck <= 1)
        return;
    m_sinceCheck -= 1;
    if (epochSeconds() - m_lastMark <= BeatInterval)
        return;
    m_lastMark = epochSeconds();
    if (m_beating)
        Request("heartbeat").silent().onFailure(onBeatFailed).send(this, &HeartBeat::onBeat);
}

void HeartBeat::onBeat(const Reply& reply)
{
    ++beatCount;
    const unsigned today = dayOfMonth(reply.data().asInt64());
    if (std::exchange(m_day, today).value_or(today) != today && player().section("inited").asBool())
        refreshDay();
}

void HeartBeat::onBeatFailed(const Reply& reply)
{
    if (beatCount == 0 && (reply.code() == SessionExpired || reply.code() == SessionReplaced))
        showSystemDialog(text(fmt::format("relogin{}", reply.code())), AlertRelogin2, PopResultClosed, PopResultClosed);
}

void HeartBeat::refreshDay()
{
    Request("player.getInit").send([](const Reply& reply) {
        // Only a sound reply replaces the hero; a spoilt one leaves him as he was until the next day or login.
        if (!DataManager::holdsHero(reply.data()) || !player().appendInitData(reply.json()))
            return Log::warning("the day's refresh holds no hero");
        player()["inited"] = true;
        updatePlayer(reply.data());
        hub().updateAttributeData();
        hub().checkMaxAnim();
        Log::info("a new day: the hero is loaded afresh");
    });
}

} // namespace qen
