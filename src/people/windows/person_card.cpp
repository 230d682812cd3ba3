/*
 * Fills a card in one of two ways: an empty record gives the vacancy texts and an early return,
 * while a person gets a portrait, a colored name with age and two labelled values.
 */
#include "people/windows/person_card.h"

#include "core/rules/people_data.h"
#include "core/services/colors.h"
#include "core/windows/portrait.h"
#include "core/windows/window.h"
#include "people/rules/health.h"
#include "people/rules/living_family.h"
#include "people/windows/person_window.h"

#include <fmt/format.h>

namespace {

engine::Color nameColor(const Record& someone) {
    constexpr engine::Color ill = engine::Color::hex(0xAD7BE2);
    // Ill health outranks sex, so a man below fullHealth gets the ill color rather than blue.
    if (someone.get(person::healthy) < fullHealth)
        return ill;
    return isMale(someone) ? GetColor::MaleBlue() : GetColor::FemalePink();
}

} // namespace

void showPersonCard(engine::Object card, const Record& someone, std::string_view first, std::string_view second) {
    const engine::Object name = card["Text"];
    card["noenCover"].setShown(someone.empty());
    card["profile"].setShown(!someone.empty());
    if (someone.empty()) {
        setTextTrans(name, "无");
        setTextColor(name, ColorClass::TextBlack);
        setText(card["Relation"], "/");
        GetButton(name);
        return;
    }
    DisplayProfile::display(card, someone);
    setText(name, fmt::format("{0}({1})", GetPeopleData::Name(someone), GetPeopleData::Age(someone)));
    setTextColor(name, nameColor(someone));
    // Both strings serve twice, as the text to translate and as the key of an integer field.
    setText(card["Relation"], fmt::format("{0} {1}\n{2} {3}", trans(first), someone.get(Key<int>{first}), trans(second),
                                          someone.get(Key<int>{second})));
    // The record is captured by value because the click comes after this call has returned.
    onClick(name, [someone] { peopleDetailWindowClass::showPerson(someone); });
}
