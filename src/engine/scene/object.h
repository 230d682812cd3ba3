#pragma once

#include "engine/geometry.h"

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Attachment;
struct Node;

/// A handle to a named thing in the scene. It is cheap to copy and safe to keep: once the thing is destroyed the
/// handle reads as none, and using it is an error.
///
/// An object without a name is only layout: paths, parents and child lists look straight through it.
class Object {
public:
    Object() = default;
    explicit Object(Node* node);

    /// Makes a shown object as the last child of `parent`. With `{}` it belongs to no scene and is not active.
    static Object create(std::string name, Object parent);

    explicit operator bool() const { return tryNode() != nullptr; }
    bool operator==(const Object& other) const { return tryNode() == other.tryNode(); }

    const std::string& name() const;
    void setName(std::string name) const;
    const std::string& tag() const;
    void setTag(std::string tag) const;
    /// The names from the scene's root down to here, joined by "/".
    std::string path() const;

    /// The object's own flag.
    bool shown() const;
    /// Whether it and all its ancestors are shown, in the running scene.
    bool active() const;
    /// Runs the open or close handlers of everything that this makes active or inactive, before it returns.
    void setShown(bool shown) const;
    void show() const { setShown(true); }
    void hide() const { setShown(false); }

    Object parent() const;
    std::vector<Object> children() const;
    int childCount() const;
    Object child(int index) const;
    /// The descendant at a path such as "Load/value", hidden or not. It is an error if there is none.
    Object operator[](std::string_view path) const;
    /// The same search for something that may be absent.
    Object tryFind(std::string_view path) const;
    /// Whether this is `ancestor` or lies below it.
    bool isWithin(Object ancestor) const;
    /// Makes it the last child of `parent`, keeping its local position.
    void setParent(Object parent) const;

    Vec3 localPosition() const;
    void setLocalPosition(Vec3 position) const;
    /// The position in the world; for a widget, in canvas units from the bottom left.
    Vec3 position() const;
    void setPosition(Vec3 position) const;
    Vec3 scale() const;
    void setScale(Vec3 scale) const;
    void setScale(float scale) const { setScale({scale, scale, 1}); }
    /// Degrees, anticlockwise, relative to the parent.
    float rotation() const;
    void setRotation(float degrees) const;

    /// A deep copy under the same name, as the last child of `parent`.
    Object copyTo(Object parent) const;
    /// A deep copy that is shown even if this object, a template, is hidden.
    Object instantiate(Object parent) const;
    /// Takes effect at the end of the frame; until then the object is still found and counted.
    void destroy() const;
    void destroyChildren() const;
    /// Whether it, or something above it, will be destroyed at the end of this frame.
    bool doomed() const;

    /// The first attachment of that type, or none.
    template <class T>
    T* tryGet() const {
        for (const auto& attachment : attachments())
            if (auto* match = dynamic_cast<T*>(attachment.get()))
                return match;
        return nullptr;
    }

    /// The first attachment of that type. It is an error if there is none.
    template <class T>
    T& get() const {
        if (T* match = tryGet<T>())
            return *match;
        failToGet(typeid(T));
    }

    /// The first attachment of that type on this object or above it, or none.
    template <class T>
    T* tryGetAbove() const {
        for (Object at = *this; at; at = at.layoutParent())
            if (T* match = at.tryGet<T>())
                return match;
        return nullptr;
    }

    template <class T, class... Arguments>
    T& add(Arguments&&... arguments) const {
        return static_cast<T&>(attach(std::make_unique<T>(std::forward<Arguments>(arguments)...)));
    }

    Attachment& attach(std::unique_ptr<Attachment> attachment) const;
    std::span<const std::unique_ptr<Attachment>> attachments() const;

    /// For the engine, which also walks the objects that are only layout.
    Object layoutParent() const;
    Node& node() const;
    Node* tryNode() const;

private:
    [[noreturn]] void failToGet(const std::type_info& type) const;

    Node* node_ = nullptr;
    std::uint32_t generation_ = 0;
};

} // namespace engine
