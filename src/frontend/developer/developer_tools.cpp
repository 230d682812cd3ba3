/*
 * Puts a developer's aids into the running game: a panel that can be shown or hidden, a live list
 * of the windows on the back stack, and a set of named printers. The registrations at the end tie
 * the components and free functions to string names, by which they can be called. Most of the
 * printers come from table_tools, and only printGameValues is written here.
 */
#include "core/services/platform_tool.h"
#include "core/state/session.h"
#include "core/windows/window.h"
#include "frontend/developer/table_tools.h"

using engine::Object;
using namespace PrintClass;

namespace {

/// Holds everything that only a developer sees.
class DeveloperTools : public engine::Component {
public:
    void togglePanel() { find("debugWindow").setShown(!find("debugWindow").shown()); }

private:
    void onCreate() override {
        if (!session().run.Instanse.developer)
            object().hide();
    }
};

/// Lists the back stack, bottom first.
class BetaUIClass : public engine::Component {
    // The exchange stores the current stack and yields the one from the last frame, so the rows
    // are rebuilt only on a change. An empty stack on the first frame equals the empty start value
    // and builds nothing.
    void onFrame() override {
        if (std::exchange(listed, backButtonClass::windowList()) != backButtonClass::windowList())
            rebuildList(object(), Prefeb, listed, [](Object row, Object window) { setText(row, window.name()); });
    }

    Object Prefeb = ReturnResource::returnPrefeb("BetaText");
    std::vector<Object> listed;
};

void printGameValues() {
    printFloat("money", game().money);
    printInt("date", game().date);
    printLong("qianzhuangSave", game().qianzhuangSave);
    printString("playerInCity", game().playerInCity);
    PrintListString(game().TeamPropList);
}

const engine::Registration<DeveloperTools> tools{"developerTools", {{"togglePanel", &DeveloperTools::togglePanel}}};
const engine::Registration<BetaUIClass> overlay{"BetaUIClass"};
// The two lambdas are needed because a default argument is not part of a function's type:
// CopyGoodStaticData itself takes a path and can't serve as a handler without parameters. The plus
// sign turns each lambda into a plain function pointer.
const engine::GlobalHandlers printers{{"PrintClass::printGameValues", printGameValues},
                                      {"PrintClass::PrintCityGoodData", PrintCityGoodData},
                                      {"PrintClass::PrintFuMarketScaleRank", PrintFuMarketScaleRank},
                                      {"PrintClass::CopyGoodStaticData", +[] { CopyGoodStaticData(); }},
                                      {"PrintClass::CopyAddCityDataCity", +[] { CopyAddCityDataCity(); }},
                                      {"PrintClass::PrintGoodBaseValue", PrintGoodBaseValue},
                                      {"PrintClass::CopyCityNameByFu", CopyCityNameByFu},
                                      {"PrintClass::CopyGoodNameByGongXian", CopyGoodNameByGongXian}};

} // namespace
