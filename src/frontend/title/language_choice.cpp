/*
 * Switches the language of the running scene and sets the language toggles to match. Captions with
 * a key are left to `relabel`; text without one is converted from the old language's wording, node
 * by node.
 */
#include "frontend/title/language_choice.h"

#include "core/services/label_conversion.h"
#include "core/state/settings.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "frontend/saves/game_manager.h"

using CoverClass::sysData;

namespace {

/// A caption knows its key. What code has written is traced back through the tables.
void convertWrittenLabels(engine::Node& node, std::string_view shownLanguage) {
    if (auto* label = engine::Object(&node).tryGet<engine::Text>();
        label && label->captionKey().empty() && node.tag != "verbatim")
        label->setText(LanguageData::convertLabel(label->text(), shownLanguage, sysData.language));
    for (engine::Node* child : node.children)
        convertWrittenLabels(*child, shownLanguage);
}

} // namespace

void chooseLanguage(std::string_view language) {
    // Keeps the old language, which `convertLabel` needs to trace the shown text, while the new
    // one is in place before any label is redone.
    const std::string languageLast = std::exchange(sysData.language, std::string(language));
    GameManager::saveSystemData();
    engine::relabel();
    convertWrittenLabels(engine::sceneRoot().node(), languageLast);
}

engine::Routine syncToggleNextFrame(engine::Object toggles) {
    co_await engine::nextFrame();
    // A language with no toggle of its own falls back to `EN`.
    const engine::Object named = toggles.tryFind(sysData.language);
    (named ? named : toggles["EN"]).get<engine::Toggle>().setOn(true);
}
