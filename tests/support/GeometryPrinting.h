#pragma once

#include <ruvo/platform/graphics/Geometry.h>

#include <ostream>

// Readable geometry in test failures, found by argument-dependent lookup.
namespace ruvo::graphics {

inline void PrintTo(const Point& point, std::ostream* out)
{
    *out << "(" << point.x << ", " << point.y << ")";
}

inline void PrintTo(const Size& size, std::ostream* out)
{
    *out << size.width << " x " << size.height;
}

inline void PrintTo(const Rect& rect, std::ostream* out)
{
    *out << "(" << rect.x() << ", " << rect.y() << ", " << rect.width() << ", " << rect.height() << ")";
}

} // namespace ruvo::graphics
