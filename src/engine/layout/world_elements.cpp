/*
 * Gives objects in the game world their parts: sprites, labels, lines, cameras, colliders and
 * frame animations. Elements come in by two ways. addWorldParts picks the part by tag and adds it
 * to the object it is given, while addToParent takes the "collider" and "state" elements, which
 * add to their parent instead. Sorting and point lists are read by helpers that the builders
 * share, and those reject a value they cannot use.
 */
#include "engine/layout/builder.h"

#include "engine/ui/text.h"
#include "engine/world/camera.h"
#include "engine/world/collider.h"
#include "engine/world/frame_animation.h"
#include "engine/world/world_label.h"
#include "engine/world/world_line.h"
#include "engine/world/world_sprite.h"

#include <algorithm>

namespace engine::layout {
namespace {

/// Looks a label's caption up again for each copy, so a template follows the language.
class LabelCaption : public Attachment {
public:
    explicit LabelCaption(std::string key) : key_(std::move(key)) {}

    // Needs a WorldLabel on the same object, which addLabel adds first. The text found here
    // replaces the one from "text".
    void onAttach() override { object().get<WorldLabel>().setText(translateCaption(key_)); }
    std::unique_ptr<Attachment> copy() const override { return std::make_unique<LabelCaption>(key_); }

private:
    std::string key_;
};

Sorting readSorting(Attributes& attributes) {
    const std::string_view layer = attributes.text("layer").value_or(sortingLayers.front());
    if (std::ranges::find(sortingLayers, layer) == sortingLayers.end())
        attributes.reject("layer", "a sorting layer");
    return Sorting(layer, static_cast<int>(attributes.number("order").value_or(0)));
}

std::vector<Vec2> readPoints(Attributes& attributes) {
    const std::vector<float> numbers = attributes.numbers("points");
    // The loop below takes two numbers at a time, so an odd count must not get past this check.
    // The numbers 0, 0, 2, 1 give the points (0, 0) and (2, 1).
    if (numbers.size() % 2 != 0)
        attributes.reject("points", "pairs of numbers");
    std::vector<Vec2> points;
    for (std::size_t i = 0; i < numbers.size(); i += 2)
        points.push_back({numbers[i], numbers[i + 1]});
    return points;
}

void addSprite(Object object, Attributes& attributes) {
    auto& sprite = object.add<WorldSprite>(attributes.sprite("sprite").value_or(Sprite()));
    sprite.setColor(attributes.color("tint").value_or(Color{}));
    if (const auto size = attributes.pair("size"))
        sprite.setSize(*size);
    sprite.setSorting(readSorting(attributes));
}

void addLabel(Object object, Attributes& attributes, const TextFormat& type) {
    LabelLook look{.format = type};
    // A label is centred unless its element names an alignment itself; in that case the one
    // already in `type` stands.
    if (!attributes.has("text-align"))
        look.format.align = TextAlign::center;
    look.color = attributes.color("color").value_or(look.color);
    if (const auto outline = attributes.outline("outline"))
        std::tie(look.outlineColor, look.outlineWidth) = *outline;
    look.maxWidth = attributes.number("max-width").value_or(look.maxWidth);
    look.plate = attributes.sprite("plate").value_or(Sprite());
    look.padding = attributes.pair("padding").value_or(Vec2{});
    look.pivot = attributes.pair("pivot").value_or(look.pivot);

    auto& label = object.add<WorldLabel>();
    label.setLook(look);
    label.setSorting(readSorting(attributes));
    label.setText(std::string(attributes.text("text").value_or("")));
    if (const auto key = attributes.text("caption"))
        object.add<LabelCaption>(std::string(*key));
}

void addStroke(Object object, Attributes& attributes) {
    object
        .add<WorldLine>(readPoints(attributes), attributes.number("width").value_or(0.1f),
                        attributes.color("color").value_or(Color{}))
        .setSorting(readSorting(attributes));
}

void addCamera(Object object, Attributes& attributes) {
    auto& camera = object.add<Camera>();
    camera.setSize(attributes.number("size").value_or(camera.size()));
    camera.setBackground(attributes.color("fill").value_or(camera.background()));
}

void addCollider(Object object, Attributes& attributes) {
    const Vec2 centre = attributes.pair("offset").value_or(Vec2{});
    // The first of "points" and "size" that is present decides the shape; with neither it is a
    // circle, of radius 0 if none is given. The offset moves a box or a circle only, since a
    // polygon takes its place from its points.
    const Collider::Shape shape = attributes.has("points") ? Collider::polygon(readPoints(attributes))
                                  : attributes.has("size")
                                      ? Collider::box(*attributes.pair("size"), centre)
                                      : Collider::circle(attributes.number("radius").value_or(0), centre);
    object.add<Collider>(shape, attributes.flag("sensor").value_or(false));
}

void addAnimationState(Object object, Attributes& attributes) {
    FrameAnimation::State state{.name = std::string(attributes.text("name").value_or(""))};
    for (const std::string_view frame : split(attributes.text("frames").value_or("")))
        state.frames.emplace_back(frame);
    state.framesPerSecond = attributes.number("rate").value_or(state.framesPerSecond);
    // The condition "mode=2" gives the sides "mode" and "2" and is stored under "mode" as the
    // integer 2. One without "=" has a single side and is rejected.
    for (const std::string_view condition : split(attributes.text("when").value_or(""), ';')) {
        const auto sides = split(condition, '=');
        if (sides.size() != 2)
            attributes.reject("when", "\"name=number; name=number\"");
        state.when.emplace(sides[0], std::atoi(std::string(sides[1]).c_str()));
    }
    // The first "state" element of a parent creates its FrameAnimation and the later ones add to
    // it, so one animation gathers them.
    auto* animation = object.tryGet<FrameAnimation>();
    (animation ? *animation : object.add<FrameAnimation>()).addState(std::move(state));
}

} // namespace

bool isWorldElement(std::string_view tag) {
    return tag == "object" || tag == "sprite" || tag == "label" || tag == "stroke" || tag == "camera";
}

// An "object" has no branch of its own: it gets a SortingGroup if it names a layer and nothing
// otherwise, even when it has an "order". The sprite, label and stroke read the layer for
// themselves, and a camera ignores it.
void addWorldParts(Object object, Attributes& attributes, const TextFormat& type) {
    if (attributes.tag() == "sprite")
        addSprite(object, attributes);
    else if (attributes.tag() == "label")
        addLabel(object, attributes, type);
    else if (attributes.tag() == "stroke")
        addStroke(object, attributes);
    else if (attributes.tag() == "camera")
        addCamera(object, attributes);
    else if (attributes.has("layer"))
        object.add<SortingGroup>().setSorting(readSorting(attributes));
}

bool addToParent(Object parent, const Element& element) {
    // Answering false before an Attributes is made leaves the element untouched for the caller to
    // treat another way.
    if (element.tag != "collider" && element.tag != "state")
        return false;
    Attributes attributes(element);
    (element.tag == "collider" ? addCollider : addAnimationState)(parent, attributes);
    attributes.finish();
    return true;
}

} // namespace engine::layout
