#pragma once

namespace ruvo::graphics {

// Points are the toolkit's unit; an image's pixels are points × its scale.
struct Point {
    double x = 0;
    double y = 0;
    // Neither NaN nor infinite.
    bool isFinite() const;
    bool operator==(const Point&) const = default;
};

struct Size {
    double width = 0;
    double height = 0;
    bool operator==(const Size&) const = default;
};

struct Rect {
    Point origin;
    Size size;

    Rect() = default;
    Rect(double x, double y, double width, double height)
        : origin { x, y }
        , size { width, height }
    {
    }
    Rect(Point origin, Size size)
        : origin(origin)
        , size(size)
    {
    }

    double x() const { return origin.x; }
    double y() const { return origin.y; }
    double width() const { return size.width; }
    double height() const { return size.height; }
    double maxX() const { return origin.x + size.width; }
    double maxY() const { return origin.y + size.height; }
    // Half-open, as a touch test: the right and bottom edges are outside.
    bool contains(Point point) const
    {
        return point.x >= origin.x && point.x < maxX() && point.y >= origin.y && point.y < maxY();
    }
    // Neither NaN nor infinite in any part.
    bool isFinite() const;
    bool intersects(const Rect& other) const
    {
        return origin.x < other.maxX() && other.origin.x < maxX() && origin.y < other.maxY() && other.origin.y < maxY();
    }
    bool operator==(const Rect&) const = default;
};

struct EdgeInsets {
    double top = 0;
    double left = 0;
    double bottom = 0;
    double right = 0;
    bool operator==(const EdgeInsets&) const = default;
};

// Where a picture of `natural` size sits in `box`: whole, at its own
// proportions, as large as the box allows and centred in it. The box itself
// for a picture of no size.
Rect aspectFit(Size natural, Rect box);

} // namespace ruvo::graphics
