/*
 * Finds the object that an action is meant for: through Target by object or path, through
 * controlCaptioned by the words on a button, through rowShowing by a text in a list. A Target is
 * looked up afresh on each call; candidates finds, all refuses an empty result and one refuses
 * several. The searches by text go through textsInSight, so what lies behind a window is not
 * found, and their failures name the closest texts that were.
 */
#include "player/target.h"

#include "core/services/texts.h"
#include "engine/ui/scroll_list.h"
#include "engine/ui/text.h"
#include "player/failure.h"
#include "player/paths.h"
#include "player/sight.h"
#include "player/suggestions.h"

#include <algorithm>

namespace play {

using namespace engine;

namespace {

bool hasCaption(const Sighting& seen, std::string_view caption) {
    const auto matches = [&](std::string_view text) {
        return replaceAll(text, " ", "") == replaceAll(caption, " ", "");
    };
    const auto* text = seen.object.tryGet<Text>();
    const bool keyed = text != nullptr && !text->captionKey().empty();
    // A label also answers to its layout key, but only while it still shows the translation of
    // that key; once it has been given another text, the key no longer fits. Blanks are removed on
    // both sides, so \"O K\" matches \"OK\".
    return matches(seen.text) || (keyed && matches(text->captionKey()) && text->text() == trans(text->captionKey()));
}

Object controlAround(Object object) {
    const auto* control = object.tryGetAbove<Control>();
    // A scroll list is a Control too. Without this exception, plain text in a list would pass for
    // the caption of a button as large as the list.
    return control != nullptr && dynamic_cast<const ScrollList*>(control) == nullptr ? control->object() : Object{};
}

} // namespace

std::vector<Object> Target::candidates() const {
    // A hidden object and one that is gone both give an empty result here; all() tells them apart
    // for its message.
    if (!byPath_)
        return object_ && object_.active() ? std::vector{object_} : std::vector<Object>{};
    std::vector<Object> found = activeObjectsAt(path_);
    // A single match is kept even if it is covered, since covering only decides between several.
    // If all of several are covered, all are returned, and one() then fails with their paths.
    if (found.size() < 2)
        return found;
    std::vector<Object> inFront = found;
    std::erase_if(inFront, [](Object object) { return static_cast<bool>(whatCovers(object)); });
    return inFront.empty() ? found : inFront;
}

std::vector<Object> Target::all() const {
    std::vector<Object> found = candidates();
    if (!found.empty())
        return found;
    if (byPath_)
        throw Failure("Nothing is shown at \"{}\". {}", path_, explainAbsence(path_));
    if (object_)
        throw Failure("{} is hidden.", exactPath(object_));
    throw Failure("The object is gone. A list makes new rows each time its window is drawn: find the row again.");
}

Object Target::one() const {
    const std::vector<Object> found = all();
    // Only a path can fit several objects, so path_ is filled in whenever this message is built.
    if (found.size() > 1)
        throw Failure("\"{}\" fits {} objects:{}", path_, found.size(), listPaths(found));
    return found.front();
}

Object controlCaptioned(std::string_view caption, Object within) {
    std::vector<Object> found;
    std::vector<Suggestion> others;
    for (const Sighting& seen : textsInSight()) {
        const Object control = controlAround(seen.object);
        if (!control || !control.isWithin(within))
            continue;
        // Captions that do not fit are kept as suggestions. A control with two labels that both
        // fit is taken once, or it would be reported as two buttons.
        if (!hasCaption(seen, caption))
            others.push_back({seen.text, fmt::format("\"{}\" at {}", seen.text, control.path())});
        else if (std::ranges::find(found, control) == found.end())
            found.push_back(control);
    }
    if (found.empty())
        throw Failure("No button in sight reads \"{}\". The closest:{}", caption, listClosest(caption, others));
    if (found.size() > 1)
        throw Failure("{} buttons read \"{}\":{}", found.size(), caption, listPaths(found));
    return found.front();
}

Object rowShowing(Object list, std::string_view text) {
    const auto* scroller = list.tryGet<ScrollList>();
    // The rows of a scroll list hang below its content object; any other object has its own
    // children as rows.
    const Object content = scroller != nullptr ? scroller->content() : list;
    const std::vector<Sighting> inSight = textsInSight();
    Object containing;
    std::vector<Suggestion> others;
    for (const Object row : content.children()) {
        for (const Sighting& seen : inSight) {
            if (!seen.object.isWithin(row))
                continue;
            // An exact reading wins at once, while a partial one is only remembered until the
            // remaining rows have been looked at. With rows \"Iron ore\" and \"Iron\", asking for
            // \"Iron\" gives the second; asking for \"Iro\" gives the first.
            if (seen.text == text)
                return row;
            if (!containing && seen.text.find(text) != std::string::npos)
                containing = row;
            others.push_back({seen.text, fmt::format("\"{}\"", seen.text)});
        }
    }
    if (!containing)
        throw Failure("No row of {} shows \"{}\". The closest:{}", exactPath(list), text, listClosest(text, others));
    return containing;
}

} // namespace play
