/*
 * Lets windows change texts, pictures and buttons without knowing which component an object
 * carries. The text operations meet in withText, which picks the widget or the map label, and
 * setImage falls back to SetSprite for map objects. Most operations probe with tryGet and skip an
 * object that lacks the component; onClick, setInteractable and changeText use get, because there
 * the component is required.
 */
#include "core/services/scene_objects.h"

#include "core/services/colors.h"
#include "core/services/texts.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/world/world_label.h"
#include "engine/world/world_sprite.h"

#include <fmt/format.h>

using engine::Object;

namespace SceneObjectExtension {
namespace {

/// A text may be a widget or a label on the map.
template <class Action>
void withText(Object object, Action action) {
    // The widget wins if an object has both. The action is compiled for both types, so it may use
    // only what they share; with neither, it is not called.
    if (auto* text = object.tryGet<engine::Text>())
        action(*text);
    else if (auto* label = object.tryGet<engine::WorldLabel>())
        action(*label);
}

} // namespace

void setText(Object object, std::string_view content) {
    withText(object, [&](auto& text) { text.setText(std::string(content)); });
}

void setText(Object object, int number) {
    setText(object, std::to_string(number));
}

void setTextTrans(Object object, std::string_view content) {
    withText(object, [&](auto& text) { text.setText(trans(content)); });
}

void addText(Object object, std::string_view content) {
    // getText returns a copy, so appending to it leaves the shown text alone until setText puts
    // the longer one in its place.
    setText(object, getText(object).append(content));
}

void ReplaceText(Object object, std::string_view OldText, std::string_view NewText) {
    setText(object, replaceAll(getText(object), OldText, NewText));
}

std::string getText(Object object) {
    // Stays empty if the object has no text, so callers can't tell that case from an empty text.
    std::string shown;
    withText(object, [&](const auto& text) { shown = text.text(); });
    return shown;
}

void setTextColor(Object object, engine::Color newColor) {
    withText(object, [&](auto& text) { text.setColor(newColor); });
}

void setNameByGender(Object object, std::string_view Name, std::string_view Gender, int Age, bool WithAge) {
    setText(object, WithAge ? fmt::format("{0}({1})", Name, Age) : std::string(Name));
    // The comparison is exact: "male" gives blue, and every other value gives pink.
    setTextColor(object, Gender == "male" ? GetColor::MaleBlue() : GetColor::FemalePink());
}

void setImage(Object object, engine::Sprite spt) {
    if (auto* image = object.tryGet<engine::Image>())
        image->setSprite(spt);
    else
        SetSprite(object, spt);
}

void setImageColor(Object object, engine::Color col) {
    if (auto* image = object.tryGet<engine::Image>())
        image->setColor(col);
}

void setImageColor(Object object, float alpha) {
    // Replaces the opacity alone and keeps the tint that the image has now.
    if (auto* image = object.tryGet<engine::Image>())
        image->setColor(image->color().withAlpha(alpha));
}

void SetSprite(Object object, engine::Sprite spt) {
    if (auto* sprite = object.tryGet<engine::WorldSprite>())
        sprite->setSprite(spt);
}

void Refresh(Object object) {
    object.hide();
    object.show();
}

engine::Button* GetButton(Object object) {
    auto* button = object.tryGet<engine::Button>();
    if (button)
        button->clicked.clear();
    // The earlier handlers are already gone here, so a window that is built again can add its own
    // without one click running several.
    return button;
}

void onClick(Object object, std::function<void()> action) {
    object.get<engine::Button>().clicked.set(std::move(action));
}

void setInteractable(Object object, bool interactable) {
    object.get<engine::Control>().setInteractable(interactable);
}

} // namespace SceneObjectExtension

void toolClass::changeText(Object parent, std::string_view labelName, std::string_view content) {
    parent[labelName].get<engine::Text>().setText(std::string(content));
}

void toolClass::cleanAllChildren(Object obj) {
    for (const Object child : obj.children()) {
        // Destruction waits for the end of the frame. Without hiding, the old rows would still
        // show beside those that rebuildList adds in the same frame.
        child.hide();
        child.destroy();
    }
}
