#include "core/services/dialogue.h"
#include "core/services/pointers.h"
#include "core/windows/window.h"
#include "people/windows/picker.h"

namespace peopleIndexWindowClass {
namespace {

/// The menu from which the staff were once viewed and recruited.
class Window : public engine::Component {
    void onOpen() override {
        if (game().firstPeopleIndexWindow || !game().firstRecruitStaffFinger)
            return;
        if (const engine::Object menu = menuFatherNodeClass::returnStaffMenu())
            toolClass::destoryFinger(menu);
        game().firstPeopleIndexWindow = true;
        game().firstRecruitStaffFinger = false;
        peopleWindowClass::addNewPeopleSay({"这里是管理人员的地方", "它有两个用处", "一是查看你手下的所有人",
                                            "把他们安排到合适的岗位上", "二是招募新的雇工",
                                            "人手不够的时候，就来这里看看吧"});
        peopleWindowClass::openPeopleWindow();
    }
};

void openOverview() {
    choosePeopleWindowClass::open({.choosePeopleType = choosePeopleTypeEnum::none});
}

void openRecruiting() {
    windowManagerClass::onlyOpenNewWindow("recruitLevelWindow");
}

const engine::Registration<Window> registration{"peopleIndexWindowClass",
                                                {{"openOverview", openOverview}, {"openRecruiting", openRecruiting}}};

} // namespace
} // namespace peopleIndexWindowClass
