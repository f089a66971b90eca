/*
 * Emits, ages and draws the particles of one recipe. Births are counted in a running debt: restart
 * puts the burst into it, update adds the rate and pays out whole particles. Each particle draws
 * its values once at birth, and draw computes its place and look from its age alone. The emitter's
 * last place on the screen links one frame to the next and is forgotten on a restart or on
 * entering the stage.
 */
#include "engine/anim/ParticleSystem.h"

#include "engine/anim/Bone.h"

#include <glm/common.hpp>
#include <glm/matrix.hpp>
#include <glm/trigonometric.hpp>

#include <cmath>

namespace qen {
namespace {

/// Each system looks different, and each run of the game the same.
std::minstd_rand nextDice()
{
    static std::mt19937 seeds;
    return std::minstd_rand(seeds());
}

} // namespace

ParticleSystem::ParticleSystem(std::string_view file) : ParticleSystem(ParticleRecipe::named(file)) {}

ParticleSystem::ParticleSystem(ParticleRecipe recipe) : m_recipe(std::move(recipe)), m_dice(nextDice())
{
    if (m_recipe.blend)
        setBlend(*m_recipe.blend);
    restart();
}

void ParticleSystem::restart()
{
    m_particles.clear();
    m_owed = static_cast<float>(m_recipe.burst);
    m_timeLeft = m_recipe.duration;
    m_lastPlace.reset();
}

void ParticleSystem::onEnter()
{
    // Otherwise the next births would be strung out from where the node was before it left the
    // stage.
    m_lastPlace.reset();
    scheduleUpdate();
}

void ParticleSystem::update(float dt)
{
    for (Particle& particle : m_particles)
        particle.age += dt;
    // Done before the births, so that new particles are drawn at age 0 at least once, even with a
    // life of 0.
    std::erase_if(m_particles, [](const Particle& particle) { return particle.age >= particle.life; });

    const float emitting = std::min(dt, m_timeLeft);
    m_timeLeft -= emitting;
    m_owed += m_recipe.rate * emitting;
    // A rate of 10 and a frame of 0.25 seconds owe 2.5: two are born and 0.5 is carried over, so
    // the next such frame bears three.
    const int births = static_cast<int>(m_owed);
    m_owed -= static_cast<float>(births);

    // Spread along the emitter's way since the last frame, so that a fast trail has no gaps.
    const Vec2 place = toWorld({});
    // Four births lie at 0.25, 0.5, 0.75 and 1 of the way. The old place is left out, since the
    // previous frame's way ended there.
    for (int nth = 1; nth <= births; ++nth)
        emit(glm::mix(m_lastPlace.value_or(place), place, static_cast<float>(nth) / static_cast<float>(births)));
    m_lastPlace = place;
}

void ParticleSystem::emit(Vec2 birthplace)
{
    const float degrees = pick(m_recipe.direction);
    // 0 degrees gives (0, 1) and 90 degrees (1, 0).
    const Vec2 heading(std::sin(glm::radians(degrees)), std::cos(glm::radians(degrees)));
    const Vec2 spot{pick({-m_recipe.area.x, m_recipe.area.x}), pick({-m_recipe.area.y, m_recipe.area.y})};
    const std::vector<Color>& colors = m_recipe.colors;
    m_particles.push_back({.birthplace = birthplace,
                           .start = spot + heading * pick(m_recipe.radius),
                           .velocity = heading * pick(m_recipe.speed),
                           .spin = pick(m_recipe.spin),
                           .size = pick(m_recipe.size),
                           .life = pick(m_recipe.life),
                           .color = colors.empty() ? White : colors[m_dice() % colors.size()]});
}

float ParticleSystem::pick(ParticleRecipe::Range range)
{
    return std::lerp(range.x, range.y, std::uniform_real_distribution<float>()(m_dice));
}

void ParticleSystem::draw(Renderer& renderer, const DrawState& state)
{
    const Keyframes& look = m_recipe.overLife;
    // Also guards the loop below, which dereferences the picture.
    if (look.picture.empty())
        return;
    const Transform fromScreen = glm::inverse(worldTransform());
    for (const Particle& particle : m_particles) {
        const float age = particle.age;
        // A life of 0 counts as fully spent, which avoids dividing by zero.
        const float spent = particle.life > 0 ? age / particle.life : 1;
        // The birthplace is brought into the node's own coordinates, so that a trailing particle
        // stays put while the node moves; others start from the node's origin and move with it.
        const Vec2 origin = m_recipe.trails ? transformed(fromScreen, particle.birthplace) : Vec2{};
        // Velocity times age plus half the gravity times age squared: upwards, speed 100 and
        // gravity -50 give (100 - 50) * 2 = 100 at age 2.
        const Vec2 position = origin + particle.start + (particle.velocity + m_recipe.gravity * (age / 2)) * age;
        const Transform place =
            placement(position + look.positionAt(spent), particle.spin * age + look.rotation.at(spent),
                      look.scale.at(spent, {1, 1}) * particle.size);
        drawAnchored(renderer, *look.picture.at(spent), {0.5F, 0.5F},
                     {state.transform * place, state.color * particle.color * look.color.at(spent),
                      state.alpha * look.opacity.at(spent, Opaque) / Opaque, state.blend});
    }
}

} // namespace qen
