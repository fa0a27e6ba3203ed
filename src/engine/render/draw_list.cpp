/*
 * Turns sprites, fills and free quads into four vertices each, relative to the eye, and drops
 * those that miss the current clip. Every quad goes through `Append`, which has `BatchFor` extend
 * the last batch or open a new one, while the callers fill in texture coordinates and shades. The
 * clip at the bottom of the stack is the screen's view and stays there.
 */
#include "engine/render/draw_list.h"

#include "engine/render/screen.h"

namespace {

// Without a GPU, every pixel of a batch pays for each of its textures. So only small things, such as the icons and
// labels of a bar, share a batch across two; this is about an eighth of the view.
constexpr float MaxAreaWithTwoTextures = 8;

std::uint8_t Byte(float share) {
    // Adding a half rounds to the nearest: 0.5 gives 128.
    return std::uint8_t(Clamp01(share) * 255 + 0.5f); // NOLINT(bugprone-incorrect-roundings): never negative
}

DrawList::Shade ShadeOf(Color color, const Paint& paint) {
    const float alpha = Clamp01(color.a), flash = Clamp01(paint.flash);
    // Flash takes its share from the picture's own colour. White at alpha 0.5 and flash 0.5 gives
    // 64 for each colour, 64 for the flash and 128 for the alpha.
    const float own = alpha * (1 - flash);
    return {{Byte(color.r * own), Byte(color.g * own), Byte(color.b * own), Byte(paint.additive ? 0 : alpha)},
            Byte(alpha * flash),
            Byte(paint.greyscale)};
}

Vec2 Min(Vec2 a, Vec2 b) {
    return {std::min(a.x, b.x), std::min(a.y, b.y)};
}

Vec2 Max(Vec2 a, Vec2 b) {
    return {std::max(a.x, b.x), std::max(a.y, b.y)};
}

Rect Intersection(const Rect& a, const Rect& b) {
    const Vec2 min = Max(a.min, b.min);
    // Rectangles that lie apart give a size of 0, never a negative one: 0 to 1 and 3 to 4 give 3
    // to 3.
    return {min, Max(min, Min(a.max, b.max))};
}

bool IsEmpty(const Rect& rect) {
    // Put as a negation so that a NaN counts as empty too.
    return !(rect.min.x < rect.max.x && rect.min.y < rect.max.y);
}

std::array<Vec2, 4> CornersOf(const Rect& rect) {
    return {rect.min, {rect.max.x, rect.min.y}, rect.max, {rect.min.x, rect.max.y}};
}

} // namespace

DrawList::DrawList() {
    Clear();
}

void DrawList::Clear() {
    vertices.clear();
    batches.clear();
    clips.assign(1, Screen::View());
    eye = {};
}

void DrawList::Add(const Sprite& sprite, const Affine& toWorld, const Paint& paint) {
    constexpr float Scale = 1 / ArtUnitsPerWorldUnit;
    if (sprite.pieces.empty()) {
        Add(*sprite.texture, sprite.uv, {sprite.trimmed.min * Scale, sprite.trimmed.max * Scale}, toWorld, paint);
        return;
    }
    for (const Rect& piece : sprite.pieces)
        Add(*sprite.texture, {sprite.UvAt(piece.min), sprite.UvAt(piece.max)}, {piece.min * Scale, piece.max * Scale},
            toWorld, paint);
}

void DrawList::AddPart(const Sprite& sprite, const Rect& part, const Rect& target, const Affine& toWorld,
                       const Paint& paint) {
    // A part from 0 to 10 over a target from 0 to 2 has a stretch of 0.2, so a piece from 5 to 10
    // lands at 1 to 2.
    const Vec2 stretch = target.Size() / part.Size();
    for (const Rect& piece : sprite.Painted()) {
        const Rect held = Intersection(part, piece);
        if (IsEmpty(held))
            continue;
        Add(*sprite.texture, {sprite.UvAt(held.min), sprite.UvAt(held.max)},
            {target.min + (held.min - part.min) * stretch, target.max + (held.max - part.max) * stretch}, toWorld,
            paint);
    }
}

void DrawList::Fill(const Rect& target, const Affine& toWorld, const Paint& paint) {
    Add(Texture::Blank(), {}, target, toWorld, paint);
}

void DrawList::Add(const Texture& texture, const Rect& uv, const Rect& target, const Affine& toWorld,
                   const Paint& paint) {
    // Holds for additive paint as well, whose colour is multiplied by the same alpha.
    if (paint.tint.a <= 0)
        return;
    Points points = CornersOf(target);
    for (Vec2& point : points)
        point = toWorld.Point(point);
    if (Vertex* quad = Append(texture, points, paint, paint.tint.a >= 1)) {
        const Shade shade = ShadeOf(paint.tint, paint);
        const Points uvs = CornersOf(uv);
        for (int i = 0; i < 4; ++i) {
            quad[i].uv = uvs[i];
            quad[i].shade = shade;
        }
    }
}

void DrawList::Add(const Texture& texture, const std::array<Corner, 4>& corners, const Paint& paint) {
    const Points points{corners[0].position, corners[1].position, corners[2].position, corners[3].position};
    // Each corner brings its own alpha, so the quad is always treated as blended.
    if (Vertex* quad = Append(texture, points, paint, false)) {
        for (int i = 0; i < 4; ++i) {
            quad[i].uv = corners[i].uv;
            quad[i].shade = ShadeOf(corners[i].color * paint.tint, paint);
        }
    }
}

void DrawList::PushClip(const Rect& world) {
    // Clips are stored relative to the eye, as positions are, and each is already cut by those
    // below it.
    clips.push_back(Intersection(clips.back(), {world.min - eye, world.max - eye}));
}

void DrawList::PopClip() {
    if (clips.size() > 1)
        clips.pop_back();
}

void DrawList::LookFrom(Vec2 position) {
    eye = position;
    // Also drops clips that were pushed and not popped, such as those of a drawing that threw.
    clips.resize(1);
}

DrawList::Vertex* DrawList::Append(const Texture& texture, Points points, const Paint& paint, bool solid) {
    for (Vec2& point : points)
        point -= eye;
    // The bounds of the four corners, cut by the clip. For a turned quad they are larger than the
    // quad itself, so it may be kept although nothing of it shows.
    const Rect shown = Intersection({Min(Min(points[0], points[1]), Min(points[2], points[3])),
                                     Max(Max(points[0], points[1]), Max(points[2], points[3]))},
                                    clips.back());
    if (IsEmpty(shown))
        return nullptr;

    // Blending is left out only if the tint, the texture and the paint all let nothing through.
    const bool blended = !(solid && texture.Opaque() && !paint.additive);
    // Must come before the vertices are added, since a new batch takes the present quad count as
    // its first quad.
    Batch& batch = BatchFor(texture, blended, shown.Size().x * shown.Size().y);
    batch.effects |= paint.flash > 0 || paint.greyscale > 0;
    // Tells the quad's texture apart within the batch: 0 for the first, 255 for the second.
    const std::uint8_t secondTexture = batch.textures[0] == &texture ? 0 : 255;
    for (const Vec2& point : points)
        vertices.push_back({.position = point, .secondTexture = secondTexture});
    // The first of the four just added. The pointer holds only until the next quad, which may move
    // the vector's memory.
    return &vertices.back() - 3;
}

DrawList::Batch& DrawList::BatchFor(const Texture& texture, bool blended, float area) {
    const auto accepts = [&](const Batch& batch) {
        if (batch.blended != blended || batch.clip != clips.back())
            return false;
        const auto [first, second] = batch.textures;
        // A batch with a single texture may grow to any area.
        if (first == &texture && !second)
            return true;
        // With an area of 5 so far, a quad of 2 in a second texture fits, while one of 4 makes 9
        // and opens a new batch. Once there are two textures, the limit holds for quads of either.
        return (first == &texture || second == &texture || !second) && batch.area + area <= MaxAreaWithTwoTextures;
    };
    // Only the last batch is asked, because joining an earlier one would paint the quad beneath
    // what came in between.
    if (batches.empty() || !accepts(batches.back()))
        batches.push_back({.textures = {&texture}, .clip = clips.back(), .blended = blended, .firstQuad = QuadCount()});

    Batch& batch = batches.back();
    // `accepts` has made sure that the second place is either free or already holds this texture.
    if (batch.textures[0] != &texture)
        batch.textures[1] = &texture;
    batch.area += area;
    ++batch.quadCount;
    return batch;
}
