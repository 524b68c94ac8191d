#pragma once

namespace ruvo::graphics {

// Which corners of a rectangle are rounded, as a layer's masked corners: a bit set.
using CornerMask = unsigned;

inline constexpr CornerMask kCornerTopLeft = 1;
inline constexpr CornerMask kCornerTopRight = 2;
inline constexpr CornerMask kCornerBottomLeft = 4;
inline constexpr CornerMask kCornerBottomRight = 8;
inline constexpr CornerMask kAllCorners = 15;

} // namespace ruvo::graphics
