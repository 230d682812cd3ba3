/*
 * Implements the handle through which scene objects are found, moved, copied and destroyed. Each
 * call reaches its node through `node()`, which throws for an empty or stale handle, or through
 * `tryNode()`, which gives null. Searches by name or index look through unnamed nodes, while
 * layout and activity follow the real parents. Changes of visibility or parent end in
 * `Lifecycle::update`, which runs the handlers. A copy is made in passes: nodes first, then
 * attachments, then the links between original and twin are cleared.
 */
#include "engine/scene/object.h"

#include "engine/scene/lifecycle.h"

#include <algorithm>
#include <fmt/format.h>
#include <stdexcept>

namespace engine {
namespace {

/// Calls `visit` for each named child, looking through those that are only layout, until it returns true.
template <class Visit>
bool anyChild(const Node& node, Visit&& visit) {
    return std::ranges::any_of(
        node.children, [&](Node* child) { return child->name.empty() ? anyChild(*child, visit) : visit(child); });
}

// An empty name finds nothing, since unnamed nodes are looked through and not visited.
Node* childNamed(const Node& node, std::string_view name) {
    Node* found = nullptr;
    anyChild(node, [&](Node* child) { return (found = child->name == name ? child : nullptr) != nullptr; });
    return found;
}

void link(Node& child, Node& parent) {
    child.parent = &parent;
    parent.children.push_back(&child);
    parent.notifyChildrenChanged();
}

// The whole tree needs its twins before the first attachment is copied, as a reference may point
// anywhere in it. Twins start inactive, without seat or box, so attaching to them does not yet
// create or open anything.
Node& copyNodes(Node& original) {
    Node& twin = Node::allocate();
    twin.name = original.name;
    twin.tag = original.tag;
    twin.local = original.local;
    twin.shown = original.shown;
    original.twin = &twin;
    twin.children.reserve(original.children.size());
    for (Node* child : original.children)
        twin.children.emplace_back(&copyNodes(*child))->parent = &twin;
    return twin;
}

/// Children first, so that a component finds the widgets below it complete.
void copyAttachments(const Node& original) {
    for (const Node* child : original.children)
        copyAttachments(*child);
    for (const auto& attachment : original.attachments)
        Object(original.twin).attach(attachment->copy());
}

void forgetTwins(Node& original) {
    original.twin = nullptr;
    for (Node* child : original.children)
        forgetTwins(*child);
}

// `shown` is set before `setParent`, whose update decides by that flag whether the copy opens.
// Without a parent the copy stays inactive.
Object copyTree(Node& original, Object parent, bool shown) {
    Node& twin = copyNodes(original);
    copyAttachments(original);
    forgetTwins(original);
    twin.shown = shown;
    const Object copy(&twin);
    if (parent)
        copy.setParent(parent);
    return copy;
}

// An inactive node or an equal value marks nothing, but the field is written either way.
template <class T>
void change(const Node& node, T& field, T value) {
    // The interface walks only boxes, so a node without one lies in the world.
    if (node.active && field != value)
        node.box ? markChanged() : markMoved(node);
    field = value;
}

} // namespace

Object twinOf(Object original) {
    return original && original.node().twin ? Object(original.node().twin) : original;
}

Object::Object(Node* node) : node_(node), generation_(node ? node->generation : 0) {}

Object Object::create(std::string name, Object parent) {
    const Object object(&Node::allocate());
    object.node().name = std::move(name);
    if (parent)
        object.setParent(parent);
    return object;
}

// Looking into a released node is allowed because the pool keeps its memory; its generation has
// risen by then, so the result is null.
Node* Object::tryNode() const {
    return node_ && node_->generation == generation_ ? node_ : nullptr;
}

Node& Object::node() const {
    if (Node* found = tryNode())
        return *found;
    throw std::logic_error(node_ ? "use of a scene object that has been destroyed" : "use of an empty object handle");
}

const std::string& Object::name() const {
    return node().name;
}

void Object::setName(std::string name) const {
    node().name = std::move(name);
}

const std::string& Object::tag() const {
    return node().tag;
}

void Object::setTag(std::string tag) const {
    node().tag = std::move(tag);
}

// A "label" in an unnamed node in "window" has the path "window/label". An unnamed node gives the
// path of its nearest named ancestor.
std::string Object::path() const {
    const Object above = parent();
    if (!above)
        return name();
    return name().empty() ? above.path() : above.path() + '/' + name();
}

bool Object::shown() const {
    return node().shown;
}

bool Object::active() const {
    return node().active;
}

void Object::setShown(bool shown) const {
    Node& self = node();
    if (self.shown == shown)
        return;
    self.shown = shown;
    if (self.parent)
        self.parent->notifyChildrenChanged();
    Lifecycle::update(self);
}

Object Object::layoutParent() const {
    return Object(node().parent);
}

Object Object::parent() const {
    Node* above = node().parent;
    while (above && above->name.empty())
        above = above->parent;
    return Object(above);
}

// The visitor returns false so that the walk goes on to the end. The result is a snapshot, so a
// caller may move or destroy children while going through it.
std::vector<Object> Object::children() const {
    std::vector<Object> found;
    anyChild(node(), [&](Node* child) {
        found.emplace_back(child);
        return false;
    });
    return found;
}

int Object::childCount() const {
    return static_cast<int>(children().size());
}

// A negative index matches no count and ends in the exception, just as one past the end does.
Object Object::child(int index) const {
    Node* found = nullptr;
    int passed = 0;
    if (anyChild(node(), [&](Node* child) { return (found = passed++ == index ? child : nullptr) != nullptr; }))
        return Object(found);
    throw std::out_of_range(fmt::format("'{}' has no child number {}", path(), index));
}

// "list/item" takes the first "list" and looks for "item" in that one alone; a second "list" is
// not tried.
Object Object::tryFind(std::string_view path) const {
    const std::size_t slash = path.find('/');
    const Object found(childNamed(node(), path.substr(0, slash)));
    return found && slash != std::string_view::npos ? found.tryFind(path.substr(slash + 1)) : found;
}

Object Object::operator[](std::string_view wanted) const {
    if (const Object found = tryFind(wanted))
        return found;
    throw std::out_of_range(fmt::format("there is no '{}' in '{}'", wanted, path()));
}

bool Object::isWithin(Object ancestor) const {
    for (const Node* at = &node(); at; at = at->parent)
        if (at == ancestor.tryNode())
            return true;
    return false;
}

// The test also refuses the object itself, and an empty parent throws there before anything has
// changed. The local placement is kept, so the object may move in the world. Given the parent it
// already has, it goes to the end of the children.
void Object::setParent(Object parent) const {
    if (parent.isWithin(*this))
        throw std::logic_error(fmt::format("'{}' cannot be put inside itself", path()));
    Node& self = node();
    if (self.parent) {
        std::erase(self.parent->children, &self);
        self.parent->notifyChildrenChanged();
    }
    link(self, parent.node());
    noteAncestryChange();
    Lifecycle::update(self);
}

Vec3 Object::localPosition() const {
    return node().local.position;
}

void Object::setLocalPosition(Vec3 position) const {
    change(node(), node().local.position, position);
}

Vec3 Object::position() const {
    if (node().box)
        node().box->settle();
    return node().world().position;
}

// With the parent at (10, 0) and scale 2, and a seat of (1, 0), the world position (20, 0) is (5,
// 0) in the parent and is stored as (4, 0). Settling comes first because the seat must be up to
// date.
void Object::setPosition(Vec3 position) const {
    if (node().box)
        node().box->settle();
    const Node* above = node().parent;
    setLocalPosition((above ? above->world().unapply(position) : position) - node().seat);
}

Vec3 Object::scale() const {
    return node().local.scale;
}

void Object::setScale(Vec3 scale) const {
    change(node(), node().local.scale, scale);
}

float Object::rotation() const {
    return node().local.rotation;
}

void Object::setRotation(float degrees) const {
    change(node(), node().local.rotation, degrees);
}

Object Object::copyTo(Object parent) const {
    return copyTree(node(), parent, shown());
}

// A hidden object can thus serve as a template, since its copy is shown, whereas `copyTo` keeps
// the flag.
Object Object::instantiate(Object parent) const {
    return copyTree(node(), parent, true);
}

void Object::destroy() const {
    if (Node* self = tryNode())
        Lifecycle::doom(*self);
}

// Only the nearest named objects are doomed; unnamed nodes between them and this one stay.
void Object::destroyChildren() const {
    for (const Object child : children())
        child.destroy();
}

// `doom` flags just the top of the tree that is to go, so the ancestors have to be asked too.
bool Object::doomed() const {
    for (const Node* at = &node(); at; at = at->parent)
        if (at->doomed)
            return true;
    return false;
}

// `onAttach` may add further attachments and make the vector grow; `added` refers to the
// attachment itself, which does not move. If that handler has already made the object active, the
// flags in `Lifecycle` keep `adopt` from creating or opening it twice.
Attachment& Object::attach(std::unique_ptr<Attachment> attachment) const {
    Attachment& added = *node().attachments.emplace_back(std::move(attachment));
    added.object_ = *this;
    added.onAttach();
    if (active()) {
        markChanged();
        Lifecycle::adopt(added);
    }
    return added;
}

std::span<const std::unique_ptr<Attachment>> Object::attachments() const {
    return node().attachments;
}

void Object::failToGet(const std::type_info& type) const {
    throw std::logic_error(fmt::format("'{}' has no attachment of type {}", path(), type.name()));
}

} // namespace engine
