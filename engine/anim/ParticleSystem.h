// A node that emits the particles of a particle file around its origin, starting as soon as it is on stage.
#pragma once

#include "engine/anim/ParticleRecipe.h"
#include "engine/scene/Node.h"

#include <random>

namespace qen {

class ParticleSystem : public Node {
public:
    explicit ParticleSystem(std::string_view file);
    explicit ParticleSystem(ParticleRecipe recipe);

    /// Drops the living particles and emits from the start.
    void restart();
    /// Emits no more; the living particles live on.
    void stop() { m_timeLeft = 0; }
    int particleCount() const { return static_cast<int>(m_particles.size()); }
    /// Nothing is alive and nothing will be born.
    bool isFinished() const { return m_particles.empty() && m_owed < 1 && m_timeLeft <= 0; }

protected:
    void onEnter() override;
    void update(float dt) override;
    void draw(Renderer& renderer, const DrawState& state) override;

private:
    struct Particle {
        /// Where on the screen the emitter was at its birth.
        Vec2 birthplace{};
        Vec2 start{};
        Vec2 velocity{};
        float spin = 0;
        float size = 1;
        float life = 1;
        float age = 0;
        Color color;
    };

    void emit(Vec2 birthplace);
    float pick(ParticleRecipe::Range range);

    ParticleRecipe m_recipe;
    std::vector<Particle> m_particles;
    /// Its own, so that sparks never change what the game's dice roll.
    std::minstd_rand m_dice;
    /// Particles that are due but not yet born.
    float m_owed = 0;
    float m_timeLeft = 0;
    std::optional<Vec2> m_lastPlace;
};

} // namespace qen
