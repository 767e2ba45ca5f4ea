#pragma once

#include "engine/graphics/opengl/gl.h"
#include "engine/graphics/screenshot.h"

namespace engine {

/// What a window of 192 by 108 pixels shows, or of another size: a framebuffer of that size, bound in the screenshots'
/// context.
class WindowPixels {
public:
    explicit WindowPixels(int width = 192, int height = 108) : width(width), height(height) {
        CaptureFrame(16, 9);  // Makes the screenshots' context current.
        glGenRenderbuffers(1, &storage);
        glBindRenderbuffer(GL_RENDERBUFFER, storage);
        glRenderbufferStorage(GL_RENDERBUFFER, GL_RGB8, width, height);
        glGenFramebuffers(1, &framebuffer);
        glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, storage);
    }
    ~WindowPixels() {
        glDeleteFramebuffers(1, &framebuffer);
        glDeleteRenderbuffers(1, &storage);
    }
    WindowPixels(const WindowPixels&) = delete;
    WindowPixels& operator=(const WindowPixels&) = delete;

    static Pixel At(int x, int y) {
        Pixel pixel;
        glReadPixels(x, y, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, &pixel);
        return pixel;
    }
    /// All of it, from the bottom row up.
    std::vector<Pixel> Read() const {
        std::vector<Pixel> pixels(static_cast<std::size_t>(width) * height);
        glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
        return pixels;
    }

private:
    int width;
    int height;
    GLuint storage = 0;
    GLuint framebuffer = 0;
};

}  // namespace engine
