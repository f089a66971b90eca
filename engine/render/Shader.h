// GLSL programs, cached by name and compiled when first used (and again after a lost context).
#pragma once

#include "engine/render/Picture.h"

#include <array>
#include <string>

namespace qen {

/// A program takes the attributes `a_position` (vec2, design points), `a_texCoord` and `a_color`, and may use the
/// uniforms `u_projection` (mat3), `u_texture`, `u_secondTexture` and `u_parameters` (vec4).
class Shader {
public:
    enum Attribute : unsigned { Position, TexCoord, VertexColor };

    /// The program of that name; the texts count only the first time.
    static Shader& cached(const std::string& name, std::string_view vertexText, std::string_view fragmentText);
    /// Texture times vertex colour.
    static Shader& standard();
    static void onContextLost();

    /// Answers false for a program that does not compile.
    bool use(const Transform& projection, const std::array<float, 4>& parameters);

private:
    void compile();

    std::string m_name;
    std::string m_vertexText;
    std::string m_fragmentText;
    /// Empty until compiled; 0 when that failed.
    std::optional<unsigned> m_program;
    int m_projectionUniform = -1;
    int m_parametersUniform = -1;
};

/// A custom shader with what it needs for one drawing.
struct ShaderEffect {
    Shader* shader = nullptr;
    const Picture* secondPicture = nullptr;
    std::array<float, 4> parameters{};

    bool operator==(const ShaderEffect&) const = default;
};

} // namespace qen
