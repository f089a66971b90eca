/*
 * Draws a triangular beam with a shader of its own, in which a mask gives the shape and a noise
 * picture the haze. setState() sets how lively and how calm the light is, addSpeed() adds a boost
 * for a hit, and update() lets that boost fade while it advances a phase. draw() turns these
 * values into the shader's parameters and the beam's colour.
 */
#include "battle/views/EffectLight.h"

#include "engine/render/Renderer.h"
#include "engine/render/TextureCache.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace qen {
namespace {

constexpr Size Reach{330, 640};

// u_parameters: the brightness, the haze's fineness, how far it has drifted, and the level of its shadows.
constexpr auto VertexText = R"(
attribute vec2 a_position;
attribute vec2 a_texCoord;
attribute vec4 a_color;
uniform mat3 u_projection;
uniform mediump vec4 u_parameters;
varying vec2 v_texCoord;
varying vec4 v_haze;
varying vec4 v_color;
void main()
{
    gl_Position = vec4((u_projection * vec3(a_position, 1.0)).xy, 0.0, 1.0);
    v_texCoord = a_texCoord;
    vec2 spot = a_texCoord * vec2(0.3 + 0.1 * u_parameters.y, 0.35);
    v_haze = vec4(spot + vec2(0.0, fract(u_parameters.z * 0.5)), spot.yx * 1.7 + vec2(fract(u_parameters.z), 0.37));
    v_color = a_color;
})";

// The light counts twice, as a factor and within the colour, so bright spots turn whiter. With an
// alpha of 1 and a light of 0.4, each channel gains 0.1 before it is multiplied by the light.
constexpr auto FragmentText = R"(
precision mediump float;
uniform sampler2D u_texture;
uniform sampler2D u_secondTexture;
uniform mediump vec4 u_parameters;
varying vec2 v_texCoord;
varying vec4 v_haze;
varying vec4 v_color;
void main()
{
    float haze = texture2D(u_secondTexture, v_haze.xy).r * texture2D(u_secondTexture, v_haze.zw).r;
    float light = (haze + 0.03 * u_parameters.w) * texture2D(u_texture, v_texCoord).a;
    gl_FragColor = (v_color + 0.25 * light * v_color.a) * light * u_parameters.x * 0.7;
})";

} // namespace

// The phase starts at one of 100 values from 0 to 19.8, so that lights made together do not
// flicker alike.
EffectLight::EffectLight()
    : m_mask(TextureCache::getInstance().picture("mask1.png", Sampling::Clamped)),
      m_noise(TextureCache::getInstance().picture("noize.png", Sampling::Repeated)),
      m_phase(static_cast<float>(lrand48() % 100) * 0.2F)
{
    for (const Picture* picture : {&m_mask, &m_noise})
        TextureCache::getInstance().textureOf(*picture);
}

// Each step of favor is worth 0.3. At 0 the level is 1 and the limit 4, at 5 both are 2.5, and at
// 10 the level is 4 while the limit stops at its floor of 1.1.
void EffectLight::setState(int favor)
{
    const float rise = static_cast<float>(favor) / 10 * 3;
    m_level = std::min(1 + rise, 4.0F);
    m_limit = std::max(4 - rise, 1.1F);
}

void EffectLight::addSpeed()
{
    const float base = (5 - m_limit) * 0.5F;
    // The first hit makes a jump, and later ones add less, up to a cap. With a limit of 4 the base
    // is 0.5, so the boost goes to 1, then 1.45, and no higher than 2.5.
    m_boost = std::min(m_boost < base + 0.5F ? base + 0.5F : m_boost + 0.45F, base + 2);
}

void EffectLight::setColors(Color excited, Color calm)
{
    m_excited = excited;
    m_calm = calm;
}

void EffectLight::update(float dt)
{
    constexpr float Cycle = 32;
    m_boost = std::max(m_boost - 2 * dt, 0.0F);
    // The phase is wrapped to stay small, since a float loses its fine steps as it grows. A cycle
    // is just short of 64 turns of the flicker's cosine, so the flicker hardly jumps.
    m_phase = std::fmod(m_phase + dt * (m_level * 0.25F + m_boost), Cycle);
}

void EffectLight::draw(Renderer& renderer, const DrawState& state)
{
    static Shader& shader = Shader::cached("qeeffectShader", VertexText, FragmentText);
    const float flicker = (std::cos(m_phase * 3.14F * 4) + 1) * 0.5F;
    const ShaderEffect effect{&shader,
                              &m_noise,
                              {(flicker + m_level * 0.5F) * 1.5F + m_boost * 0.5F, m_limit,
                               m_phase * (m_level * 0.3F + 0.2F), m_limit - 1 - m_limit * 0.1F}};

    // A limit of 4 or more gives the calm colour, and 1.1 gives nearly the excited one, with a
    // share of about 0.03 for the calm.
    const Color color = mix(m_excited, m_calm, std::min((m_limit - 1) / 3, 1.0F));
    const std::array<Corner, 3> beam = {{
        {{0, 0}, {0.5F, 0}, color},
        {{Reach.width / 2, Reach.height}, {1, 1}, color},
        {{-Reach.width / 2, Reach.height}, {0, 1}, color},
    }};
    // Additive light reaches a shader with an alpha of 0, which this one needs; screen blending keeps it.
    renderer.drawTriangles(m_mask, beam, {state.transform, state.color, state.alpha, BlendScreen}, effect);
}

} // namespace qen
