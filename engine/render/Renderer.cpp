/*
 * Turns pictures, quads and triangles into one array of vertices and a list of batches, which
 * submit() then plays back to GL. Each drawing that is not skipped goes through reserve(), which
 * finds the texture and opens or extends a batch, and then appends exactly as many vertexOf()
 * results as it reserved. A frame runs from begin() through the drawings to submit(), and
 * readPixels() can follow. The batches hold plain pointers to textures of the TextureCache, so
 * those textures have to live until submit() is done.
 */
#include "engine/render/Renderer.h"

#include "engine/render/Texture.h"
#include "engine/render/TextureCache.h"

#include <GLES2/gl2.h>

#include <algorithm>
#include <cmath>

namespace qen {
namespace {

GLenum toGl(BlendFactor factor)
{
    // Indexed by the enumerator's value, so the order has to follow that of BlendFactor.
    constexpr std::array<GLenum, 4> Factors{GL_ZERO, GL_ONE, GL_ONE_MINUS_SRC_ALPHA, GL_ONE_MINUS_DST_COLOR};
    return Factors[static_cast<std::size_t>(factor)];
}

int whole(float pixels)
{
    return static_cast<int>(std::lround(pixels));
}

/// The four lines that cut a length into its two caps and the middle. Caps that do not fit shrink.
std::array<float, 4> cuts(float start, float length, float firstCap, float lastCap)
{
    // Caps of 30 and 30 on a length of 40 get the scale 40 / 60: both shrink to 20 and the middle
    // vanishes. The sign of the length carries over to the caps, so a length of -100 from 0 with
    // caps of 10 is cut at 0, -10, -90 and -100.
    const float caps = firstCap + lastCap;
    const float scale = std::copysign(caps > std::abs(length) ? std::abs(length) / caps : 1, length);
    return {start, start + firstCap * scale, start + length - lastCap * scale, start + length};
}

} // namespace

void Renderer::begin(const View& view)
{
    m_view = view;
    m_clip = Rect::of(view.design);
    m_vertices.clear();
    m_batches.clear();
}

void Renderer::drawPicture(const Picture& picture, const Rect& area, const DrawState& state)
{
    if (picture.slice)
        drawSliced(picture, area, state);
    else
        drawFrame(picture, Rect::of(picture.size), area, state);
}

void Renderer::drawSliced(const Picture& picture, const Rect& area, const DrawState& state)
{
    const auto [left, top, right, bottom] = *picture.slice;
    // Rows count from the bottom up, so the bottom inset is the first cap. The same insets cut the
    // frame and the area, which keeps the corners at their size while the middle stretches.
    const auto frameX = cuts(0, picture.size.width, left, right);
    const auto frameY = cuts(0, picture.size.height, bottom, top);
    const auto areaX = cuts(area.x, area.width, left, right);
    const auto areaY = cuts(area.y, area.height, bottom, top);
    for (std::size_t row = 0; row < 3; ++row) {
        for (std::size_t column = 0; column < 3; ++column) {
            const auto cell = [=](const auto& x, const auto& y) {
                return Rect{x[column], y[row], x[column + 1] - x[column], y[row + 1] - y[row]};
            };
            drawFrame(picture, cell(frameX, frameY), cell(areaX, areaY), state);
        }
    }
}

void Renderer::drawFrame(const Picture& picture, const Rect& frame, const Rect& area, const DrawState& state)
{
    // Tests for exactly 0, because negative sizes mirror and have to pass. This also skips the
    // cells of a nine-slice that has an inset of 0.
    if (picture.empty() || area.width == 0 || area.height == 0)
        return;
    const Vec2 low = frame.origin() / picture.size.asVector();
    const Vec2 high = Vec2(frame.right(), frame.top()) / picture.size.asVector();
    drawQuad(picture,
             {{{area.origin(), low},
               {{area.right(), area.y}, {high.x, low.y}},
               {{area.right(), area.top()}, high},
               {{area.x, area.top()}, {low.x, high.y}}}},
             state);
}

void Renderer::fill(const Rect& area, const DrawState& state)
{
    drawPicture(TextureCache::getInstance().blank(), area, state);
}

void Renderer::drawQuad(const Picture& picture, const std::array<Corner, 4>& corners, const DrawState& state)
{
    if (!reserve(picture, 6, state))
        return;
    const auto vertex = [&](std::size_t index) { return vertexOf(picture, corners[index], state); };
    const Vertex first = vertex(0);
    const Vertex opposite = vertex(2);
    // Two triangles along the diagonal from corner 0 to corner 2, which makes the six vertices
    // reserved above.
    m_vertices.insert(m_vertices.end(), {first, vertex(1), opposite, first, opposite, vertex(3)});
}

// GL reads the corners in threes, so their number has to be a multiple of three, or the triangles
// of the next drawing in the same batch would shift.
void Renderer::drawTriangles(const Picture& picture, std::span<const Corner> corners, const DrawState& state,
                             const ShaderEffect& effect)
{
    if (reserve(picture, static_cast<int>(corners.size()), state, effect))
        for (const Corner& corner : corners)
            m_vertices.push_back(vertexOf(picture, corner, state));
}

bool Renderer::reserve(const Picture& picture, int vertexCount, const DrawState& state, const ShaderEffect& effect)
{
    if (m_clip.empty() || state.alpha <= 0)
        return false;
    TextureCache& cache = TextureCache::getInstance();
    // textureOf() has to run before vertexOf() reads `picture.uv`, because loading the picture is
    // what sets it.
    Material material{cache.textureOf(picture), effect.secondPicture ? cache.textureOf(*effect.secondPicture) : nullptr,
                      effect, state.blend, m_clip};
    if (!material.texture)
        return false;

    // Light is normal blending with an alpha of 0 (see vertexOf), so glows batch with everything else.
    if (state.blend == BlendAdditive && !effect.shader)
        material.blend = BlendNormal;
    // A backdrop has a texture to itself anyway, and is much cheaper unblended.
    const bool isBackdrop = picture.opaque && picture.uv.width == 1;
    // Without blending, a faded backdrop would replace what lies beneath it with its darkened
    // colours, hence the test for full alpha.
    if (state.blend == BlendNormal && isBackdrop && state.alpha >= 1)
        material.blend = BlendOpaque;

    // Compares with the last batch alone, as joining an earlier one would change the order of
    // drawing. A new batch begins at the present end of m_vertices, so the caller has to append
    // its vertices right after this.
    if (m_batches.empty() || m_batches.back().material != material)
        m_batches.push_back({material, static_cast<int>(m_vertices.size())});
    m_batches.back().vertexCount += vertexCount;
    return true;
}

Renderer::Vertex Renderer::vertexOf(const Picture& picture, const Corner& corner, const DrawState& state)
{
    const Color color = state.color * corner.color;
    const float alpha = std::clamp(state.alpha * corner.alpha, 0.0F, 1.0F);
    // Colours are multiplied by alpha to match the pixels of an Image. With an alpha of 0,
    // GL_ONE_MINUS_SRC_ALPHA leaves what lies beneath at full strength, and the colour is added to
    // it.
    const auto faded = [alpha](float channel) { return static_cast<std::uint8_t>(channel * alpha); };
    return {transformed(state.transform, corner.position),
            picture.uv.origin() + picture.uv.size().asVector() * corner.share,
            {faded(color.r), faded(color.g), faded(color.b), faded(state.blend == BlendAdditive ? 0 : Opaque)}};
}

void Renderer::setDefaultState()
{
    for (const GLenum test : {GL_DEPTH_TEST, GL_STENCIL_TEST, GL_CULL_FACE, GL_POLYGON_OFFSET_FILL,
                              GL_SAMPLE_ALPHA_TO_COVERAGE, GL_SAMPLE_COVERAGE})
        glDisable(test);
    glBlendEquation(GL_FUNC_ADD);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glActiveTexture(GL_TEXTURE0);
    // Rows of four-byte pixels: whole images and parts of any width go up and come back tightly packed.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    glPixelStorei(GL_PACK_ALIGNMENT, 4);
}

void Renderer::submit(float clearAlpha)
{
    glViewport(0, 0, whole(m_view.frame.width), whole(m_view.frame.height));
    // glClear obeys the scissor box, so a clip left from the frame before would limit the
    // clearing.
    glDisable(GL_SCISSOR_TEST);
    glClearColor(0, 0, 0, clearAlpha);
    glClear(GL_COLOR_BUFFER_BIT);
    if (m_vertices.empty())
        return;

    glEnable(GL_SCISSOR_TEST);
    // These pointers lead into m_vertices itself and GL reads them at each glDrawArrays, so the
    // vector must not change before the last batch is drawn.
    const Vertex& first = m_vertices.front();
    glVertexAttribPointer(Shader::Position, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), &first.position);
    glVertexAttribPointer(Shader::TexCoord, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), &first.uv);
    glVertexAttribPointer(Shader::VertexColor, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex), &first.color);
    for (const GLuint attribute : {Shader::Position, Shader::TexCoord, Shader::VertexColor})
        glEnableVertexAttribArray(attribute);
    for (const Batch& batch : m_batches)
        drawBatch(batch);
}

void Renderer::drawBatch(const Batch& batch) const
{
    const auto& [texture, secondTexture, effect, blend, clip] = batch.material;
    Shader& shader = effect.shader ? *effect.shader : Shader::standard();
    // Maps the whole area to GL's clip space, which goes from -1 to 1 both ways. When the shader
    // cannot be used, its batch is skipped and the others are still drawn.
    if (!shader.use(mapping(m_view.wholeArea(), {-1, -1, 2, 2}), effect.parameters))
        return;

    if (secondTexture) {
        // Unit 1 is the one that Shader::compile() gives to `u_secondTexture`. Unit 0 has to be
        // active again afterwards, since the other binds here and in Texture count on it.
        glActiveTexture(GL_TEXTURE1);
        glBindTexture(GL_TEXTURE_2D, secondTexture->id());
        glActiveTexture(GL_TEXTURE0);
    }
    glBindTexture(GL_TEXTURE_2D, texture->id());

    (blend == BlendOpaque ? glDisable : glEnable)(GL_BLEND);
    glBlendFuncSeparate(toGl(blend.source), toGl(blend.destination), GL_ONE, GL_ONE_MINUS_SRC_ALPHA);

    // Rounds the edges and takes their difference, so that clips sharing an edge leave no gap:
    // from 10.4 to 20.6 gives x = 10 and a width of 11, where the width rounded by itself would be
    // 10.
    const Rect box = transformed(mapping(m_view.wholeArea(), Rect::of(m_view.frame)), clip);
    glScissor(whole(box.x), whole(box.y), whole(box.right()) - whole(box.x), whole(box.top()) - whole(box.y));
    glDrawArrays(GL_TRIANGLES, batch.firstVertex, batch.vertexCount);
}

Image Renderer::readPixels() const
{
    Image image(whole(m_view.frame.width), whole(m_view.frame.height));
    // GL returns the bottom row first and an Image starts at the top, so rows trade places in
    // pairs; the middle one of an odd height stays.
    glReadPixels(0, 0, image.width, image.height, GL_RGBA, GL_UNSIGNED_BYTE, image.pixels.data());
    for (int y = 0; y < image.height / 2; ++y)
        std::swap_ranges(&image.at(0, y), &image.at(0, y) + image.width, &image.at(0, image.height - 1 - y));
    return image;
}

} // namespace qen
