/*
 * Changes the look of existing objects with the same styles that the layouts use. A style is
 * flattened through the library into plain attributes, and those for pictures and ink are applied.
 * Which row or tab is selected is not stored here but read back from the background that the
 * object shows.
 */
#include "engine/ui/kit.h"

#include "engine/layout/attributes.h"
#include "engine/layout/library.h"
#include "engine/ui/box.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"

namespace engine {
namespace {

layout::Element styled(std::string_view style) {
    layout::Element element{.origin = {"restyle"}};
    element.set("style", style);
    layout::applyStyles(element);
    return element;
}

bool wears(Object object, std::string_view style) {
    const Image* image = object.tryGet<Image>();
    // Compared by background alone, so line-selected needs one that the other line styles do not
    // share.
    return image && image->sprite().name() == styled(style).get("background");
}

} // namespace

void restyle(Object object, std::string_view style) {
    const layout::Element element = styled(style);
    layout::Attributes attributes(element);
    // Adds an Image only when the style needs one, so a style with nothing but ink adds no
    // picture.
    const auto image = [&]() -> Image& { return object.tryGet<Image>() ? object.get<Image>() : object.add<Image>(); };
    // sprite comes second and so wins over background. What a style does not give stays as it was.
    for (const std::string_view name : {"background", "sprite"})
        if (const auto sprite = attributes.sprite(name))
            image().setSprite(*sprite);
    if (const auto fill = attributes.color("fill"))
        image().editLook().fill = *fill;
    if (const auto tint = attributes.color("tint"))
        image().setColor(*tint);
    if (const auto ink = attributes.color("color"))
        object.get<Box>().editLook().ink = ink;
}

void markRow(Object row, RowLook look) {
    restyle(row, look == RowLook::plain ? "line-plain" : look == RowLook::selected ? "line-selected" : "line-locked");
}

void selectRow(Object row) {
    // The row itself may be among these, so it is marked as selected only after the loop. Locked
    // siblings are left alone.
    for (const Object sibling : row.layoutParent().children())
        if (wears(sibling, "line-selected"))
            markRow(sibling, RowLook::plain);
    markRow(row, RowLook::selected);
}

void selectTab(Object tab) {
    for (const Object sibling : tab.layoutParent().children())
        if (wears(sibling, "tab-true"))
            restyle(sibling, "tab-false");
    restyle(tab, "tab-true");
}

} // namespace engine
