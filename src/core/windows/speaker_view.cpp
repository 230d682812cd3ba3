#include "core/windows/speaker_view.h"

#include "core/rules/lookups.h"
#include "core/rules/people_data.h"
#include "core/rules/rivals.h"
#include "core/services/resources.h"
#include "core/services/scene_objects.h"
#include "core/services/texts.h"
#include "core/windows/portrait.h"

#include <charconv>

namespace {

std::string speakerName(const std::string& id) {
    return firmTool::isRival(id) ? trans(id) + LanguageData::blankTrans() + trans("商号") : trans(id);
}

/// The member a page names, or nobody when its ID is not a number, as in a damaged save.
Record speakerOf(const DialogueRecord& page) {
    const std::string& digits = page.get(dialogueKey::PeopleID);
    int id = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), id);
    return error == std::errc() && end == digits.data() + digits.size() ? FindClass::FindPeopleWithID(id) : Record();
}

/// Someone who cannot be found leaves the portrait as it was last drawn.
void showPerson(engine::Object model, const Record& speaker) {
    if (speaker.empty())
        return;
    DisplayProfile::display(model, speaker);
    setText(model["peopleName"], GetPeopleData::Name(speaker));
}

void showCharacter(engine::Object model, const std::string& id) {
    setImage(model["picture"], ReturnResource::returnImage("people/" + id));
    setText(model["peopleName"], speakerName(id));
}

} // namespace

void showSpeaker(const DialogueRecord& page, engine::Object PeopleModel, engine::Object ProfileModel) {
    const bool isPerson = page.get(dialogueKey::Profile) == "true";
    ProfileModel.setShown(isPerson);
    PeopleModel.setShown(!isPerson);
    if (isPerson)
        showPerson(ProfileModel, speakerOf(page));
    else
        showCharacter(PeopleModel, page.get(dialogueKey::peopleName));
}
