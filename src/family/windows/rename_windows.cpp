/*
 * Provides two windows that take a typed name, one for a person's given name and one for the
 * family's surname. The shared base cleans the input, asks the form for an obstacle, and calls the
 * form's rename only when there is none. Each form then applies the change, closes itself,
 * refreshes what shows the name elsewhere and reports success. Both register the same two
 * handlers, which live in the base.
 */
#include "core/rules/header.h"
#include "core/rules/lookups.h"
#include "core/rules/people_data.h"
#include "core/rules/typed_names.h"
#include "core/state/records/person.h"
#include "core/windows/portrait.h"
#include "core/windows/window.h"
#include "engine/text/font.h"
#include "engine/ui/input_field.h"
#include "family/rules/renaming.h"
#include "people/windows/person_window.h"

using engine::Object;

namespace {

/// A window that asks for a name. Its success is announced after it has closed, since Back waits for an alert.
class NameForm : public engine::Component {
public:
    NameForm() { input().setLimit(longestTypedName); }

    // Rewrites the field when editing ends, so the player sees the name without characters that
    // the font cannot draw and cut to the permitted length.
    void inputEndEdit() { input().setText(cutTypedName(engine::font::drawableOnly(input().text()))); }

    void clickButton() {
        // The text is cleaned again here, so the result does not depend on the end-of-edit handler
        // having run first. If nothing is left, the click is ignored without an alert.
        const std::string name = plainName(engine::font::drawableOnly(input().text()));
        if (name.empty())
            return;
        // An empty answer means that the name is acceptable. Otherwise the answer is the alert
        // text, and the form stays open with the input as typed.
        if (const std::string_view obstacle = obstacleTo(name); !obstacle.empty())
            return showAlert(obstacle);
        rename(name);
    }

protected:
    void clearInput() const { input().setText(""); }

private:
    virtual std::string_view obstacleTo(const std::string& name) const = 0;
    virtual void rename(const std::string& name) = 0;

    engine::InputField& input() const { return inputField.get<engine::InputField>(); }

    Object inputField = ref("inputField");
};

// Handlers are given as members of NameForm, so a new form only has to supply obstacleTo and
// rename.
template <class Form>
engine::Registration<Form> registerForm(std::string_view name) {
    return engine::Registration<Form>{
        name, {{"inputEndEdit", &NameForm::inputEndEdit}, {"clickButton", &NameForm::clickButton}}};
}

} // namespace

namespace editNameWindowClass {
namespace {

/// Changes the given name of the person whose page is open.
class Window : public NameForm {
    void onOpen() override {
        clearInput();
        // The person is fixed when the window opens, and both the check and the renaming use this
        // record.
        peopleData = peopleDetailWindowClass::shownPerson();
        DisplayProfile::display(object(), peopleData);
        setText(oldNameLabel, GetPeopleData::Name(peopleData));
        setText(nameALabel, peopleData.get(person::nameA));
    }

    std::string_view obstacleTo(const std::string& name) const override {
        return obstacleToGivenName(peopleData, name);
    }

    // The order matters: the name is changed before anything is redrawn, and the stack is read
    // while this form is still on it. With three windows open, size minus 3 is index 0, the window
    // behind the person's page; after Back the same sum would point elsewhere. With fewer than
    // three there is no such window to refresh.
    void rename(const std::string& name) override {
        changeGivenName(peopleData, name);
        if (peopleData.get(person::boss))
            dateTextClass::updateDateText();
        // Back redraws the person's page, but the name may also show in the list behind that.
        if (const auto& stack = backButtonClass::windowList(); stack.size() >= 3)
            if (const Object list = stack[stack.size() - 3]; list.shown())
                Refresh(list);
        // Closing comes before the alert, because Back would otherwise wait for it.
        backButtonClass::backButtonStatic();
        showAlert("更名成功");
    }

    Object oldNameLabel = ref("oldNameLabel");
    Object nameALabel = ref("nameALabel");
    Record peopleData;
};

const auto registration = registerForm<Window>("editNameWindowClass");

} // namespace
} // namespace editNameWindowClass

namespace changeFamilyNameAWindowClass {
namespace {

/// Changes the family's surname.
class Window : public NameForm {
    void onOpen() override { clearInput(); }

    std::string_view obstacleTo(const std::string& name) const override { return obstacleToSurname(name); }

    void rename(const std::string& name) override {
        changeFamilySurname(name);
        backButtonClass::backButtonStatic();
        dateTextClass::updateDateText();
        showAlert(trans("家族姓氏改为") + " " + name);
    }
};

const auto registration = registerForm<Window>("changeFamilyNameAWindowClass");

} // namespace
} // namespace changeFamilyNameAWindowClass
