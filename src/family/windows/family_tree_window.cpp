/*
 * Draws the family as portraits, one line for each generation that has members after filtering,
 * and splits a large generation into rows. Opening reads the filter bar, clears the old lines and
 * builds new ones. A portrait leads to the person's page, and the list mode replaces this window
 * with the picker.
 */
#include "core/rules/people_data.h"
#include "core/state/records/person.h"
#include "core/windows/portrait.h"
#include "core/windows/window.h"
#include "family/windows/member_filters.h"
#include "people/windows/person_window.h"
#include "people/windows/picker.h"

#include <fmt/format.h>

using engine::Object;

namespace FamilyTreeWindowClass {
namespace {

/// A large generation goes on below, on further boughs.
constexpr std::size_t membersPerBough = 7;

void fillNode(Object node, const Record& member) {
    setNameByGender(node["Text"], GetPeopleData::Name(member), member.get(person::gender), shownAge(member), true);
    setText(node["Relation"], member.get(person::relation));
    DisplayProfile::display(node, member);
    // Both are needed: a dead member without a recorded age at death gets no cover.
    node["deadCover"].setShown(member.get(person::dead) && member.has(person::deadAge));
    node["headMark"].setShown(member.get(person::ID) == game().bossID);
    // The cover gets the same handler as the portrait, so the page opens from either.
    for (const char* button : {"profile", "deadCover"})
        onClick(node[button], [member] { peopleDetailWindowClass::showPerson(member); });
}

/// The family in portraits, a line for each generation.
class Window : public engine::Component {
public:
    void restartWindow() { redraw(); }

    void switchListMode() {
        game().zupuListMode = true;
        // This window must close first: `topWindow()` on the next line is then the window that was
        // beneath it, and the picker opens from there.
        backButtonClass::backButtonStatic();
        choosePeopleWindowClass::open(backButtonClass::topWindow(), {.choosePeopleType = choosePeopleTypeEnum::Zupu});
    }

private:
    void onOpen() override {
        filters.relabel();
        toolClass::cleanAllChildren(Content);
        int generation = 0;
        for (const RecordList& members : membersByGeneration(filters.read())) {
            // Counted before the test for emptiness, so that filtering does not renumber the
            // generations: sizes 1, 0 and 3 give lines labelled 1 and 3.
            ++generation;
            if (!members.empty())
                addLine(generation, members);
        }
    }

    void addLine(int generation, const RecordList& members) const {
        const Object line = FamilyTreeGeneraLine.instantiate(Content);
        setText(line["GenerationBg/Text"], fmt::format("<b>{0}\n{1}\n{2}</b>({3})", trans("第(家族树)"), generation,
                                                       trans("代(家族树)*n"), members.size()));
        Object row;
        for (std::size_t i = 0; i < members.size(); ++i) {
            // Starts a row at members 0, 7, 14 and so on, so 15 members make rows of 7, 7 and 1.
            // As member 0 also starts one, `row` is set before its first use.
            if (i % membersPerBough == 0)
                row = bough.instantiate(line["members"]);
            fillNode(FamilyTreePeopleLine.instantiate(row), members[i]);
        }
    }

    Object Content = ref("Content");
    Object FamilyTreeGeneraLine = ref("FamilyTreeGeneraLine");
    Object bough = ref("bough");
    Object FamilyTreePeopleLine = ref("FamilyTreePeopleLine");
    MemberFilterBar filters{ref("filters")};
};

const engine::Registration<Window> registration{
    "FamilyTreeWindowClass", {{"restartWindow", &Window::restartWindow}, {"switchListMode", &Window::switchListMode}}};

} // namespace
} // namespace FamilyTreeWindowClass
