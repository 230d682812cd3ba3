/*
 * Connects the engine to the game's services and asks for the first scene. The options go into the
 * session first and the scene is requested last, so that the steps between can read the options
 * and the hooks are in place before the scene is asked for.
 */
#include "app/wiring.h"

#include "app/presenter.h"

#include "clock/rules/countdowns.h"
#include "clock/rules/day_tick.h"
#include "core/services/platform_tool.h"
#include "core/services/pointers.h"
#include "core/services/resources.h"
#include "core/services/scene_objects.h"
#include "core/services/texts.h"
#include "core/services/window_stack.h"
#include "core/state/game_data.h"
#include "core/state/session.h"
#include "engine/scene/scene.h"
#include "engine/ui/layouts.h"
#include "engine/ui/text.h"
#include "family/windows/heir_choice.h"
#include "firm/windows/strategy_window.h"
#include "frontend/settings/system_menu.h"
#include "people/rules/abilities.h"
#include "people/windows/title_badge.h"
#include "travel/rules/team_props.h"
#include "travel/windows/robbery_window.h"

namespace app {

void startGame(const LaunchOptions& options) {
    session().run.Instanse.MobileTest = options.phone;
    session().run.Instanse.developer = options.developer;
    LanguageData::onCreate();
    // Set after LanguageData::onCreate, so that no text is translated through this hook before
    // that has run.
    engine::setTranslator([](std::string_view key) { return trans(key); });
    engine::setScriptEnding([] { return ReturnResource::scriptEnding(); });
    engine::useLayouts();
    engine::setFrameEnding(present);

    engine::loadScene("Author");
}

} // namespace app
