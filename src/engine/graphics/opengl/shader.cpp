/*
 * Compiles one program from two shared source strings, with `#define` lines put before them to
 * switch the distance field and mask code in or out. The constructor attaches both stages, fixes
 * the attribute slots, links, and then sets the uniforms that stay the same for the program's
 * life. `Use` makes the program current and uploads the one uniform that changes by batch, the
 * mask transform.
 */
#include "engine/graphics/opengl/shader.h"

#include <string>

#include "engine/base/startup_error.h"
#include "engine/graphics/opengl/gl.h"
#include "engine/graphics/screen.h"

namespace engine::opengl {
namespace {

// Positions are in frame units, and y is not flipped: y = 0 lands at -1 in clip space. The tint is
// premultiplied, so (1, 0.5, 0) at alpha 0.5 becomes (0.5, 0.25, 0, 0.5).
constexpr const char* VERTEX_SOURCE = R"(
uniform vec2 frameSize;
uniform mat3x2 frameToMask;
in vec2 position;
in vec2 uv;
in vec4 color;
in vec2 field;
out vec2 textureUv;
out vec2 maskUv;
out vec4 tint;
flat out vec2 inkField;

void main() {
    textureUv = uv;
    inkField = field;
    maskUv = frameToMask * vec3(position, 1.0);
    tint = vec4(color.rgb * color.a, color.a);
    gl_Position = vec4(position / frameSize * 2.0 - 1.0, 0.0, 1.0);
})";

constexpr const char* FRAGMENT_SOURCE = R"(
uniform sampler2D colorTexture;
uniform sampler2D mask;
in vec2 textureUv;
in vec2 maskUv;
in vec4 tint;
flat in vec2 inkField;  // Edge and slope.
out vec4 result;

void main() {
    vec4 texel = texture(colorTexture, textureUv);
#ifdef DISTANCE_FIELD
    float changePerPixel = inkField.y * length(vec4(dFdx(textureUv), dFdy(textureUv))) * 0.7071;
    // Tiny text would otherwise fade in from beyond the field's reach and show its quads.
    texel = vec4(clamp((texel.a - inkField.x) / min(changePerPixel, 2.0 * inkField.x) + 0.5, 0.0, 1.0));
#endif
#ifdef MASKED
    texel *= texture(mask, maskUv).a * float(maskUv == clamp(maskUv, 0.0, 1.0));
#endif
    result = texel * tint;
})";

// Deleting the shader only marks it, as it stays alive while attached to the program. A source
// that does not compile makes the link fail, so `Link` reports it.
void Attach(GLuint program, GLenum stage, const std::string& source) {
    const GLuint shader = glCreateShader(stage);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    glDeleteShader(shader);
}

void Link(GLuint program) {
    glLinkProgram(program);
    GLint linked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    if (linked) return;
    char log[512] = {};
    glGetProgramInfoLog(program, sizeof log, nullptr, log);
    throw StartupError(std::string("The graphics driver refused a shader (OpenGL 3.0 is needed): ") + log);
}

}  // namespace

Shader::Shader(bool distanceField, bool masked) : program(glCreateProgram()) {
    std::string header = "#version 130\n";
    if (distanceField) header += "#define DISTANCE_FIELD\n";
    if (masked) header += "#define MASKED\n";
    Attach(program, GL_VERTEX_SHADER, header + VERTEX_SOURCE);
    Attach(program, GL_FRAGMENT_SHADER, header + FRAGMENT_SOURCE);
    // Locations take effect at linking, so they must be bound before it. Sharing them lets one
    // vertex layout serve each variant.
    glBindAttribLocation(program, POSITION, "position");
    glBindAttribLocation(program, UV, "uv");
    glBindAttribLocation(program, COLOR, "color");
    glBindAttribLocation(program, FIELD, "field");
    Link(program);

    // `glUniform` writes to the current program, which keeps the values afterwards. Without a mask
    // the name has no location, and setting location -1 is ignored.
    glUseProgram(program);
    glUniform2f(glGetUniformLocation(program, "frameSize"), Screen::WIDTH, Screen::HEIGHT);
    glUniform1i(glGetUniformLocation(program, "colorTexture"), COLOR_UNIT);
    glUniform1i(glGetUniformLocation(program, "mask"), MASK_UNIT);
    frameToMaskLocation = glGetUniformLocation(program, "frameToMask");
}

void Shader::Use(const DrawBatch& batch) const {
    glUseProgram(program);
    const auto& [xAxis, yAxis, origin] = batch.frameToMask;
    // GLSL's `mat3x2` is three columns of two, sent column by column, hence no transposing.
    const float columns[] = {xAxis.x, xAxis.y, yAxis.x, yAxis.y, origin.x, origin.y};
    glUniformMatrix3x2fv(frameToMaskLocation, 1, GL_FALSE, columns);
}

}  // namespace engine::opengl
