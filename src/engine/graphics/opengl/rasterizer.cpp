#include "engine/graphics/opengl/rasterizer.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <ranges>
#include <utility>

#include "engine/graphics/opengl/frame_checks.h"
#include "engine/graphics/opengl/gl.h"
#include "engine/graphics/opengl/occlusion.h"
#include "engine/graphics/screen.h"

namespace engine::opengl {
namespace {

void DescribeAttribute(Shader::Attribute attribute, GLint count, GLenum type, std::size_t offset, GLsizei stride) {
    glEnableVertexAttribArray(attribute);
    glVertexAttribPointer(attribute, count, type, type == GL_UNSIGNED_BYTE, stride,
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

/// Whether every corner of every quad is wholly opaque.
bool AreCornersOpaque(std::span<const Quad> quads) {
    return std::ranges::all_of(quads, [](const Quad& quad) {
        return std::ranges::all_of(quad, [](const Vertex& corner) { return corner.color.a == 255; });
    });
}

/// Whether a batch covers all below it, so that it is drawn without blending, and is drawn the same so.
bool IsDrawnOpaque(const DrawBatch& batch, std::span<const Quad> quads, bool isTextureOpaque) {
    return batch.field.slope == 0 && !batch.mask && isTextureOpaque && AreCornersOpaque(quads);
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

/// Whether every corner's coordinates lie within the texture, so that a page's neighbouring cells cannot show.
bool StaysWithinTexture(std::span<const Quad> quads) {
    return std::ranges::all_of(quads, [](const Quad& quad) {
        return std::ranges::all_of(quad, [](const Vertex& corner) {
            return glm::all(glm::greaterThanEqual(corner.uv, Vec2(0))) &&
                   glm::all(glm::lessThanEqual(corner.uv, Vec2(1)));
        });
    });
}

/// Whether two batches, drawn from the same page, can be drawn in one call. Each corner carries its distance field.
bool DrawAlike(const DrawBatch& a, const DrawBatch& b) {
    const auto sameMap = [](const Affine& p, const Affine& q) {
        return p.xAxis == q.xAxis && p.yAxis == q.yAxis && p.origin == q.origin;
    };
    return a.clip == b.clip && a.mask == b.mask && (!a.mask || sameMap(a.frameToMask, b.frameToMask));
}

/// A quad cut down to the part of it that shows a box of its texture, or nothing when none does. A quad that is not a
/// parallelogram over an upright rectangle of the texture in one colour stays as it is.
std::optional<Quad> Trimmed(const Quad& quad, const Rect& box) {
    const std::optional<UvMap> map = UvMap::Of(quad);
    if (!map) return quad;
    const Rect uv = map->UvRect();
    const Rect kept{glm::max(uv.min, box.min), glm::min(uv.max, box.max)};
    if (kept.min.x >= kept.max.x || kept.min.y >= kept.max.y) return std::nullopt;
    if (kept == uv) return quad;
    return map->Restricted(quad, kept);
}

}  // namespace

Rasterizer::Rasterizer(TextureCache::Frames frames, Economy economy) : textures(frames), economy(economy) {
    glGenBuffers(1, &buffer);
    UseVertices();
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glClearColor(0, 0, 0, 1);
    WarmUp();
}

void Rasterizer::UseVertices() const {
    glBindBuffer(GL_ARRAY_BUFFER, buffer);
    constexpr GLsizei STRIDE = sizeof(SentVertex);
    DescribeAttribute(Shader::POSITION, 2, GL_FLOAT, offsetof(SentVertex, corner.position), STRIDE);
    DescribeAttribute(Shader::UV, 2, GL_FLOAT, offsetof(SentVertex, corner.uv), STRIDE);
    DescribeAttribute(Shader::COLOR, 4, GL_UNSIGNED_BYTE, offsetof(SentVertex, corner.color), STRIDE);
    DescribeAttribute(Shader::FIELD, 2, GL_FLOAT, offsetof(SentVertex, field), STRIDE);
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
    const auto corner = [](Vec2 share) {
        return SentVertex{{share * Screen::SIZE, share, {255, 255, 255, 255}}, {0.5f, 1}};
    };
    const SentVertex pixel[] = {corner({0, 0}), corner({1, 0}), corner({1, 1}), corner({0, 1})};
    glBufferData(GL_ARRAY_BUFFER, sizeof pixel, pixel, GL_STREAM_DRAW);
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
    // Bound anew, as another rasterizer may draw in the same context.
    UseVertices();
    glDisable(GL_SCISSOR_TEST);
    glClear(GL_COLOR_BUFFER_BIT);
    glEnable(GL_SCISSOR_TEST);

    glEnable(GL_BLEND);
    isBlending = true;

    const Rect frame = Letterbox(Vec2(width, height));
    SetBox(glViewport, frame);
    if (!std::exchange(isFrameStarted, false)) textures.BeginFrame(static_cast<int>(frame.Size().x));
    Plan(list, frame);
    const Vec2 scale = frame.Size() / Screen::SIZE;
    cores.clear();
    for (const DrawBatch& batch : list.Batches()) {
        const std::span<const Quad> quads = QuadsOf(list, batch);
        const bool mayCover =
            economy == Economy::Full && batch.field.slope == 0 && !batch.mask && AreCornersOpaque(quads);
        cores.push_back(mayCover ? textures.OpaqueCore(batch.texture, RatesOf(batch, quads, scale).texture) : Rect{});
    }
    FindCovered(list, cores, frame, covered);
    vertices.clear();
    calls.clear();
    trimmedQuads = 0;
    for (const DrawBatch& batch : list.Batches()) Gather(list, batch, frame);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(SentVertex)), vertices.data(),
                 GL_STREAM_DRAW);
    for (const Call& call : calls) DrawCall(call, frame);
    textures.Sweep();
    CheckGlErrors("by the end of a frame drawn");
}

void Rasterizer::Plan(const DrawList& list, const Rect& frame) {
    FindHiddenQuads(list, frame);
    // All the textures that the frame shows are asked for first, so that they are read side by side, and taken from
    // the loader once they are read. Those that it hides are not, and what was begun for them while they still showed
    // is let go when the frame ends.
    const Vec2 scale = frame.Size() / Screen::SIZE;
    for (const DrawBatch& batch : list.Batches()) {
        if (IsHidden(batch)) continue;
        const BatchRates rates = RatesOf(batch, QuadsOf(list, batch), scale);
        if (batch.mask) textures.Prepare(batch.mask, true, rates.mask);
        textures.Prepare(batch.texture, batch.field.slope == 0, rates.texture);
    }
}

void Rasterizer::FindHiddenQuads(const DrawList& list, const Rect& frame) {
    // Textures that are sent in this frame hide nothing until the next.
    opaqueBatches.clear();
    for (const DrawBatch& batch : list.Batches()) {
        opaqueBatches.push_back(
            IsDrawnOpaque(batch, QuadsOf(list, batch), textures.IsOpaque(batch.texture).value_or(false)));
    }
    FindHidden(list, opaqueBatches, frame, hidden);
}

bool Rasterizer::StartFrame(const DrawList& list, int width, int height, RealClock::time_point started) {
    const Rect frame = Letterbox(Vec2(width, height));
    textures.BeginFrame(static_cast<int>(frame.Size().x), started);
    isFrameStarted = true;
    Plan(list, frame);
    textures.SendDrawn();
    return AreDrawable(list);
}

bool Rasterizer::AlsoAsk(const DrawList& other, int width, int height) {
    Plan(other, Letterbox(Vec2(width, height)));
    textures.SendDrawn();
    return AreDrawable(other);
}

bool Rasterizer::AreDrawable(const DrawList& list) const {
    return std::ranges::all_of(list.Batches(), [this](const DrawBatch& batch) {
        return IsHidden(batch) ||
               ((!batch.mask || textures.IsDrawable(batch.mask)) && textures.IsDrawable(batch.texture));
    });
}

void Rasterizer::EndWithoutDrawing() {
    isFrameStarted = false;
    textures.Sweep();
    CheckGlErrors("by the end of a frame held");
}

bool Rasterizer::Holds(const DrawList& list, int width, int height) {
    FindHiddenQuads(list, Letterbox(Vec2(width, height)));
    return std::ranges::all_of(list.Batches(), [this](const DrawBatch& batch) {
        return IsHidden(batch) || ((!batch.mask || textures.Holds(batch.mask)) && textures.Holds(batch.texture));
    });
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
    CheckGlErrors("reading a frame drawn");
    return bitmap;
}

void Rasterizer::SetBlending(bool blending) {
    if (blending == isBlending) return;
    blending ? glEnable(GL_BLEND) : glDisable(GL_BLEND);
    isBlending = blending;
}

void Rasterizer::Gather(const DrawList& list, const DrawBatch& batch, const Rect& frame) {
    const int end = batch.firstQuad + batch.quadCount;
    if (IsHidden(batch)) return;

    const bool isField = batch.field.slope > 0;
    const std::span<const Quad> quads = QuadsOf(list, batch);
    const BatchRates rates = RatesOf(batch, quads, frame.Size() / Screen::SIZE);
    // What is not ready is left out of this frame: a masked texture, until both are.
    if (batch.mask) {
        glActiveTexture(GL_TEXTURE0 + Shader::MASK_UNIT);
        if (!textures.Bind(batch.mask, true, rates.mask)) return;
    }
    glActiveTexture(GL_TEXTURE0 + Shader::COLOR_UNIT);
    const std::optional<bool> isOpaque = textures.Bind(batch.texture, !isField, rates.texture);
    if (!isOpaque) return;

    std::optional<TextureAtlas::Place> place;
    if (economy == Economy::Full && batch.mask != batch.texture && StaysWithinTexture(quads))
        place = textures.FindOnPage(batch.texture, isField);
    DistanceField field = batch.field;
    if (place) field.slope /= place->scale.x;
    Call next{&batch,
              rates,
              place ? std::optional(place->page) : std::nullopt,
              !IsDrawnOpaque(batch, quads, *isOpaque),
              isField,
              static_cast<int>(vertices.size()),
              0};
    // Text and sprites keep to calls of their own: on a renderer without a graphics card, inking every sprite's pixels
    // as a distance field costs more than the calls saved.
    const bool joins = !calls.empty() && next.page && calls.back().page == next.page &&
                       calls.back().blending == next.blending && calls.back().hasField == isField &&
                       DrawAlike(*calls.back().batch, batch);
    Call& call = joins ? calls.back() : calls.emplace_back(next);
    // Clear texels add nothing to what is blended below them, so the quads are cut down to what is not clear.
    const Rect visible = isField ? Rect{{0, 0}, {1, 1}} : textures.Visible(batch.texture, rates.texture);
    const bool mayTrim = economy == Economy::Full && next.blending && visible != Rect{{0, 0}, {1, 1}};
    for (int q = batch.firstQuad; q < end; ++q) {
        if (hidden[q]) continue;
        const std::optional<Quad> quad = mayTrim ? Trimmed(list.Quads()[q], visible) : list.Quads()[q];
        // Opposite corners carry the least and the most of each coordinate, so one of theirs changes when it is cut.
        const Quad& whole = list.Quads()[q];
        if (!quad || (*quad)[0].uv != whole[0].uv || (*quad)[2].uv != whole[2].uv || covered[q]) ++trimmedQuads;
        if (!quad) continue;
        std::array<Quad, 4> pieces;
        const int count = covered[q] ? CutAround(*quad, *covered[q], pieces) : (pieces[0] = *quad, 1);
        for (const Quad& piece : std::span(pieces).first(count)) {
            for (SentVertex sent{.corner = {}, .field = field}; const Vertex& corner : piece) {
                sent.corner = corner;
                if (place) sent.corner.uv = place->Map(corner.uv);
                vertices.push_back(sent);
            }
            call.vertexCount += 4;
        }
    }
    if (call.vertexCount == 0) calls.pop_back();
}

void Rasterizer::DrawCall(const Call& call, const Rect& frame) {
    const DrawBatch& batch = *call.batch;
    const bool isField = call.hasField;
    const bool isMasked = batch.mask != nullptr;
    // Bound again, as a texture drawn in two batches at different sizes may be filtered differently in each.
    if (isMasked) {
        glActiveTexture(GL_TEXTURE0 + Shader::MASK_UNIT);
        textures.Bind(batch.mask, true, call.rates.mask);
    }
    glActiveTexture(GL_TEXTURE0 + Shader::COLOR_UNIT);
    if (call.page) {
        glBindTexture(GL_TEXTURE_2D, *call.page);
    } else {
        textures.Bind(batch.texture, !isField, call.rates.texture);
    }

    shaders[isField][isMasked]->Use(batch);
    SetBlending(call.blending);

    const Vec2 scale = frame.Size() / Screen::SIZE;
    SetBox(glScissor, {frame.min + batch.clip.min * scale, frame.min + batch.clip.max * scale});
    glDrawArrays(GL_QUADS, call.firstVertex, call.vertexCount);
}

}  // namespace engine::opengl
