// Points, sizes and rectangles in pixels as the system's drawing code uses them:
// a rectangle's right and bottom edges lie just outside it.
#pragma once

namespace qzv::plat {

struct Point {
    int X = 0;
    int Y = 0;
    friend bool operator==(const Point&, const Point&) = default;
};

struct Rect {
    int Left = 0;
    int Top = 0;
    int Right = 0;
    int Bottom = 0;

    int Width() const { return Right - Left; }
    int Height() const { return Bottom - Top; }
    bool Is_Empty() const { return Right <= Left || Bottom <= Top; }
    bool Contains(Point p) const {
        return p.X >= Left && p.X < Right && p.Y >= Top && p.Y < Bottom;
    }
    // Moves every edge inward by dx and dy (outward for negative values).
    void Inflate(int dx, int dy) {
        Left -= dx;
        Right += dx;
        Top -= dy;
        Bottom += dy;
    }
    void Offset(int dx, int dy) {
        Left += dx;
        Right += dx;
        Top += dy;
        Bottom += dy;
    }
    friend bool operator==(const Rect&, const Rect&) = default;
};

inline Rect Bounds_Rect(int left, int top, int width, int height) {
    return Rect{left, top, left + width, top + height};
}

}  // namespace qzv::plat
