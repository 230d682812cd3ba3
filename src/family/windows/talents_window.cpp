/*
 * Lists the family's talents with their counts and combined effects, rebuilt from the game state
 * on each opening.
 */
#include "core/rules/talents.h"
#include "core/windows/window.h"

using engine::Object;

namespace skillWindowClass {
namespace {

/// The talents that the family holds, and what they add up to.
class Window : public engine::Component {
    void onOpen() override {
        // The label for an empty list is shown first and hidden by the first row added, so it also
        // stays when entries exist but their counts are all below 1.
        noneLabel.show();
        // Rows are added directly to Content, so without this the rows of the last opening would
        // remain and appear twice.
        toolClass::cleanAllChildren(Content);
        for (const auto& [talent, count] : game().familySkillData) {
            if (count < 1)
                continue;
            const Object row = returnPrefeb::linePrefeb("skillLine").instantiate(Content);
            setTextTrans(row["name"], talent);
            setText(row["count"], count);
            setText(row["effect"], returnSkillEffectClass::returnSkillEffect(talent, count));
            noneLabel.hide();
        }
    }

    Object Content = ref("Content");
    Object noneLabel = ref("noneLabel");
};

const engine::Registration<Window> registration{"skillWindowClass"};

} // namespace
} // namespace skillWindowClass
