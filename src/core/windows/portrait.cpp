/*
 * Dresses the child "profile" of an object as one person, giving each layer its sprite, after
 * making sure the record has a face.
 */
#include "core/windows/portrait.h"

#include "core/rules/people_data.h"
#include "core/rules/portrait_parts.h"
#include "engine/ui/image.h"

void DisplayProfile::display(engine::Object gameObject, const Record& peopleData) {
    if (!peopleData.has(person::beardIndex)) {
        generaProfile::genera(peopleData, GetPeopleData::Gender(peopleData));
    }
    const engine::Object profile = gameObject["profile"];
    for (const Layer& layer : layersOf(peopleData, GetPeopleData::Age(peopleData))) {
        const engine::Object image = profile[layer.name];
        // An empty sprite hides its element, so nothing of the last person shown remains.
        image.setShown(!layer.sprite.empty());
        image.get<engine::Image>().setSprite(engine::Sprite(layer.sprite));
    }
}
