/*
 * Copies small textures into shared square pages on the graphics card, so that quads from
 * different textures can be drawn from one. `Find` returns a copy's existing cell, or has
 * `MakeRoom` reserve one and `CopyIn` fill it, then stamps the page with the frame. Those stamps
 * choose which page is emptied or freed when space is wanted. Cells name their page by index, so
 * whatever removes or empties a page must also drop or renumber its cells.
 */
#include "engine/graphics/opengl/texture_atlas.h"

#include <algorithm>
#include <array>

#include "engine/graphics/opengl/gl.h"

namespace engine::opengl {
namespace {

// Rounds up, so that slightly different heights share rows: with a step of 8, heights 17 to 24 all
// give 24.
int RowHeight(int height) {
    return (height + ShelfPacker::ROW_STEP - 1) / ShelfPacker::ROW_STEP * ShelfPacker::ROW_STEP;
}

/// Keeps the framebuffers and the scissor test as they were around copying texels between textures.
class KeptFramebuffers {
public:
    // The member initializers have already read the scissor state when this body runs. The test
    // must be off because it clips blits too.
    KeptFramebuffers() {
        glGetIntegerv(GL_READ_FRAMEBUFFER_BINDING, &read);
        glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &draw);
        if (isScissored) glDisable(GL_SCISSOR_TEST);
    }
    ~KeptFramebuffers() {
        glBindFramebuffer(GL_READ_FRAMEBUFFER, static_cast<GLuint>(read));
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, static_cast<GLuint>(draw));
        if (isScissored) glEnable(GL_SCISSOR_TEST);
    }
    KeptFramebuffers(const KeptFramebuffers&) = delete;
    KeptFramebuffers& operator=(const KeptFramebuffers&) = delete;

private:
    GLint read = 0;
    GLint draw = 0;
    bool isScissored = glIsEnabled(GL_SCISSOR_TEST);
};

}  // namespace

// Uses the first row of exactly the rounded height that has width left, or else opens a new row
// below the last. Rows fill from left to right and single rectangles are never given back; only
// `Clear` frees space. A failed call changes nothing.
std::optional<glm::ivec2> ShelfPacker::Place(glm::ivec2 rectangle) {
    if (rectangle.x > size.x || rectangle.y > size.y) return std::nullopt;
    // Capped so that rounding cannot turn away a rectangle that fits: with a side of 100 and a
    // step of 16, a height of 98 would round to 112.
    const int height = std::min(RowHeight(rectangle.y), size.y);
    for (Row& row : rows) {
        if (row.height != height || row.usedWidth + rectangle.x > size.x) continue;
        const glm::ivec2 corner(row.usedWidth, row.y);
        row.usedWidth += rectangle.x;
        return corner;
    }
    if (usedHeight + height > size.y) return std::nullopt;
    rows.push_back({usedHeight, height, rectangle.x});
    usedHeight += height;
    return glm::ivec2(0, rows.back().y);
}

void ShelfPacker::Clear() {
    rows.clear();
    usedHeight = 0;
}

// The texture and size are used only when the copy has no cell yet; later calls return the cell as
// first filled. Returns nothing for an empty or too large size, or when no page can give room in
// this frame.
std::optional<TextureAtlas::Place> TextureAtlas::Find(std::uint64_t copy, unsigned texture, glm::ivec2 size,
                                                      int largest, std::uint64_t frame) {
    if (size.x > largest || size.y > largest || size.x <= 0 || size.y <= 0) return std::nullopt;
    auto found = cells.find(copy);
    if (found == cells.end()) {
        const std::optional<Cell> cell = MakeRoom(size, frame);
        if (!cell) return std::nullopt;
        CopyIn(*cell, texture);
        found = cells.emplace(copy, *cell).first;
    }
    // Stamped on hits as well as new cells, which keeps the page from being recycled while this
    // frame still uses it.
    pages[found->second.page].lastFrame = frame;
    return PlaceOf(found->second);
}

// Tries the existing pages first, then adds a page while the limit allows, and only then empties
// the page unused for longest. The corner it returns lies inside the border, while the packer
// reserves the padded size.
std::optional<TextureAtlas::Cell> TextureAtlas::MakeRoom(glm::ivec2 size, std::uint64_t frame) {
    const glm::ivec2 padded = size + 2 * BORDER;
    for (int page = 0; page < static_cast<int>(pages.size()); ++page) {
        if (const std::optional<glm::ivec2> corner = pages[page].packer.Place(padded))
            return Cell{page, *corner + BORDER, size};
    }
    int page = static_cast<int>(pages.size());
    if (pages.size() < MOST_PAGES) {
        Page& added = pages.emplace_back(Page{.packer = ShelfPacker(glm::ivec2(side))});
        glGenTextures(1, &added.name);
        glBindTexture(GL_TEXTURE_2D, added.name);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, side, side, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
        // With no mipmaps, the texture is complete only if level 0 is declared the last.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, 0);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    } else {
        const auto oldest = std::ranges::min_element(pages, {}, &Page::lastFrame);
        // If even the oldest page was used in this frame, emptying any would put other texels
        // under places already handed out.
        if (oldest->lastFrame == frame) return std::nullopt;
        page = static_cast<int>(oldest - pages.begin());
        oldest->packer.Clear();
        // The page keeps its index and texture, so only the cells that pointed into it have to go.
        std::erase_if(cells, [page](const auto& entry) { return entry.second.page == page; });
    }
    const std::optional<glm::ivec2> corner = pages[page].packer.Place(padded);
    if (!corner) return std::nullopt;
    return Cell{page, *corner + BORDER, size};
}

// Copies by framebuffer blits, so the texels never pass through main memory.
void TextureAtlas::CopyIn(const Cell& cell, unsigned texture) {
    const KeptFramebuffers kept;
    if (framebuffers[0] == 0) glGenFramebuffers(2, framebuffers);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffers[0]);
    glFramebufferTexture2D(GL_READ_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture, 0);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, framebuffers[1]);
    glFramebufferTexture2D(GL_DRAW_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, pages[cell.page].name, 0);
    // The texels, then each edge and corner stretched over the border, as clamping would repeat them.
    const glm::ivec2 size = cell.size;
    struct Span {
        int from, to;        ///< Of the texture.
        int onPage, length;  ///< Where they go from the cell's corner.
    };
    const auto spans = [](int side) {
        // Gives nine blits per cell. With a border of 1 and a width of 10, texel 0 goes to -1,
        // texels 0 to 9 to their own places, and texel 9 again to 10. Linear filtering at a cell's
        // edge thus never picks up a neighbour.
        return std::array<Span, 3>{{{0, 1, -BORDER, BORDER}, {0, side, 0, side}, {side - 1, side, side, BORDER}}};
    };
    for (const Span& x : spans(size.x)) {
        for (const Span& y : spans(size.y)) {
            const glm::ivec2 to = cell.corner + glm::ivec2(x.onPage, y.onPage);
            glBlitFramebuffer(x.from, y.from, x.to, y.to, to.x, to.y, to.x + x.length, to.y + y.length,
                              GL_COLOR_BUFFER_BIT, GL_NEAREST);
        }
    }
    // Detached because a deleted texture lives on while a framebuffer that is not bound still
    // holds it.
    glFramebufferTexture2D(GL_READ_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, 0, 0);
    glFramebufferTexture2D(GL_DRAW_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, 0, 0);
}

void TextureAtlas::FreeAll() {
    for (const Page& page : pages) glDeleteTextures(1, &page.name);
    if (framebuffers[0] != 0) glDeleteFramebuffers(2, framebuffers);
    // Zero tells `CopyIn` to generate them anew, so the atlas can be used again after this.
    framebuffers[0] = framebuffers[1] = 0;
    pages.clear();
    cells.clear();
}

// Rounds down to a whole number of row steps, within one step and the largest side. A new side
// drops every page and cell, as places are fractions of the side; `Find` then fills cells afresh.
void TextureAtlas::SetPageSide(int wanted) {
    wanted = std::clamp(wanted / ShelfPacker::ROW_STEP * ShelfPacker::ROW_STEP, ShelfPacker::ROW_STEP, PAGE_SIDE);
    if (wanted == side) return;
    for (const Page& page : pages) glDeleteTextures(1, &page.name);
    pages.clear();
    cells.clear();
    side = wanted;
}

// Gives memory back, unlike the recycling in `MakeRoom`. Returns false when there are no pages or
// the oldest is in use in the given frame.
bool TextureAtlas::FreeOldestPage(std::uint64_t frame) {
    const auto oldest = std::ranges::min_element(pages, {}, &Page::lastFrame);
    if (oldest == pages.end() || oldest->lastFrame >= frame) return false;
    const int page = static_cast<int>(oldest - pages.begin());
    glDeleteTextures(1, &oldest->name);
    pages.erase(oldest);
    std::erase_if(cells, [page](const auto& entry) { return entry.second.page == page; });
    // Erasing shifts the later pages down: after page 1 goes, a cell on page 3 moves to 2, and one
    // on page 0 stays.
    for (auto& [copy, cell] : cells) cell.page -= cell.page > page ? 1 : 0;
    return true;
}

std::optional<std::uint64_t> TextureAtlas::OldestPageFrame() const {
    const auto oldest = std::ranges::min_element(pages, {}, &Page::lastFrame);
    if (oldest == pages.end()) return std::nullopt;
    return oldest->lastFrame;
}

// As fractions of the page, without the border: on a side of 1024, a corner at 256 gives 0.25.
TextureAtlas::Place TextureAtlas::PlaceOf(const Cell& cell) const {
    return {pages[cell.page].name, Vec2(cell.corner) / static_cast<float>(side),
            Vec2(cell.size) / static_cast<float>(side)};
}

// Counts the border, at four bytes a texel: 30 by 14 with a border of 1 takes 32 * 16 * 4 = 2048
// bytes. A copy without a cell takes 0.
std::size_t TextureAtlas::CellBytes(std::uint64_t copy) const {
    const auto found = cells.find(copy);
    if (found == cells.end()) return 0;
    const glm::ivec2 padded = found->second.size + 2 * BORDER;
    return static_cast<std::size_t>(padded.x) * padded.y * 4;
}

// Counts whole pages, however little of them is filled.
std::size_t TextureAtlas::Bytes() const {
    return pages.size() * static_cast<std::size_t>(side) * side * 4;
}

}  // namespace engine::opengl
