/*
 * Draws one node with a renderer of its own into a temporary framebuffer, reads the pixels and
 * binds the previous framebuffer again.
 */
#include "engine/scene/RenderTexture.h"

#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"

#include <GLES2/gl2.h>

#include <cmath>

namespace qen {

Image renderToImage(Node& node, Size size)
{
    // Rounded up so that a part of a point is not lost: 10.2 becomes 11 pixels.
    const Size frame{std::ceil(size.width), std::ceil(size.height)};
    if (Rect::of(frame).empty())
        return {};
    Renderer renderer;
    renderer.begin({frame, frame});
    node.visit(renderer, {});

    GLint screen = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &screen);
    const Texture target(static_cast<int>(frame.width), static_cast<int>(frame.height));
    GLuint framebuffer = 0;
    glGenFramebuffers(1, &framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, target.id(), 0);

    renderer.submit(0);
    // Must come before the old framebuffer is bound again.
    Image image = renderer.readPixels();

    glBindFramebuffer(GL_FRAMEBUFFER, screen);
    glDeleteFramebuffers(1, &framebuffer);
    return image;
}

} // namespace qen
