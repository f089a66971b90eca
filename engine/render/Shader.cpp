/*
 * Keeps the texts of GLSL programs in a map that lasts as long as the process and builds each
 * program when use() first needs it. use() then binds the program and sets its uniforms for the
 * batch about to be drawn. A failed link is stored as program 0, so it is logged once and not
 * tried again until onContextLost() empties the ids.
 */
#include "engine/render/Shader.h"

#include "engine/io/Log.h"

#include <GLES2/gl2.h>

namespace qen {
namespace {

constexpr auto StandardVertexText = R"(
attribute vec2 a_position;
attribute vec2 a_texCoord;
attribute vec4 a_color;
uniform mat3 u_projection;
varying vec2 v_texCoord;
varying vec4 v_color;
void main()
{
    gl_Position = vec4((u_projection * vec3(a_position, 1.0)).xy, 0.0, 1.0);
    v_texCoord = a_texCoord;
    v_color = a_color;
})";

constexpr auto StandardFragmentText = R"(
#ifdef GL_FRAGMENT_PRECISION_HIGH
precision highp float;
#else
precision mediump float;
#endif
uniform sampler2D u_texture;
varying vec2 v_texCoord;
varying vec4 v_color;
void main()
{
    gl_FragColor = texture2D(u_texture, v_texCoord) * v_color;
})";

std::map<std::string, Shader>& allShaders()
{
    // Callers hold on to references to the shaders, which std::map keeps valid when more are
    // added.
    static std::map<std::string, Shader> shaders;
    return shaders;
}

void attach(GLuint program, GLenum stage, const std::string& text)
{
    const GLuint shader = glCreateShader(stage);
    const char* source = text.c_str();
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);

    std::array<char, 1024> complaint{};
    // The log is read whether or not compiling worked, so it can hold mere warnings; the link
    // status in compile() decides about failure.
    glGetShaderInfoLog(shader, complaint.size(), nullptr, complaint.data());
    if (complaint[0] != '\0')
        Log::warning("shader: {}", complaint.data());
    // The shader is still attached, so GL only marks it and frees it together with the program.
    glDeleteShader(shader);
}

} // namespace

Shader& Shader::cached(const std::string& name, std::string_view vertexText, std::string_view fragmentText)
{
    const auto [entry, isNew] = allShaders().try_emplace(name);
    Shader& shader = entry->second;
    if (isNew) {
        shader.m_name = name;
        shader.m_vertexText = vertexText;
        shader.m_fragmentText = fragmentText;
    }
    return shader;
}

Shader& Shader::standard()
{
    static Shader& shader = cached("standard", StandardVertexText, StandardFragmentText);
    return shader;
}

void Shader::onContextLost()
{
    // The ids went with the context, so they are forgotten without a call to GL.
    for (auto& [name, shader] : allShaders())
        shader.m_program.reset();
}

bool Shader::use(const Transform& projection, const std::array<float, 4>& parameters)
{
    if (!m_program)
        compile();
    if (m_program == 0U)
        return false;
    glUseProgram(*m_program);
    glUniformMatrix3fv(m_projectionUniform, 1, GL_FALSE, &projection[0][0]);
    glUniform4fv(m_parametersUniform, 1, parameters.data());
    return true;
}

void Shader::compile()
{
    const GLuint program = glCreateProgram();
    attach(program, GL_VERTEX_SHADER, m_vertexText);
    attach(program, GL_FRAGMENT_SHADER, m_fragmentText);
    // Locations take effect at linking and have to be bound before it. Being equal for all
    // programs, they let the Renderer set its vertex pointers once a frame.
    glBindAttribLocation(program, Position, "a_position");
    glBindAttribLocation(program, TexCoord, "a_texCoord");
    glBindAttribLocation(program, VertexColor, "a_color");
    glLinkProgram(program);

    GLint linked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    if (!linked) {
        Log::missing("shader", m_name);
        glDeleteProgram(program);
        m_program = 0;
        return;
    }
    m_program = program;
    // A uniform that the program does not use has the location -1, which glUniform calls ignore.
    m_projectionUniform = glGetUniformLocation(program, "u_projection");
    m_parametersUniform = glGetUniformLocation(program, "u_parameters");
    // glUniform1i acts on the program in use. `u_texture` keeps its initial value 0, the unit of
    // the first texture.
    glUseProgram(program);
    glUniform1i(glGetUniformLocation(program, "u_secondTexture"), 1);
}

} // namespace qen
