/*
 * Draws the text about its object's origin, with lengths scaled from art to world units.
 */
#include "engine/render/text_mesh.h"

void TextMesh::Draw(DrawList& list) {
    const Affine& toWorld = Object().ToWorld();
    layout.Set(Text, Style);
    layout.Draw(list, {}, {toWorld.x / ArtUnitsPerWorldUnit, toWorld.y / ArtUnitsPerWorldUnit, toWorld.origin}, {Tint});
}
