#include "engine/ui/text.h"

#include "engine/render/draw_list.h"
#include "engine/scene/scene.h"
#include "engine/text/tints.h"
#include "engine/ui/box.h"
#include "engine/ui/placed.h"
#include "engine/ui/theme.h"

#include <algorithm>
#include <utility>

namespace engine {
namespace {

std::function<std::string(std::string_view)> translator;
int languageRevision = 1;

/// A text no wider than this many characters does not wrap to make room for its neighbours.
constexpr float shortestWrappedLine = 7;
/// What the characters themselves need of a line, as a multiple of the size. The rest is air that may overhang.
constexpr float inkHeight = 1.1f;
constexpr float shrinkStep = 0.05f;
/// Sizes that have been through the layout's arithmetic come back a little off.
constexpr float tolerance = 0.05f;

float heightOfInk(const TextLayout& layout) {
    return layout.size.y - std::max(0.0f, layout.format.lineHeight - inkHeight) * layout.format.size;
}

/// The greatest scale, up to 1, at which these lines fit.
float scaleToFit(const TextLayout& layout, Vec2 room) {
    const auto share = [](float needed, float given) { return needed <= given + tolerance ? 1 : given / needed; };
    return std::min(share(layout.size.x, room.x), share(heightOfInk(layout), room.y));
}

void invalidateAll(const Node& node) {
    if (Box* box = Box::of(node))
        box->invalidate();
    for (const Node* child : node.children)
        invalidateAll(*child);
}

} // namespace

void setTranslator(std::function<std::string(std::string_view)> translate) {
    translator = std::move(translate);
    relabel();
}

std::string translateCaption(std::string_view key) {
    return translator ? translator(key) : std::string(key);
}

void relabel() {
    ++languageRevision;
    invalidateAll(sceneRoot().node());
}

// Looked up late, so that a window which is never opened costs no lookups.
const std::string& Text::text() const {
    if (origin_ == Origin::caption && std::exchange(labelledIn_, languageRevision) != languageRevision)
        text_ = translateCaption(key_);
    return text_;
}

void Text::setText(std::string text) {
    if (std::exchange(origin_, Origin::code) == Origin::code && text == text_)
        return;
    text_ = std::move(text);
    box().invalidate();
}

void Text::setCaption(std::string key) {
    key_ = std::move(key);
    origin_ = Origin::caption;
    labelledIn_ = 0;
    box().invalidate();
}

void Text::setSample(std::string text) {
    setText(std::move(text));
    origin_ = Origin::sample;
}

Color Text::color() const {
    return look_.color.value_or(theme().defaultInk);
}

void Text::setColor(Color color) {
    if (std::exchange(look_.color, color) != color)
        repaint();
}

TextLook& Text::editLook() {
    box().invalidate();
    return look_;
}

FittedText Text::fit(Vec2 room) const {
    FittedText best{layoutText(text(), look_.format)};
    best.scale = scaleToFit(*best.layout, room);
    // Wrapping is worth trying only at sizes above the one that unwrapped lines allow.
    for (float scale = 1; look_.wraps && scale > std::max(best.scale, shrinkStep); scale -= shrinkStep) {
        const TextLayoutPtr wrapped = layoutText(text(), look_.format, room.x / scale + tolerance);
        const bool mayCutWords = scale < FittedText::smallestScale;
        if ((mayCutWords || !wrapped->splitsWord) && scaleToFit(*wrapped, room / scale + Vec2{tolerance, 0}) == 1)
            return {wrapped, scale};
    }
    return best;
}

FittedText Text::fitted() const {
    const Edges& padding = box().layout().padding;
    const Rect bounds = box().bounds();
    const Vec2 room{std::max(0.0f, bounds.width - padding.horizontal()),
                    std::max(0.0f, bounds.height - padding.vertical())};
    FittedText result = fit(room);

    const Vec2 size = result.layout->size * result.scale;
    const Vec2 spare = room - size;
    const TextAlign align = look_.format.align;
    const float left = align == TextAlign::left ? 0 : align == TextAlign::right ? spare.x : spare.x / 2;
    const Align vertical = spare.y < 0 ? Align::center : look_.vertical;
    const float below = vertical == Align::end ? 0 : vertical == Align::start ? spare.y : spare.y / 2;
    result.area = {bounds.x + padding.left + left, bounds.y + padding.bottom + below, size.x, size.y};
    return result;
}

Extent Text::contentWidth() const {
    const float natural = layoutText(text(), look_.format)->size.x;
    return {0, look_.wraps ? std::min(natural, shortestWrappedLine * fontSize()) : natural, natural};
}

Extent Text::contentHeight(float width) const {
    const FittedText wrapped = fit({width, unlimitedWidth});
    const float height = std::max(wrapped.layout->size.y * wrapped.scale, fontSize() * look_.format.lineHeight);
    return {0, height, height};
}

bool Text::isOnPaper(const Placed& placed) const {
    return isDark(placed.groundInk) && !isLight(look_.color.value_or(placed.ink));
}

void Text::draw(DrawList& list, const Placed& placed) const {
    if (text().empty())
        return;
    const FittedText lines = fitted();
    const float scale = lines.scale * placed.scale();
    // From the centre, so that a mirrored box leaves its text readable and in place.
    const Vec2 centre = placed.toScreen(lines.area).centre();
    const Placement turned{{centre.x, centre.y}, {scale, scale, 1}, placed.onScreen.rotation};
    list.add(TextDraw{.layout = lines.layout,
                      .topLeft = turned.apply({-lines.layout->size.x / 2, lines.layout->size.y / 2}).xy(),
                      .scale = scale,
                      .color = placed.faded(look_.color.value_or(placed.ink)),
                      .outlineColor = placed.faded(look_.outlineColor),
                      .outlineWidth = look_.outlineWidth,
                      .rotation = placed.onScreen.rotation,
                      .onPaper = isOnPaper(placed)});
}

std::unique_ptr<Attachment> Text::copy() const {
    auto twin = std::make_unique<Text>(*this);
    twin->labelledIn_ = 0;
    return twin;
}

} // namespace engine
