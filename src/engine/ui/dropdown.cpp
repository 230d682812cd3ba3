/*
 * Keeps one index into a list of texts and shows the chosen text on a label. Opening rebuilds the
 * rows from the current options, and a click on a row hides the list and passes the row's index to
 * setValue. Both setters and setOptions go through setValueSilently, which keeps the index in
 * range.
 */
#include "engine/ui/dropdown.h"

#include "engine/ui/box.h"
#include "engine/ui/button.h"
#include "engine/ui/inspect.h"
#include "engine/ui/kit.h"
#include "engine/ui/scroll_list.h"

#include <algorithm>

namespace engine {
namespace {

/// Hangs the list below its field, or stands it on top where the screen ends too soon.
void placeList(Object list) {
    const auto attach = [&](float edge) {
        Layout& layout = list.get<Box>().editLayout();
        layout.anchors = Anchors{{0, edge}, {1, edge}};
        layout.pivot.y = 1 - edge;
    };
    // Anchors count upward, so edge 0 puts the list's top at the field's bottom. If its lower end
    // then falls below zero on the screen, edge 1 turns this round.
    attach(0);
    if (screenArea(list).value_or(Rect{}).y < 0)
        attach(1);
}

} // namespace

void Dropdown::setOptions(std::vector<std::string> options) {
    options_ = std::move(options);
    setValueSilently(value_);
}

void Dropdown::setValue(int index) {
    const int before = value_;
    setValueSilently(index);
    if (value_ != before)
        changed.fire(object(), value_);
}

void Dropdown::setValueSilently(int index) {
    // With three options, 7 becomes 2. With none, the upper bound is -1 and the outer max makes it
    // 0.
    value_ = std::max(0, std::min(index, static_cast<int>(options_.size()) - 1));
    object()["Label"].get<Text>().setText(options_.empty() ? "" : options_[static_cast<std::size_t>(value_)]);
}

void Dropdown::onClick() {
    openList();
}

void Dropdown::openList() {
    const Object list = object()["List"];
    const Object rows = list["Options"].get<ScrollList>().content();
    rows.destroyChildren();
    list["Outside"].get<Button>().clicked.set([this] { closeList(); });
    Object chosen;
    for (int index = 0; const std::string& option : options_) {
        const Object row = list["Option"].instantiate(rows);
        row.setName(std::to_string(index));
        row["Text"].get<Text>().setText(option);
        row.get<Button>().clicked.set([this, index] {
            // Closes first, so that listeners to `changed` run with the list already hidden.
            closeList();
            setValue(index);
        });
        if (index++ == value_)
            chosen = row;
    }
    list.show();
    placeList(list);
    if (chosen) {
        markRow(chosen, RowLook::selected);
        scrollIntoView(chosen);
    }
}

void Dropdown::closeList() const {
    object()["List"].hide();
}

} // namespace engine
