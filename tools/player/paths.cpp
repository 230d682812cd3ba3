/*
 * Finds scene objects by the tail of their path, and explains the absence when none fits. A path
 * is cut into steps once, and each object that a walk down from the scene root reaches is tested
 * against them, from the last step upwards. The steps are views into the caller's text, which has
 * to outlive them. Matching and printing count siblings through the same function, so a printed
 * index means the same when it is read back.
 */
#include "player/paths.h"

#include "engine/scene/scene.h"
#include "player/failure.h"
#include "player/suggestions.h"

#include <algorithm>
#include <charconv>
#include <optional>
#include <span>

namespace play {

using engine::Object;

namespace {

/// What stands between two slashes. The empty name of "//" stands for any number of levels.
struct Step {
    std::string_view name;
    std::optional<int> index;
};

enum class Among { active, all };

// The last bracket counts: "a[1][2]" is index 2 of the name "a[1]". Without a closing bracket at
// the very end, the whole text is the name.
Step parseStep(std::string_view text) {
    const std::size_t bracket = text.rfind('[');
    if (bracket == std::string_view::npos || !text.ends_with(']'))
        return {text};
    int index = 0;
    // The number has to run right up to the closing bracket: "row[2x]" stops at the x and is
    // refused.
    if (std::from_chars(text.data() + bracket + 1, &text.back(), index).ptr != &text.back())
        throw Failure("The index of \"{}\" is not a number.", text);
    return {text.substr(0, bracket), index};
}

std::vector<Step> parsePath(std::string_view path) {
    if (path.empty() || path.ends_with('/'))
        throw Failure("The path \"{}\" does not end in a name.", path);
    std::vector<Step> steps;
    // "a//b" gives "a", then an empty step because the next slash is found at the start itself,
    // then "b".
    for (std::size_t start = 0; start < path.size();) {
        const std::size_t end = std::min(path.find('/', start), path.size());
        steps.push_back(parseStep(path.substr(start, end - start)));
        start = end + 1;
    }
    return steps;
}

bool isCalled(Object object, std::string_view name) {
    return name == "*" || object.name() == name;
}

/// Rows that a list has just thrown away linger until the frame ends, and must not shift the new ones.
std::vector<Object> shownSiblingsCalled(Object object, std::string_view name) {
    std::vector<Object> siblings = (object.parent() ? object.parent() : engine::sceneRoot()).children();
    std::erase_if(siblings, [&](Object other) {
        // Siblings count only if they share the object's own active state, so rows under a hidden
        // list are still numbered among themselves. An object that is itself not shown is missing
        // from its own list.
        return !other.shown() || other.active() != object.active() || other.doomed() || !isCalled(other, name);
    });
    return siblings;
}

int indexIn(const std::vector<Object>& objects, Object object) {
    const auto found = std::ranges::find(objects, object);
    return found == objects.end() ? -1 : static_cast<int>(found - objects.begin());
}

bool endsWith(Object object, std::span<const Step> steps) {
    // Asked before the object is tested for null: steps that run out just above the topmost object
    // still fit.
    if (steps.empty())
        return true;
    if (!object)
        return false;
    const Step& last = steps.back();
    const auto earlier = steps.first(steps.size() - 1);
    // Either the gap ends here and the earlier steps take over, or it swallows this object and
    // goes on with the parent.
    if (last.name.empty())
        return endsWith(object, earlier) || endsWith(object.parent(), steps);
    // The index comes last because it gathers the siblings anew. With "*" it counts them whatever
    // their names.
    return isCalled(object, last.name) && endsWith(object.parent(), earlier) &&
           (!last.index || indexIn(shownSiblingsCalled(object, last.name), object) == *last.index);
}

void collect(Object parent, std::span<const Step> steps, Among among, std::vector<Object>& found) {
    for (const Object child : parent.children()) {
        // Skipping a child skips all that is below it.
        if ((among == Among::active && !child.active()) || child.doomed())
            continue;
        if (endsWith(child, steps))
            found.push_back(child);
        collect(child, steps, among, found);
    }
}

std::vector<Object> objectsAt(std::span<const Step> steps, Among among) {
    std::vector<Object> found;
    collect(engine::sceneRoot(), steps, among, found);
    return found;
}

Object outermostHidden(Object object) {
    Object hidden;
    // Runs to the top without stopping, so the last one noted is the outermost.
    for (Object at = object; at; at = at.layoutParent())
        if (!at.shown())
            hidden = at;
    return hidden;
}

std::string explainHidden(const std::vector<Object>& objects) {
    std::vector<std::string> lines;
    for (const Object object : objects) {
        const Object hider = outermostHidden(object);
        lines.push_back(hider == object ? exactPath(object)
                                        : fmt::format("{}, because {} is", exactPath(object), exactPath(hider)));
    }
    return "It is hidden:" + listLines(lines);
}

std::string suggestPaths(std::string_view name) {
    const Step anything{"*"};
    std::vector<Suggestion> candidates;
    for (const Object object : objectsAt({&anything, 1}, Among::active))
        candidates.push_back({object.name(), object.path()});
    return fmt::format("The closest in the scene \"{}\":{}", engine::sceneName(), listClosest(name, candidates));
}

} // namespace

std::vector<Object> activeObjectsAt(std::string_view path) {
    return objectsAt(parsePath(path), Among::active);
}

std::string explainAbsence(std::string_view path) {
    std::vector<Step> steps = parsePath(path);
    // Takes active objects too, so the answer holds only for a path that fits none.
    if (const auto hidden = objectsAt(steps, Among::all); !hidden.empty())
        return explainHidden(hidden);
    // With three rows, "row[5]" fits nothing, but "row" fits 3, which are then listed with their
    // indices.
    for (Step& step : steps)
        step.index.reset();
    if (const auto others = objectsAt(steps, Among::active); !others.empty())
        return fmt::format("Indices start at 0, and without them it fits {}:{}", others.size(), listPaths(others));
    return suggestPaths(steps.back().name);
}

std::string exactPath(Object object) {
    std::string above = object.parent() ? exactPath(object.parent()) : "";
    if (object.name().empty())
        return above;
    const std::vector<Object> namesakes = shownSiblingsCalled(object, object.name());
    // A name without namesakes gets no index, nor does an object that is not shown, for which the
    // search gives -1.
    const int index = namesakes.size() > 1 ? indexIn(namesakes, object) : -1;
    return above + (above.empty() ? "" : "/") + object.name() + (index < 0 ? "" : fmt::format("[{}]", index));
}

std::string listPaths(const std::vector<Object>& objects) {
    std::vector<std::string> paths(objects.size());
    std::ranges::transform(objects, paths.begin(), exactPath);
    return listLines(paths);
}

} // namespace play
