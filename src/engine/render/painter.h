#pragma once

#include "engine/render/bitmap.h"

namespace engine {

/// How a part of a bitmap is laid on the screen.
struct Stamp {
    Rect source;
    Rect target;
    Color tint;
    float rotation = 0; ///< Degrees anticlockwise about the target's centre.
    bool flipX = false;
    bool flipY = false;
};

/// The pixels that an upright stamp onto `area` covers, in every painter: the place of a picture that is not turned
/// counts only to the nearest pixel, so that its one-pixel lines stay sharp. The size is rounded apart from the place,
/// so that a moving picture keeps its size and its scaled tiles, and upward, so that pictures laid edge to edge leave
/// no gap.
inline Rect onWholePixels(Rect area) {
    constexpr float slack = 0.01f;
    return {std::floor(area.x + 0.5f), std::floor(area.y + 0.5f), std::ceil(area.width - slack),
            std::ceil(area.height - slack)};
}

/// The few strokes that every frame is made of. Unlike the rest of the engine, painters count pixels from the top
/// left, as bitmaps do.
class Painter {
public:
    virtual ~Painter() = default;

    virtual void beginFrame(int width, int height) = 0;
    virtual void endFrame() = 0;

    /// `area` lies on whole pixels within the frame.
    virtual void setClip(Rect area) = 0;
    /// `area` lies on whole pixels.
    virtual void fill(Rect area, Color color) = 0;
    virtual void line(Vec2 from, Vec2 to, float width, Color color) = 0;
    virtual void stamp(const Bitmap& bitmap, const Stamp& stamp) = 0;

    /// Whether the painter would rather see a frame's pictures before it paints them, to make what it keeps of them
    /// ahead, side by side. If so, once the frame has begun, its stamps are given between `beginLookingAhead` and
    /// `endLookingAhead` with the clips they are painted in, and paint nothing; the frame is painted after.
    virtual bool looksAhead() const { return false; }
    virtual void beginLookingAhead() {}
    virtual void endLookingAhead() {}
};

} // namespace engine
