#pragma once

#include "engine/scene/node.h"

namespace engine {

/// Runs attachments' handlers as objects become active, live through frames and go away.
///
/// A handler may show, hide, create or doom anything, itself included. So flags are always brought up to date before
/// the first handler runs, and each handler's turn is checked again when it comes.
class Lifecycle {
public:
    /// Follows a change of the node's shown flag or of its parent.
    static void update(Node& node);
    /// Makes a scene's root active.
    static void openRoot(Node& root);
    /// Opens an attachment that was added to an active object.
    static void adopt(Attachment& attachment);

    static void runStarts();
    static void runFrames();
    static void reportFocus(Node& root, bool focused);
    /// Whether an active attachment keeps the window open; the first to do so is the last asked.
    static bool holdClose(Node& root);

    static void doom(Node& node);
    static void destroyDoomed();
    static void destroy(Node& node);

private:
    static void setActive(Node& node, bool active);
    static void create(Attachment& attachment);
    static void open(Attachment& attachment);
    static void close(Attachment& attachment);
    static void unlistClosed();
};

} // namespace engine
