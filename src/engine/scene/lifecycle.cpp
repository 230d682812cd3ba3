/*
 * Turns changes of the object tree into calls on attachments. `setActive` flags the affected
 * subtree and lists its attachments, then creates and opens them, or stops routines and closes
 * them; each step checks the state again, because an earlier handler may have changed it. Opened
 * attachments enter `running`, from which `runStarts` and `runFrames` serve them. Destruction is
 * put off: `doom` only queues a node, and `destroyDoomed` takes it apart later.
 */
#include "engine/scene/lifecycle.h"

#include "engine/platform/log.h"
#include "engine/scene/routine.h"

#include <algorithm>
#include <utility>

namespace engine {
namespace {

using Attachments = std::vector<Attachment*>;

/// Open attachments that have yet to start or that want frames, in the order in which they opened.
Attachments running;
// These are handles, not pointers: when a parent is destroyed first, the entry for its child turns
// stale and is skipped.
std::vector<Object> doomedObjects;

// A hidden child is left out because it is inactive already and stays so whichever way its parent
// goes.
void flagSubtree(Node& node, bool active, Attachments& affected) {
    node.active = active;
    for (const auto& attachment : node.attachments)
        affected.push_back(attachment.get());
    for (Node* child : node.children)
        if (child->shown)
            flagSubtree(*child, active, affected);
}

void collect(const Node& node, Attachments& found) {
    for (const auto& attachment : node.attachments)
        found.push_back(attachment.get());
    for (const Node* child : node.children)
        collect(*child, found);
}

Attachments attachmentsWithin(const Node& node) {
    Attachments found;
    collect(node, found);
    return found;
}

} // namespace

void Lifecycle::update(Node& node) {
    setActive(node, node.shown && node.parent && node.parent->active);
}

void Lifecycle::openRoot(Node& root) {
    setActive(root, true);
}

void Lifecycle::adopt(Attachment& attachment) {
    create(attachment);
    open(attachment);
}

void Lifecycle::setActive(Node& node, bool active) {
    if (node.active == active)
        return;
    Attachments affected;
    flagSubtree(node, active, affected);
    markChanged();
    if (active) {
        // Everything is created before anything is opened, so in `onOpen` an attachment can count
        // on its neighbours' `onCreate` having had its turn.
        std::ranges::for_each(affected, [](Attachment* attachment) { create(*attachment); });
        std::ranges::for_each(affected, [](Attachment* attachment) { open(*attachment); });
    } else {
        stopRoutinesOfInactiveObjects();
        std::ranges::for_each(affected, [](Attachment* attachment) { close(*attachment); });
    }
}

// The flag is set before the handler runs, so a handler that hides and shows its own object is not
// called twice. For an inactive object the test stops before the exchange, which keeps the one
// creation for later.
void Lifecycle::create(Attachment& attachment) {
    if (attachment.object_.active() && !std::exchange(attachment.life_.created, true))
        runLogged([&] { attachment.onCreate(); });
}

void Lifecycle::open(Attachment& attachment) {
    auto& life = attachment.life_;
    if (!attachment.object_.active() || std::exchange(life.open, true))
        return;
    // `wantsFrames` begins as true, so a first opening is listed and gets its start even if the
    // attachment has no use for frames.
    if (life.wantsFrames && !std::exchange(life.listed, true))
        running.push_back(&attachment);
    runLogged([&] { attachment.onOpen(); });
}

void Lifecycle::close(Attachment& attachment) {
    if (!attachment.object_.active() && std::exchange(attachment.life_.open, false))
        runLogged([&] { attachment.onClose(); });
}

// The list grows while these two walk it, hence the indices.
void Lifecycle::runStarts() {
    for (std::size_t i = 0; i < running.size(); ++i) // NOLINT(modernize-loop-convert)
        if (Attachment& attachment = *running[i];
            attachment.life_.open && !std::exchange(attachment.life_.started, true))
            runLogged([&] { attachment.onSceneStart(); });
}

void Lifecycle::runFrames() {
    // An attachment that first opens during this walk is reached but has not started, so its
    // frames wait until `runStarts` has run.
    for (std::size_t i = 0; i < running.size(); ++i) // NOLINT(modernize-loop-convert)
        if (Attachment& attachment = *running[i]; attachment.life_.open && attachment.life_.started)
            runLogged([&] { attachment.onFrame(); });
    unlistClosed();
}

void Lifecycle::unlistClosed() {
    std::erase_if(running, [](Attachment* attachment) {
        auto& life = attachment->life_;
        life.listed = life.open && life.wantsFrames;
        return !life.listed;
    });
}

void Lifecycle::reportFocus(Node& root, bool focused) {
    for (Attachment* attachment : attachmentsWithin(root))
        if (attachment->life_.open)
            runLogged([&] { attachment->onFocus(focused); });
}

bool Lifecycle::holdClose(Node& root) {
    for (Attachment* attachment : attachmentsWithin(root)) {
        bool held = false;
        if (attachment->life_.open)
            runLogged([&] { held = attachment->onCloseRequest(); });
        if (held)
            return true;
    }
    return false;
}

void Lifecycle::doom(Node& node) {
    if (std::exchange(node.doomed, true))
        return;
    doomedObjects.emplace_back(&node);
    // It gives up its room at once.
    if (node.parent)
        node.parent->notifyChildrenChanged();
}

// An `onDestroy` may doom more objects; they go into the emptied list, and the outer loop takes
// them in another round.
void Lifecycle::destroyDoomed() {
    while (!doomedObjects.empty())
        for (const Object object : std::exchange(doomedObjects, {}))
            if (object)
                destroy(object.node());
}

void Lifecycle::destroy(Node& node) {
    node.shown = false;
    setActive(node, false);
    for (Attachment* attachment : attachmentsWithin(node))
        if (attachment->life_.created)
            runLogged([&] { attachment->onDestroy(); });
    if (node.parent) {
        std::erase(node.parent->children, &node);
        node.parent->notifyChildrenChanged();
    }
    // `running` holds plain pointers, so the closed attachments must leave it before `release`
    // frees them.
    unlistClosed();
    Node::release(node);
}

} // namespace engine
