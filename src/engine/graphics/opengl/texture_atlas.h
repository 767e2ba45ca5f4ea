#pragma once

#include <cstdint>
#include <optional>
#include <unordered_map>
#include <vector>

#include "engine/base/math.h"

namespace engine::opengl {

/// Finds room for rectangles on a page: rows as tall as a step above the first rectangle put in them, each filled from
/// the left. Room comes back only when the page is cleared.
class ShelfPacker {
public:
    static constexpr int ROW_STEP = 16;

    explicit ShelfPacker(glm::ivec2 size) : size(size) {}

    /// The lower left corner of a free rectangle of that size, taken now, or nothing when no row has room for it.
    std::optional<glm::ivec2> Place(glm::ivec2 rectangle);
    void Clear();

private:
    struct Row {
        int y = 0;
        int height = 0;
        int usedWidth = 0;
    };

    glm::ivec2 size;
    std::vector<Row> rows;
    int usedHeight = 0;
};

/// Pages on the graphics card that hold small textures side by side, so that batches of different textures can be
/// drawn in one call. A texture's largest level is copied into a cell of its own, ringed by a repeat of its edge
/// texels, so that bilinear filtering within its coordinates 0..1 reads what its own copy, clamped to its edges, would.
/// Pages have no mipmaps: they serve only textures drawn large enough to read their largest level alone.
class TextureAtlas {
public:
    /// The most texels along a page's side; the cache may ask for smaller pages.
    static constexpr int PAGE_SIDE = 2048;
    /// Larger textures keep to their own copies, as too few would share a page to be worth it.
    static constexpr int LARGEST_SIDE = 512;
    /// A font's glyphs are drawn among the interface's sprites, and worth a quarter of a page.
    static constexpr int LARGEST_FIELD_SIDE = 1024;
    static constexpr int MOST_PAGES = 3;
    /// The ring of repeated edge texels around each cell.
    static constexpr int BORDER = 1;

    /// Where a texture lies on its page: its coordinates there are `origin + uv * scale`.
    struct Place {
        unsigned page = 0;
        Vec2 origin{0};
        Vec2 scale{1};

        Vec2 Map(Vec2 uv) const { return origin + uv * scale; }
    };

    /// Where a copy of a texture lies on a page, copying it there first when it is new. Nothing when a side is larger
    /// than `largest`, or every page is full and each was drawn from in this frame; otherwise the page drawn from
    /// longest ago is cleared for it. `copy` names the copy for as long as its texels stay the same; `texture` is its
    /// name on the card.
    std::optional<Place> Find(std::uint64_t copy, unsigned texture, glm::ivec2 size, int largest, std::uint64_t frame);
    /// The copy's cell goes; its room on the page comes back when the page is cleared.
    void Forget(std::uint64_t copy) { cells.erase(copy); }
    /// Frees the pages on the graphics card, and forgets every cell.
    void FreeAll();
    /// Makes pages with that many texels along each side from now on, at most `PAGE_SIDE`, a multiple of the packer's
    /// row step. Pages of another side are freed with their cells.
    void SetPageSide(int side);
    int PageSide() const { return side; }
    /// Frees the page drawn from longest ago, with its cells, unless it was drawn from in this frame. Returns whether
    /// one was freed.
    bool FreeOldestPage(std::uint64_t frame);
    /// The frame that the page drawn from longest ago was last drawn from, if there is a page.
    std::optional<std::uint64_t> OldestPageFrame() const;

    /// What a copy's cell takes on its page, 0 if it has none.
    std::size_t CellBytes(std::uint64_t copy) const;
    /// Of all pages, used or not.
    std::size_t Bytes() const;
    std::size_t PageCount() const { return pages.size(); }
    std::size_t CellCount() const { return cells.size(); }

private:
    struct Page {
        unsigned name = 0;
        ShelfPacker packer;
        std::uint64_t lastFrame = 0;
    };

    struct Cell {
        int page = 0;
        glm::ivec2 corner{0};  ///< Of the texture's texels, within the border.
        glm::ivec2 size{0};
    };

    std::optional<Cell> MakeRoom(glm::ivec2 size, std::uint64_t frame);
    void CopyIn(const Cell& cell, unsigned texture);
    Place PlaceOf(const Cell& cell) const;

    int side = PAGE_SIDE;
    std::vector<Page> pages;
    std::unordered_map<std::uint64_t, Cell> cells;
    unsigned framebuffers[2] = {0, 0};  ///< To read the copies and to write the pages.
};

}  // namespace engine::opengl
