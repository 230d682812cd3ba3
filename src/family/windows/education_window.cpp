/*
 * Lists the school-age children and lets the player pick a child, then a teacher, with the monthly
 * cost kept in view. A click on a child stores the record and the label in its row, and then
 * builds the teacher list. A click on a teacher stores the choice and refreshes that label, the
 * list and the total, while the children's list stays as it is. The automatic mode assigns
 * teachers itself and redraws the window.
 */
#include "core/rules/people_data.h"
#include "core/rules/static_data.h"
#include "core/windows/portrait.h"
#include "core/windows/window.h"
#include "engine/ui/kit.h"
#include "family/rules/education.h"
#include "people/windows/person_window.h"

#include <fmt/format.h>

using engine::Object;

namespace eduWindowClass {
namespace {

/// 0 for no teacher.
int teacherOf(const Record& child) {
    return game().eduListID.get(child.get(person::ID));
}

std::string schoolingText(const Record& child) {
    // Level 0 is answered before the table of teacher names is consulted; the teachers offered in
    // this window start at level 1.
    const int level = teacherOf(child);
    return level == 0 ? trans("未受教育中") : trans(staticData::teacherLevel[level]) + " " + trans("教育中");
}

/// Lists the children of school age, and the teachers for the one who is picked.
class Window : public engine::Component {
public:
    void detailButtonFunc() { peopleDetailWindowClass::showPerson(chooseChild); }

    void clickAutoEduToggle() {
        game().AutoEdu = !game().AutoEdu;
        // Switching off leaves the teachers as they are, so the totals and the mark are all that
        // needs refreshing. Switching on assigns teachers, which can change any row.
        if (!game().AutoEdu)
            return showTotals();
        setChildMaxEdu();
        redraw();
    }

private:
    void onOpen() override {
        const RecordList childList = schoolAgeChildren();
        noChildText.setShown(childList.empty());
        // The rows are about to be rebuilt, so the panel stays hidden until a click supplies a new
        // child and a new label.
        showTeachers(false);
        rebuildList(Content, ReturnResource::returnPrefeb("eduPrefeb/childLine"), childList,
                    [this](Object row, const Record& child) { fillChild(row, child); });
        showTotals();
    }

    void fillChild(Object row, const Record& child) {
        DisplayProfile::display(row, child);
        setText(row["nameLabel"], GetPeopleData::NameWithColor(child, true));
        setText(row["edu"], schoolingText(child));
        setText(row["DownText"],
                fmt::format("<b>{0}</b>  {1}    <b>{2}</b>   {3}", trans("悟性"), child.get(person::Wuxing),
                            trans("总能力"), GetPeopleData::TotalAblity(child)));
        // Row and child are kept by value, since the references end with this call and the click
        // comes later.
        onClick(row, [this, row, child] { clickBg(row, child); });
    }

    void showTotals() const {
        setText(costLabel, trans("当前教育花费") + LanguageData::blankTrans() +
                               toolClass::returnShortMoney(monthlyFees()) + trans("文/月"));
        setImage(autoEduMark, ReturnResource::returnToggleSelect(game().AutoEdu));
    }

    // The prompt and the teacher panel exclude each other: one is shown exactly when the other is
    // hidden.
    void showTeachers(bool shown) const {
        teacherPanel.setShown(shown);
        detailButton.setShown(shown);
        choosePrompt.setShown(!shown);
    }

    void clickBg(Object row, const Record& child) {
        // Must be set before the teacher list is built, because `addTeacher()` compares each level
        // with this child's teacher.
        chooseChild = child;
        engine::selectRow(row);
        eduLabel = row["edu"];
        callTeacherList();
    }

    void callTeacherList() {
        showTeachers(true);
        // The list is built again after each pick, so without this the old rows would stay above
        // the new ones.
        toolClass::cleanAllChildren(teacherList);
        // Levels up to the present limit can be clicked and the rest are shown locked. With a
        // limit of 3 and a top level of 5, levels 1 to 3 are open, and 4 and 5 name the city rank
        // they need.
        for (int level = 1; level <= staticData::teacherLevel.topLevel; ++level)
            level <= CalMaxEduLv() ? addTeacher(level) : addLockedTeacher(level);
    }

    void addTeacher(int level) {
        const Object row = ReturnResource::returnPrefeb("eduPrefeb/teacherLine").instantiate(teacherList);
        const bool chosen = teacherOf(chooseChild) == level;
        engine::markRow(row, chosen ? engine::RowLook::selected : engine::RowLook::plain);
        setImage(row["circle"], engine::Sprite(chosen ? "Kit/radio-on" : "Kit/radio-off"));
        setTextTrans(row["nameLabel"], staticData::teacherLevel[level]);
        setText(row["cost"],
                trans("每月费用 {Cost}文", {{"Cost", toolClass::returnShortMoney(staticData::eduCostLv[level])}}));
        onClick(row, [this, level] { clickTeacher(level); });
    }

    // The row gets no click handler here, so a locked level leads to no choice.
    void addLockedTeacher(int level) const {
        const Object row = ReturnResource::returnPrefeb("eduPrefeb/lockTeacherLine").instantiate(teacherList);
        setText(row["effect"], trans("宅邸所在地为{CityRank}或以上解锁", {{"CityRank", trans(rankNeededFor(level))}}));
    }

    void clickTeacher(int level) {
        // Stored first, because the label, the mark in the list and the total below are all worked
        // out from the stored choice.
        chooseTeacher(chooseChild, level);
        setText(eduLabel, schoolingText(chooseChild));
        callTeacherList();
        showTotals();
    }

    Object Content = ref("Content");
    Object noChildText = ref("noChildText");
    Object choosePrompt = ref("choosePrompt");
    Object teacherPanel = ref("teacherPanel");
    Object teacherList = ref("teacherList");
    Object detailButton = ref("detailButton");
    Object costLabel = ref("costLabel");
    Object autoEduMark = ref("autoEduMark");
    // Empty until a row is clicked; the detail button that reads it is hidden until then.
    Record chooseChild;
    Object eduLabel; ///< In the picked child's row.
};

const engine::Registration<Window> registration{
    "eduWindowClass",
    {{"detailButtonFunc", &Window::detailButtonFunc}, {"clickAutoEduToggle", &Window::clickAutoEduToggle}}};

} // namespace
} // namespace eduWindowClass
