#pragma once

#include "engine/scene/attachment.h"

#include <cstdint>
#include <optional>
#include <span>
#include <utility>

namespace engine {

/// Where a point of an object lies in the world.
struct Placement {
    Vec3 position;
    Vec3 scale{1, 1, 1};
    float rotation = 0;

    /// From the object's own space into the space that this placement is given in, and back.
    Vec3 apply(Vec3 point) const;
    Vec3 unapply(Vec3 point) const;
    /// The placement of a child, given its local one.
    Placement then(const Placement& local) const;

    bool operator==(const Placement&) const = default;
};

/// What an `Object` handle points at. Only the engine looks inside.
struct Node {
    std::string name;
    std::string tag;
    Placement local;
    /// Where layout has put a widget in its parent. The local position counts from here.
    Vec3 seat;
    Node* parent = nullptr;
    std::vector<Node*> children;
    std::vector<std::unique_ptr<Attachment>> attachments;
    /// The attachment that lays the object out as a widget, kept here to spare the interface a search.
    Attachment* box = nullptr;
    /// Its copy, while the tree is being copied.
    Node* twin = nullptr;
    /// Nodes are reused; a handle from an earlier use has a smaller number.
    std::uint32_t generation = 1;
    bool shown = true;
    bool active = false;
    bool doomed = false;
    /// `world`, as worked out under the hold of this number.
    mutable Placement heldWorld;
    mutable std::uint64_t heldFor = 0;

    Placement inParent() const { return {seat + local.position, local.scale, local.rotation}; }
    Placement world() const;
    void notifyChildrenChanged() const;

    static Node& allocate();
    /// Frees the node and everything below it, without running any handler.
    static void release(Node& node);
};

/// While one lives, which must be while no node moves, every node's `world` is worked out once and then remembered:
/// a picture asks it of the same parents again and again.
class PlacementHold {
public:
    PlacementHold();
    ~PlacementHold();
    PlacementHold(const PlacementHold&) = delete;
    PlacementHold& operator=(const PlacementHold&) = delete;

private:
    bool owner_;
};

/// Says that the next picture may differ from the last one.
void markChanged();
/// Says that the next picture may differ from the last one in the world alone: the interface, which reads only its
/// boxes and their widgets, is laid out and drawn as before.
void markWorldChanged();
/// Says that the next picture may differ from the last one in the interface alone: a box's look, layout or order, or a
/// widget's. The world is drawn as before, unless something drawn in it lies within a box.
void markInterfaceChanged();
/// Rises with every mark.
std::uint64_t changeCount();
/// Rises with every `markChanged` and `markInterfaceChanged`, but not with `markWorldChanged`.
std::uint64_t interfaceChangeCount();
/// Rises with every `markChanged` and `markWorldChanged`, but not with `markInterfaceChanged`.
std::uint64_t worldChangeCount();
/// Says that a node without a box has moved, turned or changed its size: the world, but only what lies on and below
/// it, may look different. Counts as `markWorldChanged`, and is noted in `movesSince`.
void markMoved(const Node& node);
/// Rises with every mark of the world but `markMoved`.
std::uint64_t worldMarksOtherThanMoves();
/// The number of moves noted so far.
std::uint64_t movesNoted();
/// The nodes moved after the first `since` moves, each with its generation then; none if those are no longer
/// kept, since only the last few hundred are.
std::optional<std::span<const std::pair<const Node*, std::uint32_t>>> movesSince(std::uint64_t since);

/// Rises whenever a node is put under another parent or becomes a box, which may change what lies within a box.
std::uint64_t ancestryChanges();
void noteAncestryChange();

} // namespace engine
