#pragma once

#include "engine/platform/screen.h"
#include "engine/world/camera.h"
#include "engine/world/roster.h"

#include <array>
#include <functional>
#include <string_view>

namespace engine {

class DrawList;

/// Sprites, text sizes and anything else measured as the artist draws it: this many make one unit of the world.
inline constexpr float artUnitsPerWorldUnit = 40;

/// Back to front. "Default" lies under the ground, so that moving a thing there puts it out of sight.
inline constexpr auto sortingLayers = std::to_array<std::string_view>(
    {"Default", "ground", "scenery", "roadNode", "cityNode", "backdrop", "playerNode", "front"});

/// Where something is drawn among the rest of the world: by layer, then order, then its place in the layout.
struct Sorting {
    Sorting() = default;
    /// An unknown layer is an error.
    explicit Sorting(std::string_view layerName, int orderInLayer = 0);

    std::string_view layerName() const { return sortingLayers[layer]; }
    auto operator<=>(const Sorting&) const = default;

    std::size_t layer = 0;
    int order = 0;
};

/// Something that the camera sees.
class Drawable : public Rostered<Drawable> {
public:
    Sorting sorting() const { return sorting_; }
    void setSorting(Sorting sorting);

    /// What it may cover, in world units. It is not drawn while that is off the screen.
    virtual Rect bounds() const = 0;
    virtual void draw(DrawList& list, const WorldView& view) const = 0;

private:
    Sorting sorting_;
};

/// Has everything on and below its object drawn together, at the group's own sorting.
/// Within the group its members keep their sorting among themselves.
class SortingGroup : public Rostered<SortingGroup> {
public:
    SortingGroup() { ++made_; }
    SortingGroup(const SortingGroup& other) : Rostered(other), sorting_(other.sorting_) { ++made_; }
    ~SortingGroup() override { --made_; }
    SortingGroup& operator=(const SortingGroup&) = delete;

    /// How many there are, on active objects or not. Most pictures have none, and so need not look for one.
    static std::size_t made() { return made_; }

    Sorting sorting() const { return sorting_; }
    void setSorting(Sorting sorting);

    std::unique_ptr<Attachment> copy() const override { return std::make_unique<SortingGroup>(*this); }

private:
    Sorting sorting_;
    static inline std::size_t made_ = 0;
};

/// Whether `upper` is drawn after `lower`, and so covers it where the two meet.
bool drawnOver(const Drawable& upper, const Drawable& lower);

/// Adds what the main camera sees to `list`, back to front.
void drawWorld(DrawList& list);
/// Adds what a camera with this view would see, kept on whole pixels as the main camera's is.
void drawWorld(DrawList& list, WorldView view);

/// Draws as `drawWorld` does, for the frame loop alone: where only nodes have moved since it last drew, it draws again
/// only what lies on and below them, and takes the rest as it drew it then.
void drawWorldAfterChanges(DrawList& list);

/// Whether anything drawn in the world lies within a box, whose layout may move it: then what changes the interface may
/// change the world.
bool worldLiesInBoxes();

/// Makes ahead the scaled tiles that painting `area` of a frame would make (`scaleAhead`).
using ScaleAhead = std::function<void(const DrawList& list, screen::Resolution resolution, Rect area)>;
/// In time to spare: reads ahead on a worker the pictures of the ground that are not at hand, a screen further in the
/// direction the main camera last went and half a screen all round its view, within three screens of pixels; once they
/// are read, has the tiles scaled of the half screen ahead. Not while the camera zooms (`zooming`), nor at the first
/// view of a scene; then once each time the view holds still at a new size or has gone an eighth of the screen. What
/// it reads is let go of with its scene unless drawn (`pictures::readAhead`). Whether it has more to do.
bool readWorldAhead(bool zooming, const ScaleAhead& scale);

} // namespace engine
