#pragma once

#include "engine/render/sprite.h"
#include "engine/scene/object.h"

#include <functional>

namespace engine {
class Button;
}

/// What windows do to their objects. An operation that needs a widget does nothing to an object without one.
namespace SceneObjectExtension {

/// The descendant at a path, hidden or not. `object[path]` says the same.
inline engine::Object FindObj(engine::Object object, std::string_view path) {
    return object[path];
}

/// Shows a finished text: there is no lookup.
void setText(engine::Object object, std::string_view content);
/// Shows a whole number.
void setText(engine::Object object, int number);
void setText(engine::Object object, float number) = delete;
/// Shows the text of a key.
void setTextTrans(engine::Object object, std::string_view content);
void addText(engine::Object object, std::string_view content);
void ReplaceText(engine::Object object, std::string_view OldText, std::string_view NewText);
std::string getText(engine::Object object);
void setTextColor(engine::Object object, engine::Color newColor);
/// Shows a name in the colour of the person's sex.
void setNameByGender(engine::Object object, std::string_view Name, std::string_view Gender, int Age = 0,
                     bool WithAge = false);

void setImage(engine::Object object, engine::Sprite spt);
void setImageColor(engine::Object object, engine::Color col);
void setImageColor(engine::Object object, float alpha);
/// For objects on the map.
void SetSprite(engine::Object object, engine::Sprite spt);
inline void SetPositon(engine::Object object, engine::Vec3 Pos) {
    object.setPosition(Pos);
}

/// Hides the object and shows it again, which makes a window build its content anew.
void Refresh(engine::Object object);

/// The object's button without the handlers that code added earlier, or null.
engine::Button* GetButton(engine::Object object);
/// Makes `action` the one handler that code has on the button, which the object must have.
void onClick(engine::Object object, std::function<void()> action);
/// A button that is not interactable is greyed out.
void setInteractable(engine::Object object, bool interactable);

} // namespace SceneObjectExtension

// Every window uses these, so they go without their owner's name.
using namespace SceneObjectExtension;

namespace toolClass {

/// Sets the text of a child that must have one.
void changeText(engine::Object parent, std::string_view labelName, std::string_view content);
/// Empties a list. The rows are hidden at once, and are gone at the end of the frame.
void cleanAllChildren(engine::Object obj);

} // namespace toolClass

/// Rebuilds a list: one instance of `rowTemplate` under `list` for each item, filled by `fill(row, item)`.
template <class Items, class Fill>
void rebuildList(engine::Object list, engine::Object rowTemplate, const Items& items, Fill fill) {
    toolClass::cleanAllChildren(list);
    for (const auto& item : items)
        fill(rowTemplate.instantiate(list), item);
}
