// Points and rectangles among a line's fields.
#pragma once

struct FCRect;

struct StoredPoint {
    int x = 0;
    int y = 0;

    bool operator==(const StoredPoint&) const = default;
    static void fields(auto& io, auto& self) { io(self.x, self.y); }
};

/// Kept as written: a size may be 0 or negative, and a position kNotGiven, each with a meaning to its command.
struct StoredArea {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    bool operator==(const StoredArea&) const = default;
    /// Normalised, and cut to where its edges and its size fit an int.
    FCRect rect() const;
    static void fields(auto& io, auto& self) { io(self.x, self.y, self.width, self.height); }
};
