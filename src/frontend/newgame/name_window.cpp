/*
 * Collects the founder's sex, name and talent and leaves them in the session, where the start-city
 * window picks them up. Choosing a sex also rolls a new name and shows the matching face. Names
 * are trimmed twice: after each edit with a loose limit, and on confirmation with the final one.
 * Once they pass the checks, the window hides and starts a dialogue whose end leads to the choice
 * of a city.
 */
#include "core/rules/people_data.h"
#include "core/rules/talents.h"
#include "core/rules/typed_names.h"
#include "core/services/dialogue.h"
#include "core/state/session.h"
#include "core/state/settings.h"
#include "core/windows/portrait.h"
#include "core/windows/window.h"
#include "engine/platform/platform.h"
#include "engine/text/font.h"
#include "engine/text/utf8.h"
#include "engine/ui/input_field.h"
#include "frontend/newgame/founder.h"
#include "people/rules/new_people.h"

namespace initNameWindowClass {
namespace {

using engine::InputField;

constexpr std::array skillNameLsit{"jieyue", "zhihui", "yongwu", "jiankang", "xingyun", "junmei"};
// Both limits hold for one field, so surname and given name may each be this long.
constexpr int longestChineseName = 2;
constexpr int longestLatinName = 10;

constexpr engine::Color maleColor = engine::Color::hex(0x578BDD);
constexpr engine::Color femaleColor = engine::Color::hex(0xD8848D);
constexpr engine::Color unchosenColor = engine::Color::hex(0x6C6C6C);

// Covers both Chinese settings, unlike limitWhileEditing, which singles out "CN".
bool playsInChinese() {
    return CoverClass::sysData.language == "CN" || CoverClass::sysData.language == "TC";
}

// Accepts code points from U+4E00 to U+9FA5 only, so Latin letters, digits, spaces and rarer
// characters outside this block fail. An empty name passes, so the caller tests for that first.
bool isAllChinese(std::string_view name) {
    return std::ranges::all_of(engine::utf8::decode(name), [](char32_t c) { return c >= U'\u4E00' && c <= U'\u9FA5'; });
}

// Characters that the font can't draw go first, so that they don't use up the limit.
void cut(InputField& field, int limit) {
    field.setText(plainName(engine::font::drawableOnly(field.text()), limit));
}

/// Asks for the founder's name, sex and talent.
class Window : public engine::Component {
public:
    // Passes the function and not its result, so the limit can follow a later change of language.
    // The fields are members with initializers, so they are bound before this body runs.
    Window() {
        inputField1.setLimit(limitWhileEditing);
        inputField2.setLimit(limitWhileEditing);
    }

    void maleButtonFunc() { chooseSex("male", preMale()); }
    void femaleButtonFunc() { chooseSex("female", preFemale()); }

    // Replaces whatever the player has typed. The name depends on the stored sex, which onOpen
    // sets before the first click is possible.
    void shaiziFunc() {
        const auto [surname, givenName] = generaPeopleClass::generaNewName(founder().playerGender, false);
        inputField1.setText(surname);
        inputField2.setText(givenName);
    }

    void switchSkill() {
        // Wraps from the last talent to the first: (5 + 1) % 6 is 0.
        skillIndex = (skillIndex + 1) % skillNameLsit.size();
        cangeSkillText();
    }

    void input1EndEdit() { cut(inputField1, limitWhileEditing()); }
    void input2EndEdit() { cut(inputField2, limitWhileEditing()); }

    void clickButton() {
        for (InputField* field : {&inputField1, &inputField2}) {
            // Trims again, because the final limit can be tighter than the one while editing.
            // Under "TC" a field may hold up to 10 characters until now and is cut to 2 here.
            cut(*field, playsInChinese() ? longestChineseName : longestLatinName);
            // Tested after the cut, since removing characters can leave a field empty.
            if (field->text().empty())
                return showAlert("不能为空");
        }
        // On Linux this check is skipped, and a name in other characters passes.
        if (playsInChinese() && engine::platform() != engine::Platform::Linux &&
            !isAllChinese(inputField1.text() + inputField2.text()))
            return showAlert("只能输入中文");

        // The names and the talent are stored only after all checks, so a refused name never
        // reaches the session. The sex is already there, stored by chooseSex.
        founder().playerNameA = inputField1.text();
        founder().playerNameB = inputField2.text();
        founder().skillName = skillNameLsit[skillIndex];
        object().hide();
        peopleWindowClass::addNewPeopleSay(
            {GetPeopleData::DisplayName(founder().playerNameA, founder().playerNameB) + "，" + trans("不错的名字"),
             "那么，再让我看看你现在的位置是……"});
        // Set before the dialogue opens, so that the next step is known when it ends.
        session().notices.peopleWindow.afterPeopleSay = AfterDialogue::chooseStartCity;
        peopleWindowClass::openPeopleWindow();
    }

private:
    /// What the start-city window acts on.
    static FounderChoice& founder() { return session().front.founder; }

    static int limitWhileEditing() {
        return CoverClass::sysData.language == "CN" ? longestChineseName : longestLatinName;
    }

    // Acts as if the male button had been clicked, which gives the session a sex, the fields a
    // name and the window a face. The talent last shown is kept, as skillIndex is not reset.
    void onOpen() override {
        maleButtonFunc();
        cangeSkillText();
    }

    void chooseSex(std::string_view gender, const Record& face) {
        // Must come before shaiziFunc, which reads the sex from the session to pick a name.
        founder().playerGender = gender;
        setImageColor(maleButton, gender == "male" ? maleColor : unchosenColor);
        setImageColor(femaleButton, gender == "male" ? unchosenColor : femaleColor);
        shaiziFunc();
        DisplayProfile::display(object(), face);
    }

    void cangeSkillText() {
        setTextTrans(skillName, skillNameLsit[skillIndex]);
        // Shows the effect for a value of 1, the same count that installAsHead gives the talent in
        // a fresh game.
        setText(skillEffect, returnSkillEffectClass::returnSkillEffect(skillNameLsit[skillIndex], 1));
    }

    InputField& inputField1 = ref("inputField1").get<InputField>();
    InputField& inputField2 = ref("inputField2").get<InputField>();
    engine::Object maleButton = ref("maleButton");
    engine::Object femaleButton = ref("femaleButton");
    engine::Object skillName = ref("skillName");
    engine::Object skillEffect = ref("skillEffect");
    std::size_t skillIndex = 0;
};

const engine::Registration<Window> registration{"initNameWindowClass",
                                                {{"maleButtonFunc", &Window::maleButtonFunc},
                                                 {"femaleButtonFunc", &Window::femaleButtonFunc},
                                                 {"shaiziFunc", &Window::shaiziFunc},
                                                 {"switchSkill", &Window::switchSkill},
                                                 {"input1EndEdit", &Window::input1EndEdit},
                                                 {"input2EndEdit", &Window::input2EndEdit},
                                                 {"clickButton", &Window::clickButton}}};

} // namespace
} // namespace initNameWindowClass
