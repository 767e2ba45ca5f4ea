#include "engine/graphics/opengl/rasterizer.h"

#include <cstddef>

#include "engine/graphics/opengl/gl.h"
#include "engine/graphics/screen.h"

namespace engine::opengl {
namespace {

void DescribeAttribute(Shader::Attribute attribute, GLint count, GLenum type, std::size_t offset) {
    glEnableVertexAttribArray(attribute);
    glVertexAttribPointer(attribute, count, type, type == GL_UNSIGNED_BYTE, sizeof(Vertex),
                          reinterpret_cast<const void*>(offset));
}

/// Hands a rectangle, rounded to whole pixels, to `glViewport` or `glScissor`.
void SetBox(void (*set)(GLint, GLint, GLsizei, GLsizei), const Rect& box) {
    const glm::ivec2 min(glm::round(box.min));
    const glm::ivec2 max(glm::round(box.max));
    set(min.x, min.y, max.x - min.x, max.y - min.y);
}

}  // namespace

Rasterizer::Rasterizer() {
    GLuint vertices = 0;
    glGenBuffers(1, &vertices);
    glBindBuffer(GL_ARRAY_BUFFER, vertices);
    DescribeAttribute(Shader::POSITION, 2, GL_FLOAT, offsetof(Vertex, position));
    DescribeAttribute(Shader::UV, 2, GL_FLOAT, offsetof(Vertex, uv));
    DescribeAttribute(Shader::COLOR, 4, GL_UNSIGNED_BYTE, offsetof(Vertex, color));
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glClearColor(0, 0, 0, 1);
}

void Rasterizer::Draw(const DrawList& list, int width, int height) {
    glDisable(GL_SCISSOR_TEST);
    glClear(GL_COLOR_BUFFER_BIT);
    glEnable(GL_SCISSOR_TEST);

    const Rect picture = Letterbox(Vec2(width, height));
    SetBox(glViewport, picture);
    glBufferData(GL_ARRAY_BUFFER, list.Quads().size_bytes(), list.Quads().data(), GL_STREAM_DRAW);
    for (const DrawBatch& batch : list.Batches()) DrawOne(batch, picture);
    textures.Sweep();
}

Bitmap Rasterizer::DrawToBitmap(const DrawList& list, int width, int height) {
    GLuint storage = 0;
    glGenRenderbuffers(1, &storage);
    glBindRenderbuffer(GL_RENDERBUFFER, storage);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_RGB8, width, height);
    GLuint framebuffer = 0;
    glGenFramebuffers(1, &framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, storage);

    Draw(list, width, height);
    Bitmap bitmap(width, height);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, bitmap.Data().data());

    glDeleteFramebuffers(1, &framebuffer);
    glDeleteRenderbuffers(1, &storage);
    return bitmap;
}

void Rasterizer::DrawOne(const DrawBatch& batch, const Rect& picture) {
    const bool isField = batch.field.slope > 0;
    const bool isMasked = batch.mask != nullptr;
    std::optional<Shader>& shader = shaders[isField][isMasked];
    if (!shader) shader.emplace(isField, isMasked);
    shader->Use(batch);

    if (isMasked) {
        glActiveTexture(GL_TEXTURE0 + Shader::MASK_UNIT);
        textures.Bind(batch.mask, true);
    }
    glActiveTexture(GL_TEXTURE0 + Shader::PICTURE_UNIT);
    textures.Bind(batch.texture, !isField);

    const Vec2 scale = picture.Size() / Screen::SIZE;
    SetBox(glScissor, {picture.min + batch.clip.min * scale, picture.min + batch.clip.max * scale});
    glDrawArrays(GL_QUADS, batch.firstQuad * 4, batch.quadCount * 4);
}

}  // namespace engine::opengl
