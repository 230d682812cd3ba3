#pragma once

#include "engine/scene/object.h"

#include <string>
#include <string_view>
#include <vector>

namespace play {

/// What an action is aimed at: an object, or the end of its path as "player/paths.h" describes it.
class Target {
public:
    Target(engine::Object object) : object_(object), byPath_(false) {}
    Target(std::string path) : path_(std::move(path)) {}
    Target(std::string_view path) : path_(path) {}
    Target(const char* path) : path_(path) {}

    /// The active objects that it fits. Those behind a window are left out if there are others.
    std::vector<engine::Object> candidates() const;

    /// The same, but that there are none is a failure.
    std::vector<engine::Object> all() const;

    /// The only one, or else a failure that says what was found instead.
    engine::Object one() const;

private:
    std::string path_;
    engine::Object object_;
    bool byPath_ = true;
};

/// The only control in sight below `within` that has this caption, or else a failure. Blanks do not count, and the key
/// of a caption from a layout finds it in every language.
engine::Object controlCaptioned(std::string_view caption, engine::Object within);

/// The first child of `list` in which a label reads `text` or, failing that, contains it. None is a failure.
engine::Object rowShowing(engine::Object list, std::string_view text);

} // namespace play
