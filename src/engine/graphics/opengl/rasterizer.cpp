#include "engine/graphics/opengl/rasterizer.h"

#include <algorithm>
#include <cstddef>
#include <ranges>

#include "engine/graphics/opengl/gl.h"
#include "engine/graphics/opengl/occlusion.h"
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

/// Widens `rate` to take in a triangle's. One that covers no area draws nothing and is left out.
void TakeInTriangle(UvPerPixel& rate, const Vertex& a, const Vertex& b, const Vertex& c, Vec2 pixelsPerUnit) {
    const Vec2 side1 = (b.position - a.position) * pixelsPerUnit;
    const Vec2 side2 = (c.position - a.position) * pixelsPerUnit;
    const float area = side1.x * side2.y - side2.x * side1.y;
    if (area == 0) return;
    const Vec2 uv1 = b.uv - a.uv;
    const Vec2 uv2 = c.uv - a.uv;
    rate.alongX = glm::max(rate.alongX, glm::abs((uv1 * side2.y - uv2 * side1.y) / area));
    rate.alongY = glm::max(rate.alongY, glm::abs((uv2 * side1.x - uv1 * side2.x) / area));
}

/// Whichever way the graphics card halves a quad.
UvPerPixel TextureRate(std::span<const Quad> quads, Vec2 pixelsPerUnit) {
    UvPerPixel rate;
    for (const Quad& quad : quads) {
        TakeInTriangle(rate, quad[0], quad[1], quad[2], pixelsPerUnit);
        TakeInTriangle(rate, quad[0], quad[2], quad[3], pixelsPerUnit);
        TakeInTriangle(rate, quad[0], quad[1], quad[3], pixelsPerUnit);
        TakeInTriangle(rate, quad[1], quad[2], quad[3], pixelsPerUnit);
    }
    return rate;
}

/// Whether a batch covers all below it, so that it is drawn without blending, and is drawn the same so.
bool IsDrawnOpaque(const DrawBatch& batch, std::span<const Quad> quads, bool isTextureOpaque) {
    return batch.field.slope == 0 && !batch.mask && isTextureOpaque && std::ranges::all_of(quads, [](const Quad& quad) {
               return std::ranges::all_of(quad, [](const Vertex& corner) { return corner.color.a == 255; });
           });
}

std::span<const Quad> QuadsOf(const DrawList& list, const DrawBatch& batch) {
    return list.Quads().subspan(batch.firstQuad, batch.quadCount);
}

UvPerPixel MaskRate(const Affine& frameToMask, Vec2 pixelsPerUnit) {
    return {glm::abs(frameToMask.xAxis) / pixelsPerUnit.x, glm::abs(frameToMask.yAxis) / pixelsPerUnit.y};
}

/// Sampling a mask in the same batch as its texture, one copy with one filter serves both. Hidden quads are still
/// counted, so that the filter, and with it every pixel that shows, stays the same.
BatchRates RatesOf(const DrawBatch& batch, std::span<const Quad> quads, Vec2 scale) {
    BatchRates rates;
    if (batch.field.slope == 0) rates.texture = TextureRate(quads, scale);
    if (batch.mask) {
        rates.mask = MaskRate(batch.frameToMask, scale);
        if (batch.mask == batch.texture) {
            rates.mask = rates.texture = {glm::max(rates.mask.alongX, rates.texture.alongX),
                                          glm::max(rates.mask.alongY, rates.texture.alongY)};
        }
    }
    return rates;
}

}  // namespace

Rasterizer::Rasterizer(TextureCache::Frames frames) : textures(frames) {
    GLuint vertices = 0;
    glGenBuffers(1, &vertices);
    glBindBuffer(GL_ARRAY_BUFFER, vertices);
    DescribeAttribute(Shader::POSITION, 2, GL_FLOAT, offsetof(Vertex, position));
    DescribeAttribute(Shader::UV, 2, GL_FLOAT, offsetof(Vertex, uv));
    DescribeAttribute(Shader::COLOR, 4, GL_UNSIGNED_BYTE, offsetof(Vertex, color));
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glClearColor(0, 0, 0, 1);
    WarmUp();
}

int Rasterizer::ShaderCount() const {
    return static_cast<int>(std::ranges::count_if(std::views::join(shaders), &std::optional<Shader>::has_value));
}

/// A driver may compile a shader only when it is first drawn with, and again for each state that it is drawn in. The
/// first frames would wait for that, so every shader draws here once in each state that a frame sets: with and without
/// blending, and with each filter on its texture and its mask. What it draws is one pixel, which a frame clears.
void Rasterizer::WarmUp() {
    GLuint samples[2] = {};
    glGenTextures(2, samples);
    // Sampled as the texture cache samples its copies, with a level beneath the largest.
    const Pixel white[4] = {{255, 255, 255, 255}, {255, 255, 255, 255}, {255, 255, 255, 255}, {255, 255, 255, 255}};
    for (const Shader::TextureUnit unit : {Shader::COLOR_UNIT, Shader::MASK_UNIT}) {
        glActiveTexture(GL_TEXTURE0 + unit);
        glBindTexture(GL_TEXTURE_2D, samples[unit]);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 2, 2, 0, GL_RGBA, GL_UNSIGNED_BYTE, white);
        glTexImage2D(GL_TEXTURE_2D, 1, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, white);
        SetSampling(1);
    }
    const auto corner = [](Vec2 share) { return Vertex{share * Screen::SIZE, share, {255, 255, 255, 255}}; };
    const Quad pixel{corner({0, 0}), corner({1, 0}), corner({1, 1}), corner({0, 1})};
    glBufferData(GL_ARRAY_BUFFER, sizeof pixel, &pixel, GL_STREAM_DRAW);
    glViewport(0, 0, 1, 1);
    glEnable(GL_SCISSOR_TEST);
    glScissor(0, 0, 1, 1);
    const DrawBatch plain{};
    constexpr GLint FILTERS[] = {GL_LINEAR, GL_LINEAR_MIPMAP_LINEAR};
    for (const bool isField : {false, true}) {
        for (const bool isMasked : {false, true}) {
            shaders[isField][isMasked].emplace(isField, isMasked).Use(plain);
            for (const bool blending : {true, false}) {
                blending ? glEnable(GL_BLEND) : glDisable(GL_BLEND);
                for (const GLint textureFilter : FILTERS) {
                    for (const GLint maskFilter : FILTERS) {
                        glActiveTexture(GL_TEXTURE0 + Shader::MASK_UNIT);
                        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, maskFilter);
                        glActiveTexture(GL_TEXTURE0 + Shader::COLOR_UNIT);
                        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, textureFilter);
                        glDrawArrays(GL_QUADS, 0, 4);
                    }
                }
            }
        }
    }
    glFinish();
    glDeleteTextures(2, samples);
}

void Rasterizer::Draw(const DrawList& list, int width, int height) {
    glDisable(GL_SCISSOR_TEST);
    glClear(GL_COLOR_BUFFER_BIT);
    glEnable(GL_SCISSOR_TEST);

    glEnable(GL_BLEND);
    isBlending = true;

    const Rect frame = Letterbox(Vec2(width, height));
    SetBox(glViewport, frame);
    textures.BeginFrame(static_cast<int>(frame.Size().x));
    glBufferData(GL_ARRAY_BUFFER, list.Quads().size_bytes(), list.Quads().data(), GL_STREAM_DRAW);
    Plan(list, frame);
    for (const DrawBatch& batch : list.Batches()) DrawOne(list, batch, frame);
    textures.Sweep();
}

void Rasterizer::Plan(const DrawList& list, const Rect& frame) {
    // All the frame's textures are asked for first, so that they are read side by side.
    const Vec2 scale = frame.Size() / Screen::SIZE;
    for (const DrawBatch& batch : list.Batches()) {
        const BatchRates rates = RatesOf(batch, QuadsOf(list, batch), scale);
        if (batch.mask) textures.Prepare(batch.mask, true, rates.mask);
        textures.Prepare(batch.texture, batch.field.slope == 0, rates.texture);
    }
    // Textures that are sent in this frame hide nothing until the next.
    opaqueBatches.clear();
    for (const DrawBatch& batch : list.Batches()) {
        opaqueBatches.push_back(
            IsDrawnOpaque(batch, QuadsOf(list, batch), textures.IsOpaque(batch.texture).value_or(false)));
    }
    FindHidden(list, opaqueBatches, frame, hidden);
}

bool Rasterizer::Ready(const DrawList& list, int width, int height) {
    const Rect frame = Letterbox(Vec2(width, height));
    Plan(list, frame);
    const Vec2 scale = frame.Size() / Screen::SIZE;
    bool isReady = true;
    for (const DrawBatch& batch : list.Batches()) {
        if (IsHidden(batch)) continue;
        const BatchRates rates = RatesOf(batch, QuadsOf(list, batch), scale);
        if (batch.mask) isReady = textures.SendIfRead(batch.mask, true, rates.mask) && isReady;
        isReady = textures.SendIfRead(batch.texture, batch.field.slope == 0, rates.texture) && isReady;
    }
    return isReady;
}

bool Rasterizer::IsHidden(const DrawBatch& batch) const {
    const auto first = hidden.begin() + batch.firstQuad;
    return std::all_of(first, first + batch.quadCount, std::identity{});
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

void Rasterizer::SetBlending(bool blending) {
    if (blending == isBlending) return;
    blending ? glEnable(GL_BLEND) : glDisable(GL_BLEND);
    isBlending = blending;
}

void Rasterizer::DrawOne(const DrawList& list, const DrawBatch& batch, const Rect& frame) {
    const int end = batch.firstQuad + batch.quadCount;
    if (IsHidden(batch)) return;

    const bool isField = batch.field.slope > 0;
    const bool isMasked = batch.mask != nullptr;
    const Vec2 scale = frame.Size() / Screen::SIZE;
    const std::span<const Quad> quads = QuadsOf(list, batch);
    const BatchRates rates = RatesOf(batch, quads, scale);
    // What is not ready is left out of this frame: a masked texture, until both are.
    if (isMasked) {
        glActiveTexture(GL_TEXTURE0 + Shader::MASK_UNIT);
        if (!textures.Bind(batch.mask, true, rates.mask)) return;
    }
    glActiveTexture(GL_TEXTURE0 + Shader::COLOR_UNIT);
    const std::optional<bool> isOpaque = textures.Bind(batch.texture, !isField, rates.texture);
    if (!isOpaque) return;

    shaders[isField][isMasked]->Use(batch);
    SetBlending(!IsDrawnOpaque(batch, quads, *isOpaque));

    SetBox(glScissor, {frame.min + batch.clip.min * scale, frame.min + batch.clip.max * scale});
    for (int first = batch.firstQuad; first < end;) {
        while (first < end && hidden[first]) ++first;
        int last = first;
        while (last < end && !hidden[last]) ++last;
        if (last > first) glDrawArrays(GL_QUADS, first * 4, (last - first) * 4);
        first = last;
    }
}

}  // namespace engine::opengl
