#pragma once

#include "engine/scene/attachment.h"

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
/// Rises with every `markChanged` and `markWorldChanged`.
std::uint64_t changeCount();
/// Rises with every `markChanged`, but not with `markWorldChanged`.
std::uint64_t interfaceChangeCount();

} // namespace engine
