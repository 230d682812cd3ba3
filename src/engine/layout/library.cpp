/*
 * Loads the theme and the layout files into one shared library and builds scenes, windows and
 * templates from it on demand. useLayouts empties the library, reads the theme and then the
 * layouts, and last hands over two functions that look definitions up by name. From there an
 * element goes through expand() and a Builder to become objects. The steps of a scene hold
 * references into the library, so they must be done before useLayouts runs again.
 */
#include "engine/layout/library.h"

#include "engine/layout/builder.h"
#include "engine/platform/assets.h"
#include "engine/scene/scene.h"
#include "engine/ui/layouts.h"
#include "engine/ui/theme.h"

#include <algorithm>
#include <fmt/format.h>

namespace engine {
namespace layout {

Library& library() {
    static Library instance;
    return instance;
}

void Library::add(Element element, const std::string& fileKey) {
    // Windows and overlays share a shelf, so the two cannot have the same group and name.
    const std::map<std::string_view, Shelf*> shelves{
        {"scene", &scenes},       {"window", &windows}, {"overlay", &windows}, {"template", &templates},
        {"fragment", &fragments}, {"piece", &pieces},   {"style", &styles},    {"columns", &columns}};
    const auto shelf = shelves.find(element.tag);
    if (shelf == shelves.end())
        element.origin.fail(fmt::format("<{}> cannot stand at the top of a file", element.tag));

    // A fragment is found by its file, so a file can hold just one.
    std::string key = shelf->second == &fragments ? fileKey : std::string(element.get("name"));
    if (key.empty())
        element.origin.fail(fmt::format("<{}> needs a name", element.tag));
    // Without a group the key is "/name", which is what a place without a group asks for.
    if (shelf->second == &windows)
        key = element.remove("group").value_or(Attribute{}).value + '/' + key;
    // try_emplace leaves the element unmoved when the key is taken, so its origin can still be
    // reported.
    if (const auto [entry, isNew] = shelf->second->try_emplace(key, std::move(element)); !isNew)
        element.origin.fail(
            fmt::format("'{}' is already defined at {}:{}", key, entry->second.origin.file, entry->second.origin.line));
}

const Element& lookUp(const Library::Shelf& shelf, std::string_view name, std::string_view kind, Origin origin) {
    const auto found = shelf.find(name);
    if (found == shelf.end())
        origin.fail(fmt::format("unknown {} '{}'", kind, name));
    return found->second;
}

namespace {

void readTheme(const std::filesystem::path& file) {
    Theme read;
    for (Element& element : readElements(file)) {
        if (element.tag != "color" && element.tag != "length" && element.tag != "face") {
            library().add(std::move(element), "");
            continue;
        }
        Attributes attributes(element);
        const std::string name(attributes.text("name").value_or(""));
        if (element.tag == "color")
            read.colors[name] = attributes.color("value").value_or(Color{});
        else if (element.tag == "length")
            read.lengths[name] = attributes.number("value").value_or(0);
        else
            read.faces.push_back(
                {name, attributes.color("ink"), std::string(attributes.text("disabled").value_or(""))});
        attributes.finish();
        // Later entries may name earlier ones.
        setTheme(read);
    }
    // Set after the loop, so these two colors may stand anywhere in the file.
    read.defaultInk = read.colors["ink"];
    read.disabledInk = read.colors["ink-faint"];
    setTheme(std::move(read));
}

std::vector<std::filesystem::path> layoutFiles(const std::filesystem::path& source) {
    if (!std::filesystem::is_directory(source))
        return {source};
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(source))
        if (entry.path().extension() == ".xml")
            files.push_back(entry.path());
    // Folders are walked in no set order. Sorting fixes which of two clashing definitions is
    // reported as the later one.
    std::ranges::sort(files);
    return files;
}

/// One step for the scene's own objects, and one for each window that it may ask for.
std::vector<SceneSource::Step> sceneSteps(std::string_view name) {
    const Element& scene = lookUp(library().scenes, name, "scene", {"layouts"});
    // Shared because the steps outlive this call. The first step fills the list and the others
    // read it, so it must run first.
    const auto places = std::make_shared<std::vector<Builder::WindowPlace>>();
    std::vector<SceneSource::Step> steps{[&scene, places](Object root) {
        for (const Element& element : expand(scene).children) {
            Builder builder;
            builder.build(element, root);
            places->insert(places->end(), builder.windowPlaces().begin(), builder.windowPlaces().end());
        }
    }};
    for (const auto& window : library().windows) {
        steps.emplace_back([&window, places](Object) {
            // A window is built once for each place that asks for its group, and not at all if
            // none does. The slash keeps similar groups apart: "titles/main" does not start with
            // "title/".
            for (const auto& [parent, group] : *places)
                if (window.first.starts_with(group + '/'))
                    Builder().build(expand(window.second), parent);
        });
    }
    return steps;
}

// An unknown path gives an empty object and no error, unlike an unknown scene. A root left unnamed
// takes the last part of the path: "items/coin" gives "coin", and a path without a slash is used
// whole.
Object buildTemplate(std::string_view path) {
    const auto found = library().templates.find(path);
    if (found == library().templates.end())
        return {};
    Element holder = expand(found->second);
    if (holder.children.size() != 1)
        holder.origin.fail("a template has one root");
    // An instance without a name would be only layout, and missing from its parent's children.
    if (Element& root = holder.children.front(); root.get("name").empty())
        root.set("name", path.substr(path.rfind('/') + 1));
    return Builder().build(holder.children.front(), {});
}

} // namespace
} // namespace layout

using namespace layout;

void useLayouts() {
    // An empty source joins to the layouts' folder itself, so every .xml file below it is read.
    useLayouts({""});
}

void useLayouts(const std::vector<std::filesystem::path>& sources) {
    library() = {};
    readTheme(assetFolder() / "theme.xml");
    const std::filesystem::path folder = assetFolder() / "layouts";
    // Sources must not overlap, since a definition that is read twice fails in add() as already
    // defined.
    for (const std::filesystem::path& source : sources)
        for (const std::filesystem::path& file : layoutFiles(folder / source))
            for (Element& element : readElements(file))
                library().add(std::move(element), file.lexically_relative(folder).generic_string());
    setSceneSource({sceneSteps, buildTemplate});
}

Object buildLayout(std::string_view xml, Object parent) {
    // Only the first element is built, and at(0) throws std::out_of_range if there is none.
    return Builder().build(expand(parseElements(xml, "snippet").at(0)), parent);
}

std::vector<std::string> windowNames() {
    std::vector<std::string> names;
    // The names come in the order of their keys but without the group, so a name used in two
    // groups appears twice.
    for (const auto& [key, window] : library().windows)
        names.emplace_back(window.get("name"));
    return names;
}

} // namespace engine
