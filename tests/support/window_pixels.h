#pragma once

#include "engine/graphics/opengl/gl.h"
#include "engine/graphics/screenshot.h"

namespace engine {

/// What a window of 192 by 108 pixels shows: a framebuffer of that size, bound in the screenshots' context.
class WindowPixels {
public:
    WindowPixels() {
        CaptureFrame(16, 9);  // Makes the screenshots' context current.
        glGenRenderbuffers(1, &storage);
        glBindRenderbuffer(GL_RENDERBUFFER, storage);
        glRenderbufferStorage(GL_RENDERBUFFER, GL_RGB8, 192, 108);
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

private:
    GLuint storage = 0;
    GLuint framebuffer = 0;
};

}  // namespace engine
