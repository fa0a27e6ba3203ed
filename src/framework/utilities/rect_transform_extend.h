// Fitting icons into the boxes that hold them.
#pragma once

class RectTransform;

namespace Pemmet::RectTransformExtend {

/// Puts the icon on its anchors and makes it, unstretched, as large as fits its parent's size less 30 units. The margin
/// is the same whatever `sizeMinusViaParent` says. Throws when the icon has no image, or its parent no rectangle.
void ResizeIconReward(RectTransform& icon, float sizeMinusViaParent = 0);

} // namespace Pemmet::RectTransformExtend
