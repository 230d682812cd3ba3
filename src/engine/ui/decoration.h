#pragma once

#include "engine/ui/widget.h"

namespace engine {

/// A band of colour behind every second shown child.
class Stripes : public Widget {
public:
    explicit Stripes(Color color) : color_(color) {}

    void draw(DrawList& list, const Placed& placed) const override;
    std::unique_ptr<Attachment> copy() const override { return std::make_unique<Stripes>(*this); }

private:
    Color color_;
};

/// What a part of a window does when the window opens. Hiding and showing it within one frame is a redraw, not an
/// opening, and changes nothing here.
class Entrance : public Widget {
public:
    enum class Kind {
        front, ///< Comes above the other windows.
        fade,  ///< For a scrim. It skips the fade when it takes over from another, so the map never flashes through.
        grow,  ///< Fades in while it grows to full size.
    };

    explicit Entrance(Kind kind) : kind_(kind) {}

    void onOpen() override;
    void onClose() override;
    void onFrame() override;
    void dress(Placed& placed) override;
    std::unique_ptr<Attachment> copy() const override { return std::make_unique<Entrance>(kind_); }

private:
    Kind kind_;
    std::optional<std::uint64_t> closedAt_;
    std::uint64_t openedAt_ = 0;
    float progress_ = 1;
};

} // namespace engine
