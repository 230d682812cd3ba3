/*
 * Works out where nodes lie in the world, hands out nodes from a pool and counts the changes that
 * can alter the picture. Placements combine parent by parent, and under a `PlacementHold` each
 * node remembers its result. A released node goes to the spare list with a raised generation,
 * which makes older handles stale. The marks only raise counters, and moves are also kept in a
 * short list.
 */
#include "engine/scene/node.h"

#include <deque>
#include <numbers>

namespace engine {
namespace {

/// Nodes keep their address for as long as the program runs, so that a stale handle can always be checked.
struct Pool {
    std::deque<Node> nodes;
    std::vector<Node*> spare;
};

Pool& pool() {
    // It is never deleted, so a handle in some other static object can still be checked during
    // shutdown.
    static Pool& instance = *new Pool;
    return instance;
}

std::uint64_t changes = 0;
std::uint64_t worldChanges = 0;
std::uint64_t interfaceChanges = 0;
std::uint64_t ancestries = 0;
std::uint64_t otherWorldMarks = 0;

/// The last moves, from the move numbered `first` on.
struct Moves {
    static constexpr std::size_t kept = 512;
    std::uint64_t first = 0;
    std::vector<std::pair<const Node*, std::uint32_t>> nodes;
};

Moves& moves() {
    static Moves& instance = *new Moves;
    return instance;
}

/// The number of the hold in force, or 0.
std::uint64_t holding = 0;
// Numbers are not used again, so a placement remembered under an earlier hold does not match the
// present one.
std::uint64_t holds = 0;

Vec3 rotated(Vec3 point, float degrees) {
    if (degrees == 0)
        return point;
    const float radians = degrees * std::numbers::pi_v<float> / 180;
    const float sine = std::sin(radians);
    const float cosine = std::cos(radians);
    return {point.x * cosine - point.y * sine, point.x * sine + point.y * cosine, point.z};
}

Vec3 scaled(Vec3 point, Vec3 scale) {
    return {point.x * scale.x, point.y * scale.y, point.z * scale.z};
}

// A scale of 0 cannot be undone, so the result is 0 instead of the infinity or NaN that a division
// would give.
float unscaled(float value, float scale) {
    return scale == 0 ? 0 : value / scale;
}

} // namespace

// Scales, turns, then moves: with position (10, 0), scale 2 and rotation 90, the point (1, 0)
// becomes (2, 0), then (0, 2), then (10, 2). `unapply` takes the same steps backwards.
Vec3 Placement::apply(Vec3 point) const {
    return position + rotated(scaled(point, scale), rotation);
}

Vec3 Placement::unapply(Vec3 point) const {
    const Vec3 upright = rotated(point - position, -rotation);
    return {unscaled(upright.x, scale.x), unscaled(upright.y, scale.y), unscaled(upright.z, scale.z)};
}

Placement Placement::then(const Placement& local) const {
    return {apply(local.position), scaled(local.scale, scale), rotation + local.rotation};
}

Placement Node::world() const {
    if (holding == 0)
        return parent ? parent->world().then(inParent()) : inParent();
    if (heldFor != holding) {
        heldWorld = parent ? parent->world().then(inParent()) : inParent();
        heldFor = holding;
    }
    return heldWorld;
}

PlacementHold::PlacementHold() : owner_(holding == 0) {
    if (owner_)
        holding = ++holds;
}

PlacementHold::~PlacementHold() {
    if (owner_)
        holding = 0;
}

void Node::notifyChildrenChanged() const {
    for (const auto& attachment : attachments)
        attachment->onChildrenChanged();
    if (active)
        markChanged();
}

Node& Node::allocate() {
    if (pool().spare.empty())
        return pool().nodes.emplace_back();
    Node& node = *pool().spare.back();
    pool().spare.pop_back();
    return node;
}

// The node is not taken out of its parent's list; the caller does that. Attachments go while the
// generation is still the old one, so handles to this node still work in their destructors.
void Node::release(Node& node) {
    for (Node* child : node.children)
        release(*child);
    node.children.clear();
    node.attachments.clear();
    node = Node{.generation = node.generation + 1};
    pool().spare.push_back(&node);
}

void markChanged() {
    ++changes;
    ++otherWorldMarks;
}

void markWorldChanged() {
    ++changes;
    ++worldChanges;
    ++otherWorldMarks;
}

void markMoved(const Node& node) {
    ++changes;
    ++worldChanges;
    Moves& noted = moves();
    if (noted.nodes.size() == Moves::kept) {
        noted.first += noted.nodes.size();
        noted.nodes.clear();
    }
    noted.nodes.emplace_back(&node, node.generation);
}

std::uint64_t worldMarksOtherThanMoves() {
    return otherWorldMarks;
}

std::uint64_t movesNoted() {
    return moves().first + moves().nodes.size();
}

// After 513 moves `first` is 512 and one entry is kept: 512 gives that entry, 513 an empty span
// and 511 nothing. The span holds only until the next `markMoved`.
std::optional<std::span<const std::pair<const Node*, std::uint32_t>>> movesSince(std::uint64_t since) {
    const Moves& noted = moves();
    if (since < noted.first || since > movesNoted())
        return std::nullopt;
    return std::span(noted.nodes).subspan(since - noted.first);
}

void markInterfaceChanged() {
    ++changes;
    ++interfaceChanges;
}

std::uint64_t changeCount() {
    return changes;
}

// After one `markChanged`, one `markMoved` and one `markInterfaceChanged` the total is 3, and both
// this and `worldChangeCount` give 2.
std::uint64_t interfaceChangeCount() {
    return changes - worldChanges;
}

std::uint64_t worldChangeCount() {
    return changes - interfaceChanges;
}

std::uint64_t ancestryChanges() {
    return ancestries;
}

void noteAncestryChange() {
    ++ancestries;
}

} // namespace engine
