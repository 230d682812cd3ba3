#pragma once

#include "engine/scene/object.h"

namespace engine {

/// While an object is being copied, the copy of `original`; something outside the copied tree stands for itself.
Object twinOf(Object original);

/// Anything that gives an object a look or a behaviour: a widget, a sprite, a collider, a component of the game.
class Attachment {
public:
    virtual ~Attachment() = default;

    /// What it is attached to. Set once construction has finished.
    Object object() const { return object_; }

    /// Its equal for a copy of the object. Handles into the copied tree go through `twinOf`.
    virtual std::unique_ptr<Attachment> copy() const = 0;

    /// Once, when it is put on its object, active or not.
    virtual void onAttach() {}
    /// Once, when the object first becomes active.
    virtual void onCreate() {}
    /// Once, before its first frame, and after everything that became active with it has been created and opened.
    virtual void onSceneStart() {}
    /// Each time the object becomes active.
    virtual void onOpen() {}
    /// Each time the object stops being active.
    virtual void onClose() {}
    /// Sixty times a second while the object is active.
    virtual void onFrame() { life_.wantsFrames = false; }
    /// When a created attachment's object is destroyed.
    virtual void onDestroy() {}
    virtual void onContactStart(Object /*other*/) {}
    virtual void onContactEnd(Object /*other*/) {}
    /// When the program gains or loses the focus while the object is active.
    virtual void onFocus(bool /*focused*/) {}
    /// When the player closes the window while the object is active. True keeps the program running, for this
    /// attachment to ask the player first; if none does, the program quits.
    virtual bool onCloseRequest() { return false; }
    /// When a child (in the layout sense) is added, removed, reordered, shown or hidden.
    virtual void onChildrenChanged() {}
    /// Asks a widget's box to lay out whatever its object's position depends on.
    virtual void settle() {}

protected:
    Attachment() = default;
    /// A copy starts its life afresh.
    Attachment(const Attachment&) {}
    Attachment& operator=(const Attachment&) = delete;

    Object object_;

private:
    friend class Lifecycle;
    friend class Object;

    struct Life {
        bool created = false;
        bool started = false;
        bool open = false;
        bool listed = false;
        bool wantsFrames = true;
    } life_;
};

} // namespace engine
