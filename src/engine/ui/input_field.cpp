/*
 * Edits one text at a caret, which is a byte offset into `text_`. Typing, pasting and deleting all
 * go through replace, which moves the caret, refreshes the label and then fires `changed`. Text
 * still being composed is kept apart in `composed_` and only woven into the label at the caret, so
 * label offsets beyond the caret differ from those in `text_`. Keys count only between
 * onSelect(true) and onSelect(false), and the latter fires `submitted`.
 */
#include "engine/ui/input_field.h"

#include "engine/platform/platform.h"
#include "engine/render/draw_list.h"
#include "engine/text/font.h"
#include "engine/text/utf8.h"
#include "engine/ui/box.h"
#include "engine/ui/inspect.h"
#include "engine/ui/kit.h"

#include <algorithm>

namespace engine {
namespace {

constexpr float caretWidth = 2;
/// The caret's share of the height of a line.
constexpr float caretHeight = 0.8f;

std::size_t after(std::string_view text, std::size_t offset) {
    if (offset < text.size())
        utf8::next(text, offset);
    return offset;
}

} // namespace

InputField::InputField(int limit, bool digitsOnly) : digitsOnly_(digitsOnly) {
    // Zero or less leaves `limit_` empty, which insert takes as no limit.
    if (limit > 0)
        limit_ = [limit] { return limit; };
}

void InputField::setText(std::string_view text) {
    // Goes past the filter and the limit, which are applied in insert.
    replace(0, text_.size(), text);
}

void InputField::replace(std::size_t from, std::size_t to, std::string_view with) {
    const std::string head = text_.substr(0, from);
    const std::string tail = text_.substr(to);
    // Puts the caret behind the new piece; for a deletion that is where the gap closed.
    caret_ = head.size() + with.size();
    const std::string before = std::exchange(text_, head + std::string(with) + tail);
    showText();
    if (text_ != before)
        changed.fire(object(), text_);
}

void InputField::insert(std::string_view typed) {
    std::u32string characters = utf8::decode(typed);
    // What the typeface lacks would only show as a box.
    std::erase_if(characters, [this](char32_t c) {
        return digitsOnly_ ? c < U'0' || c > U'9' : c < U' ' || c == 0x7F || !font::hasGlyph(c, false);
    });
    // Cleared before replace, which would otherwise show the composition next to the text that
    // takes its place.
    composed_.clear();
    const std::string kept = utf8::encode(characters);
    // The limit counts UTF-16 units: with a limit of 10 and 8 in use, 2 are left.
    replace(caret_, caret_, limit_ ? utf8::truncate(kept, limit_() - utf8::utf16Length(text_)) : kept);
}

std::string_view InputField::composedInRoom() const {
    std::string_view composed = composed_;
    const Text& label = object()["Text"].get<Text>();
    const float room = label.box().bounds().width - label.box().layout().padding.horizontal();
    const auto width = [&](std::string_view part) {
        return layoutText(std::string(text_).insert(caret_, part), label.look().format)->size.x;
    };
    // Drops characters from the front, so the latest ones stay visible. The result is a view into
    // `composed_` and ends with its next change.
    while (!composed.empty() && width(composed) > room)
        composed.remove_prefix(after(composed, 0));
    return composed;
}

void InputField::showText() const {
    Text& label = object()["Text"].get<Text>();
    // Typed markup has to show as plain characters, and composedInRoom measures with this same
    // format, so it is set first.
    label.editLook().format.markup = false;
    const std::string shown = std::string(text_).insert(caret_, composedInRoom());
    label.setText(shown);
    if (const Object placeholder = object().tryFind("Placeholder"))
        placeholder.setShown(shown.empty() && !editing_);
}

void InputField::onSelect(bool selected) {
    // Enter ends editing through here as well, and this check keeps a later deselection from
    // submitting a second time.
    if (std::exchange(editing_, selected) == selected)
        return;
    composed_.clear();
    caret_ = text_.size();
    showText();
    restyle(object(), selected ? "input-editing" : "input-idle");
    if (selected) {
        input::startTextInput(screenArea(object()).value_or(Rect{}));
    } else {
        input::stopTextInput();
        submitted.fire(object(), text_);
    }
}

void InputField::onPress(Vec2 point) {
    const auto placed = placedBox(object());
    if (!placed || !composed_.empty())
        return;
    const float x = placed->onScreen.apply({point.x, point.y}).x;
    caret_ = 0;
    // The sum of two neighbouring caret positions is twice their middle, so a press goes to the
    // nearer side. Between carets at 100 and 110, 104 stays in front of the character and 106
    // passes it.
    while (caret_ < text_.size() && caretAt(caret_).x + caretAt(after(text_, caret_)).x < 2 * x)
        caret_ = after(text_, caret_);
    repaint();
}

void InputField::onKeyboard(const input::Event& event) {
    if (!editing_)
        return;
    if (const auto* typed = std::get_if<input::TextTyped>(&event)) {
        insert(typed->text);
    } else if (const auto* composition = std::get_if<input::Composition>(&event)) {
        composed_ = composition->text;
        showText();
    } else if (const auto* key = std::get_if<input::KeyChange>(&event); key && key->down) {
        onKey(key->key);
        // Moving the caret alone does not touch the label, so the repaint is asked for here.
        repaint();
    }
}

void InputField::onKey(input::Key key) {
    using input::Key;
    // Both keys keep the text and submit it; escape does not restore the earlier one.
    if (key == Key::enter || key == Key::escape)
        onSelect(false);
    else if (key == Key::backspace)
        replace(utf8::previous(text_, caret_), caret_, "");
    else if (key == Key::del)
        replace(caret_, after(text_, caret_), "");
    else if (key == Key::left)
        caret_ = utf8::previous(text_, caret_);
    else if (key == Key::right)
        caret_ = after(text_, caret_);
    else if (key == Key::home)
        caret_ = 0;
    else if (key == Key::end)
        caret_ = text_.size();
    else if (key == Key::v && input::isHeld(Key::control))
        insert(clipboardText());
}

Rect InputField::caretAt(std::size_t offset) const {
    const Object label = object()["Text"];
    const auto placed = placedBox(label);
    if (!placed)
        return {};
    const FittedText fitted = label.get<Text>().fitted();
    float x = 0;
    // Takes the right edge of the last glyph that begins before the offset, or 0 at the start. The
    // offset counts in the label's text, composition included.
    for (const PlacedGlyph& glyph : fitted.layout->glyphs)
        if (glyph.offset < offset)
            x = glyph.x + glyph.advance;
    const float height = fitted.area.height * caretHeight;
    return placed->toScreen(
        {fitted.area.x + x * fitted.scale, fitted.area.centre().y - height / 2, caretWidth, height});
}

void InputField::draw(DrawList& list, const Placed& placed) const {
    if (!editing_)
        return;
    const Color color = placed.faded(themeColor("caret"));
    const Rect start = caretAt(caret_);
    // The caret stands behind the visible part of the composition, and the line drawn below spans
    // from `start` to it.
    const Rect caret = caretAt(caret_ + composedInRoom().size());
    if (!composed_.empty())
        list.add(FillDraw{{start.x, start.y, caret.x - start.x, caret.width}, color});
    list.add(FillDraw{caret, color});
}

std::unique_ptr<Attachment> InputField::copy() const {
    auto twin = std::make_unique<InputField>(*this);
    // The twin has not been selected. Left as editing, it would take keys and ignore its first
    // onSelect(true), so text input would not start for it.
    twin->editing_ = false;
    return twin;
}

} // namespace engine
