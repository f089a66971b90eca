/*
 * Drops a star every half second: a timer calls dropStar, which picks the kind, size, speed and
 * starting point at random and then starts the fall. The position must be set before fall is
 * called, because the path is worked out from the height at that moment.
 */
#include "login/StarManager.h"

#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

#include <cstdlib>

namespace qen {
namespace {

constexpr float StarInterval = 0.5F;
constexpr float FallAngle = 25;

} // namespace

Star::Star(Star_type type)
    : Sprite(type == Star_type::Head ? "ui_layout_register_login/login_head.png"
                                     : "ui_layout_register_login/login_middle.png")
{
    setRotation(FallAngle);
    setAnchor({1, 1});
    setBlend(BlendScreen);
    setOpacity(0);
}

void Star::fall(float speed)
{
    // From y = 1260 the path is about (-588, -1260), some 1390 points long, which takes 2.8
    // seconds at speed 500.
    const Vec2 way = Vec2(-std::tan(glm::radians(FallAngle)), -1) * position().y;
    const float seconds = glm::length(way) / speed;
    runAction(moveBy(seconds, way));
    runAction(sequence(fadeIn(seconds / 2), fadeOut(seconds / 2), removeSelf()));
}

void StarManager::init()
{
    schedule("star", StarInterval, [this] { dropStar(); });
}

void StarManager::dropStar()
{
    const auto type = lrand48() % 15 < 5 ? Star::Star_type::Middle : Star::Star_type::Head;
    const auto star = add<Star>(type);
    star->setScale(0.2F + static_cast<float>(lrand48()) * 0x1p-31F);
    const long speed = lrand48() % 100 + (type == Star::Star_type::Head ? 500 : 300);
    const bool fromTheSide = lrand48() % 2 == 1;
    star->setPosition(fromTheSide ? Vec2(1000, lrand48() % 960) : Vec2(lrand48() % 640 + 300, 1260));
    star->fall(static_cast<float>(speed));
}

} // namespace qen
