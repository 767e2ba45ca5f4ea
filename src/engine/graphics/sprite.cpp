/*
 * Keeps the baked art in one index, read from a text file at the first lookup and held until the
 * program ends. Reading it makes sprites whose textures know only a path and a size, so no image
 * is decoded yet. Sprites made from bitmaps or cropped from others stay outside the index and
 * share textures by pointer.
 */
#include "engine/graphics/sprite.h"

#include <fstream>
#include <map>
#include <sstream>

#include "engine/base/assets.h"
#include "engine/base/startup_error.h"

namespace engine {
namespace {

using ArtIndex = std::map<std::string, SpritePtr, std::less<>>;

/// A line holds the name, width, height, pixels per unit, pivot and border. tools/bake/bake_art.py writes them.
ArtIndex ReadArtIndex() {
    const std::string path = AssetPath("art/index.txt");
    std::ifstream file(path);
    if (!file) throw StartupError(path + ": the file cannot be read");

    ArtIndex index;
    for (std::string line; std::getline(file, line);) {
        const auto sprite = std::make_shared<Sprite>();
        int width = 0;
        int height = 0;
        SpriteBorder& border = sprite->border;
        std::istringstream fields(line);
        fields >> sprite->name >> width >> height >> sprite->pixelsPerUnit >> sprite->pivot.x >> sprite->pivot.y >>
            border.left >> border.bottom >> border.right >> border.top;
        // A blank line, or one with fewer than ten fields, ends here; a name cannot hold spaces,
        // since they part the fields.
        if (!fields) throw StartupError(path + ": malformed line \"" + line + "\"");

        sprite->texture = std::make_shared<Texture>(AssetPath("art/" + sprite->name + ".png"), width, height);
        sprite->rect = {Vec2(0), Vec2(width, height)};
        index[sprite->name] = sprite;
    }
    return index;
}

/// Once it has been read.
const ArtIndex* readIndex = nullptr;

const ArtIndex& AllArt() {
    static const ArtIndex index = ReadArtIndex();
    readIndex = &index;
    return index;
}

}  // namespace

Pixel Sprite::PixelAt(Vec2 point) const {
    // Written as a negation so that a NaN, which fails every comparison, also counts as outside.
    if (!(point.x >= 0 && point.y >= 0 && point.x < 1 && point.y < 1)) return {};
    // Stays a whole pixel below the upper edge, so that rounding cannot reach the next piece of
    // the texture: in a rect from 0 to 100, 0.999 gives 99.9, capped to 99.
    const Vec2 at = glm::min(rect.min + point * rect.Size(), rect.max - 1.f);
    return texture->Pixels().At(static_cast<int>(at.x), static_cast<int>(at.y));
}

SpritePtr Art(std::string_view name) {
    const auto found = AllArt().find(name);
    if (found == AllArt().end()) throw StartupError("assets/art/" + std::string(name) + ".svg: no such art");
    return found->second;
}

bool HasArt(std::string_view name) {
    return AllArt().contains(name);
}

void ForgetArtPixels() {
    // Art that was never looked up has no pixels to drop, and asking `AllArt` here would read the
    // index for nothing.
    if (!readIndex) return;
    for (const auto& [name, sprite] : *readIndex) sprite->texture->ForgetPixels();
}

SpritePtr MakeSprite(TexturePtr texture, float pixelsPerUnit, Vec2 pivot) {
    // Measured before the pointer is moved from.
    const Rect whole{Vec2(0), Vec2(texture->Width(), texture->Height())};
    return std::make_shared<Sprite>(Sprite{"", std::move(texture), whole, pivot, pixelsPerUnit, {}});
}

SpritePtr MakeSprite(Bitmap bitmap, float pixelsPerUnit, Vec2 pivot) {
    return MakeSprite(std::make_shared<Texture>(std::move(bitmap)), pixelsPerUnit, pivot);
}

SpritePtr CropSprite(const Sprite& sprite, Rect piece) {
    // Starting from the sprite's own rect lets a crop be cropped again: the right half of a rect
    // from 100 to 300 runs from 200 to 300.
    const Rect rect{sprite.rect.min + piece.min * sprite.PixelSize(), sprite.rect.min + piece.max * sprite.PixelSize()};
    return std::make_shared<Sprite>(Sprite{sprite.name, sprite.texture, rect, Vec2(0.5f), sprite.pixelsPerUnit, {}});
}

const SpritePtr& WhiteSprite() {
    static const SpritePtr white = MakeSprite(Bitmap(1, 1, {255, 255, 255, 255}), 1);
    return white;
}

}  // namespace engine
