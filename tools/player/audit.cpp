/*
 * Looks for faults in what the screen shows and returns them as findings. The same texts are seen
 * in two ways: as sightings, for wording and contrast, and as laid out, for fit and overlap. Typed
 * text is spared what only the game's own wording must meet. Fit and overlap are measured in
 * pixels, with a small slack so that boxes which merely touch are no fault. Missing sprites come
 * last and carry no path, as they are known by name alone.
 */
#include "player/audit.h"

#include "core/services/texts.h"
#include "core/state/enum_names.h"
#include "core/state/settings.h"
#include "engine/render/sprite.h"
#include "engine/text/markup.h"
#include "engine/text/tints.h"
#include "engine/text/utf8.h"
#include "engine/ui/box.h"
#include "engine/ui/input_field.h"
#include "engine/ui/inspect.h"
#include "engine/ui/kit.h"
#include "engine/ui/placed.h"
#include "engine/ui/scroll_list.h"
#include "player/paths.h"
#include "player/sight.h"

#include <fmt/format.h>

#include <algorithm>
#include <ostream>

namespace play {

using namespace engine;

namespace {

/// Characters leave a little room on every side, so boxes may cross by this many pixels before ink does.
constexpr float slack = 2;

constexpr auto leftovers = std::to_array<std::string_view>({"*n", "\\n", "<b>", "</", "<color", "<size", "<i>"});

using Findings = std::vector<Finding>;

void report(Findings& findings, Fault fault, Object object, std::string_view what) {
    findings.push_back({fault, exactPath(object), fmt::format("\"{}\" {}", textOf(object), what)});
}

// The placeholder of a field is the game's own wording, so it is judged like any other text.
bool isTyped(Object text) {
    return text.tryGetAbove<InputField>() != nullptr && text.name() != "Placeholder";
}

bool hasLeftovers(std::string_view text) {
    const auto holds = [&](std::string_view mark) { return text.find(mark) != std::string_view::npos; };
    // Without an opening brace the inner find gives npos, and a search from there finds nothing,
    // so a lone closing brace is no fault. A closing brace counts only after an opening one:
    // "{Name}" is caught, "} {" is not.
    return text.find('}', text.find('{')) != std::string_view::npos || std::ranges::any_of(leftovers, holds);
}

bool hasChinese(std::string text, const std::vector<std::string>& allowed) {
    // The allowed words are cut out of a copy first, so that only Chinese beyond them counts.
    for (const std::string& word : allowed)
        text = replaceAll(text, word, "");
    return std::ranges::any_of(utf8::decode(text), utf8::isHan);
}

void checkWording(const Sighting& seen, const std::vector<std::string>& chineseAllowed, Findings& findings) {
    // Comes before the test for typed text, since a character without a glyph is reported whoever
    // wrote it.
    for (const char32_t missing : missingGlyphs(seen.text))
        report(findings, Fault::missingGlyph, seen.object, fmt::format("needs U+{:04X}", std::uint32_t{missing}));
    if (isTyped(seen.object))
        return;
    if (hasLeftovers(seen.text))
        report(findings, Fault::unfilled, seen.object, "shows a placeholder or a tag");
    if (CoverClass::sysData.language == "EN" && seen.object.tag() != "verbatim" &&
        hasChinese(seen.text, chineseAllowed))
        report(findings, Fault::chinese, seen.object, "is not translated");
}

/// What text on paper and on its stripes must reach against them.
constexpr float readableContrast = 4.5f;

/// Each colour that the letters of a text on paper are drawn in must read on the paper and on its stripes.
void checkContrast(const Sighting& seen, Findings& findings) {
    const auto* text = seen.object.tryGet<Text>();
    const std::optional<Placed> placed = placedBox(seen.object);
    if (text == nullptr || !placed || !text->isOnPaper(*placed) || isTyped(seen.object))
        return;
    // A letter's own tint wins over the colour of the look, which wins over the ink of the box.
    const Color ink = text->look().color.value_or(placed->ink);
    for (const StyledCharacter& letter : parseMarkup(text->text())) {
        const Color drawn = paperInkOf(letter.tint.value_or(ink));
        // The first letter that fails on either ground ends the check, so a text gets at most one
        // finding of this kind.
        for (const char* ground : {"paper", "stripe"})
            if (const float contrast = contrastRatio(drawn, themeColor(ground)); contrast < readableContrast)
                return report(
                    findings, Fault::faint, seen.object,
                    fmt::format("is drawn in {} at {:.1f}:1 on the {}", markupColorOf(drawn), contrast, ground));
    }
}

/// The lines without the spacing above the first and below the last.
Rect inkOf(const TextOnScreen& text) {
    // With a line height of 1.5 and letters of 20 pixels the spacing is 10, so the ink starts 5
    // below the top of the area and is 10 less high. A line height under 1 takes nothing off.
    const float spacing = std::max(0.0f, text.fitted.layout->format.lineHeight - 1) * text.fontPixels;
    return {text.area.x, text.area.y + spacing / 2, text.area.width, text.area.height - spacing};
}

/// How far `inner` reaches beyond `outer`, along each axis.
Vec2 excess(Rect inner, Rect outer) {
    // An inner box 100 wide, of which 90 are shared, gives 10. The clamp keeps boxes that do not
    // meet from giving more than the inner size.
    const Rect shared = inner.intersection(outer);
    return inner.size() - Vec2{std::max(0.0f, shared.width), std::max(0.0f, shared.height)};
}

bool isClipped(const TextOnScreen& text) {
    Vec2 cut = excess(inkOf(text), text.clip);
    // What a list around the text can scroll is not lost, so a cut along an axis with scroll range
    // is forgiven, while a cut along the other still counts.
    for (Object at = text.object; at; at = at.layoutParent()) {
        if (const auto* list = at.tryGet<ScrollList>()) {
            cut.x = list->range().x > 0 ? 0 : cut.x;
            cut.y = list->range().y > 0 ? 0 : cut.y;
        }
    }
    return std::max(cut.x, cut.y) > slack;
}

/// The first box around the text that it sticks out of. What is anchored, raised or scrolled may leave its parent.
Object boxLeftBy(const TextOnScreen& text) {
    for (Object at = text.object; at && screenArea(at); at = at.layoutParent()) {
        const Box& box = at.get<Box>();
        if (box.layout().flow == Flow::viewport)
            break;
        if (const Vec2 out = excess(inkOf(text), *screenArea(at)); std::max(out.x, out.y) > slack)
            return at;
        // Tested after the box itself has been measured: an anchored or raised box must still hold
        // the text, but its parents need not. A viewport, in contrast, ends the walk unmeasured.
        if (box.layout().anchors || box.layout().coversScreen || box.look().raised)
            break;
    }
    return {};
}

void checkFit(const TextOnScreen& text, Findings& findings) {
    if (text.isSample)
        report(findings, Fault::unfilled, text.object, "is the layout's sample");
    // What is typed keeps the size of its field's type.
    if (isTyped(text.object) ? text.fitted.scale < 1 : text.fitted.cramped())
        report(findings, Fault::cramped, text.object, fmt::format("is shrunk to {:.0f}%", 100 * text.fitted.scale));
    else if (text.fitted.layout->splitsWord)
        report(findings, Fault::cramped, text.object, "is broken inside a word");

    // A text that is cut off gets this finding alone, even if it also sticks out of a box.
    if (isClipped(text))
        report(findings, Fault::clipped, text.object, "is cut off");
    else if (const Object box = boxLeftBy(text))
        report(findings, Fault::outsideItsBox, text.object, "sticks out of " + exactPath(box));
}

bool overlap(const TextOnScreen& a, const TextOnScreen& b) {
    if (a.layer != b.layer)
        return false;
    const Rect shared = inkOf(a).intersection(inkOf(b));
    // Rows of one list share their clip, and can be compared wherever they are scrolled to.
    const Rect seen = a.clip == b.clip ? shared : shared.intersection(a.clip).intersection(b.clip);
    // Both axes must pass the slack: texts that share 50 by 2 pixels do not overlap, those that
    // share 50 by 3 do.
    return seen.width > slack && seen.height > slack;
}

void checkOverlaps(const std::vector<TextOnScreen>& texts, Findings& findings) {
    // Each pair is compared once, and the finding goes to the later text of the two.
    for (auto upper = texts.begin(); upper != texts.end(); ++upper)
        for (auto lower = texts.begin(); lower != upper; ++lower)
            if (overlap(*upper, *lower))
                report(findings, Fault::overlapping, upper->object,
                       fmt::format("runs into \"{}\" of {}", textOf(lower->object), exactPath(lower->object)));
}

/// Those of the texts in sight that layout has placed.
std::vector<TextOnScreen> laidOut(const std::vector<Sighting>& inSight) {
    std::vector<TextOnScreen> texts = textsOnScreen();
    std::erase_if(texts, [&](const TextOnScreen& text) {
        return std::ranges::find(inSight, text.object, &Sighting::object) == inSight.end();
    });
    return texts;
}

} // namespace

std::ostream& operator<<(std::ostream& out, const Finding& finding) {
    return out << enumName(finding.fault) << ": " << finding.detail << (finding.path.empty() ? "" : ", at ")
               << finding.path;
}

std::vector<Finding> auditScreen(const std::vector<std::string>& chineseAllowed) {
    Findings findings;
    const std::vector<Sighting> inSight = textsInSight();
    for (const Sighting& seen : inSight) {
        checkWording(seen, chineseAllowed, findings);
        checkContrast(seen, findings);
    }

    const std::vector<TextOnScreen> texts = laidOut(inSight);
    for (const TextOnScreen& text : texts)
        checkFit(text, findings);
    checkOverlaps(texts, findings);

    for (const std::string& name : missingSprites())
        findings.push_back({Fault::missingSprite, "", fmt::format("there is no sprite \"{}\"", name)});
    return findings;
}

} // namespace play
