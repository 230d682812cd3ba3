#include "core/services/platform_tool.h"
#include "core/services/scene_objects.h"
#include "engine/scene/component.h"

namespace {

/// Marks a language dropdown. The title's toggles have taken over its work.
class selectLanguage : public engine::Component {};

/// A desktop's button for the store page of another game, of which there is none.
class OtherGameClass : public engine::Component {
    void onCreate() override {
        if (platformTool::isMobile())
            return object().hide();
        onClick(find("BtnRange"), OpenStorePage);
    }

    static void OpenStorePage() {}
};

const engine::Registration<selectLanguage> languageDropdown{"selectLanguage"};
const engine::Registration<OtherGameClass> otherGame{"OtherGameClass"};

} // namespace
