/*
 * Keeps one report function for the whole process; while it is empty, the checks return at once
 * and leave OpenGL's errors unread.
 */
#include "engine/graphics/opengl/frame_checks.h"

#include <utility>

#include <fmt/core.h>

#include "engine/graphics/opengl/gl.h"

namespace engine::opengl {
namespace {

FaultReport& Report() {
    static FaultReport report;
    return report;
}

const char* NameOf(GLenum error) {
    switch (error) {
        case GL_INVALID_ENUM: return "GL_INVALID_ENUM";
        case GL_INVALID_VALUE: return "GL_INVALID_VALUE";
        case GL_INVALID_OPERATION: return "GL_INVALID_OPERATION";
        case GL_STACK_OVERFLOW: return "GL_STACK_OVERFLOW";
        case GL_STACK_UNDERFLOW: return "GL_STACK_UNDERFLOW";
        case GL_OUT_OF_MEMORY: return "GL_OUT_OF_MEMORY";
        case GL_INVALID_FRAMEBUFFER_OPERATION: return "GL_INVALID_FRAMEBUFFER_OPERATION";
        default: return "an unknown error";
    }
}

/// OpenGL keeps at most one error of each kind; a lost context may give the same one every time it is read.
constexpr int MOST_ERRORS = 8;

}  // namespace

FaultReport CheckFrames(FaultReport report) {
    // Handing back the old report lets a caller put it back afterwards, so that checks can be
    // nested.
    return std::exchange(Report(), std::move(report));
}

bool AreFramesChecked() {
    return static_cast<bool>(Report());
}

void ReportFault(const std::string& fault) {
    if (Report()) Report()(fault);
}

void CheckGlErrors(std::string_view where) {
    // Errors made while nothing is checked stay recorded, so the first check after a report is set
    // tells of them too.
    if (!AreFramesChecked()) return;
    for (int i = 0; i < MOST_ERRORS; ++i) {
        // Each call gives one error and clears it, so reading goes on until none is left or the
        // limit is reached.
        const GLenum error = glGetError();
        if (error == GL_NO_ERROR) return;
        ReportFault(fmt::format("OpenGL reported {} (0x{:04x}) {}", NameOf(error), error, where));
    }
}

}  // namespace engine::opengl
