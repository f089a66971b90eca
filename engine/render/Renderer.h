// Collects what the nodes draw into batches and hands them to GL. Drawings in a row that share a texture, blending
// and clip rectangle cost one draw call.
#pragma once

#include "engine/render/DrawState.h"
#include "engine/render/Shader.h"
#include "engine/render/View.h"

#include <span>
#include <vector>

namespace qen {

struct Corner {
    /// In the node's points.
    Vec2 position{};
    /// On the picture, from (0, 0) at its bottom-left to (1, 1).
    Vec2 share{};
    Color color;
    float alpha = 1;
};

class Renderer {
public:
    /// Starts a frame, clipped to the view's design area.
    void begin(const View& view);
    /// Clears the bound framebuffer and draws the frame into it.
    void submit(float clearAlpha = 1);
    /// Reads the bound framebuffer back.
    Image readPixels() const;
    /// Puts back the GL state that batches take for granted and never set, as a fresh context has it: for a new
    /// context, which the host may have used before handing it over.
    static void setDefaultState();
    int drawCalls() const { return static_cast<int>(m_batches.size()); }

    /// Stretches the picture over `area`, keeping the corners of a nine-slice. A negative width or height mirrors it.
    void drawPicture(const Picture& picture, const Rect& area, const DrawState& state);
    /// Stretches a part of the picture, given in its points, over `area`.
    void drawFrame(const Picture& picture, const Rect& frame, const Rect& area, const DrawState& state);
    void fill(const Rect& area, const DrawState& state);
    /// The corners go round the quad.
    void drawQuad(const Picture& picture, const std::array<Corner, 4>& corners, const DrawState& state);
    void drawTriangles(const Picture& picture, std::span<const Corner> corners, const DrawState& state,
                       const ShaderEffect& effect = {});

    /// In design points on the screen.
    const Rect& clip() const { return m_clip; }
    void setClip(const Rect& clip) { m_clip = clip; }
    const View& view() const { return m_view; }
    float pixelsPerPoint() const { return m_view.pixelsPerPoint(); }

private:
    struct Vertex {
        Vec2 position;
        Vec2 uv;
        Pixel color;
    };
    struct Material {
        const Texture* texture = nullptr;
        const Texture* secondTexture = nullptr;
        ShaderEffect effect;
        BlendFunc blend;
        Rect clip;

        bool operator==(const Material&) const = default;
    };
    struct Batch {
        Material material;
        int firstVertex = 0;
        int vertexCount = 0;
    };

    /// Makes room in a batch for so many vertices; answers false when there is nothing to draw.
    bool reserve(const Picture& picture, int vertexCount, const DrawState& state, const ShaderEffect& effect = {});
    static Vertex vertexOf(const Picture& picture, const Corner& corner, const DrawState& state);
    void drawSliced(const Picture& picture, const Rect& area, const DrawState& state);
    void drawBatch(const Batch& batch) const;

    View m_view;
    Rect m_clip;
    std::vector<Vertex> m_vertices;
    std::vector<Batch> m_batches;
};

} // namespace qen
