#include "core/rules/calendar.h"
#include "core/services/platform_tool.h"
#include "core/services/side_messages.h"
#include "core/state/records/side_message.h"
#include "core/state/session.h"
#include "core/windows/window.h"
#include "engine/scene/tween.h"
#include "engine/text/markup.h"
#include "engine/text/tints.h"
#include "engine/ui/kit.h"
#include "engine/ui/scroll_list.h"
#include "engine/ui/text.h"
#include "hud/hud.h"
#include "hud/hud_root.h"
#include "travel/map/camera.h"

#include <fmt/format.h>

#include <algorithm>
#include <map>

using engine::Object;

namespace {

std::string dateOf(const Record& message) {
    return dateTextClass::returnYMDDate(message.get(sideMessage::date), dateMode::YMD);
}

/// What text on the history's paper and its stripes must reach against them.
constexpr float readableContrast = 4.5f;

float contrastOnPaper(engine::Color color) {
    return std::min(engine::contrastRatio(color, engine::themeColor("paper")),
                    engine::contrastRatio(color, engine::themeColor("stripe")));
}

/// The colour that a tint takes on paper: itself where it reads there, else the ink that paper gives it, else the tint
/// itself darkened, in steps, until it reads.
engine::Color readableOnPaper(engine::Color tint) {
    if (contrastOnPaper(tint) >= readableContrast)
        return tint;
    if (const engine::Color ink = engine::paperInkOf(tint); contrastOnPaper(ink) >= readableContrast)
        return ink;
    constexpr float step = 0.05f;
    constexpr float margin = 0.1f; // For the rounding to whole levels of each channel.
    engine::Color darker = tint;
    while (contrastOnPaper(darker) < readableContrast + margin)
        darker = engine::mix(darker, engine::Color{0, 0, 0, tint.a}, step);
    return darker;
}

/// The opening of a colour span as it reads on paper, and whether its text is then set in bold.
struct PaperSpan {
    std::string opening;
    bool emboldens = false;
};

/// The spans by the colour as the message writes it. The theme never changes, so each is worked out once.
using PaperSpans = std::map<std::string, PaperSpan, std::less<>>;

const PaperSpan& paperSpanOf(PaperSpans& known, std::string_view value) {
    if (const auto found = known.find(value); found != known.end())
        return found->second;
    const std::optional<engine::Color> tint =
        engine::parseMarkupColor(value == textColor::sideMessageEmphasis ? textColor::emphasis : value);
    const std::optional<engine::Color> ink = tint ? std::optional(readableOnPaper(*tint)) : std::nullopt;
    PaperSpan span{.opening = fmt::format("<color={}>", ink ? engine::markupColorOf(*ink) : value),
                   .emboldens = ink && *ink != *tint && engine::isEmphasisTint(*tint)};
    return known.emplace(value, std::move(span)).first->second;
}

/// A message as it reads on paper. The tints meant for the dark panel, and the pale ones, would all but vanish there:
/// each takes a colour that reads on paper, and stays bold where the tint made it so.
std::string onPaper(PaperSpans& known, const Record& message) {
    constexpr std::string_view opening = "<color=";
    constexpr std::string_view closing = "</color>";
    const std::string whole = message.get(sideMessage::message);
    std::string_view text = whole;
    std::string result;
    std::vector<bool> emboldened; // For each span open at this point, whether its new colour is set in bold.
    while (!text.empty()) {
        if (const std::size_t end = text.find('>'); text.starts_with(opening) && end != std::string_view::npos) {
            const PaperSpan& span = paperSpanOf(known, text.substr(opening.size(), end - opening.size()));
            const bool bold = span.emboldens && text.find(closing) != std::string_view::npos;
            result += (bold ? "<b>" : "") + span.opening;
            emboldened.push_back(bold);
            text.remove_prefix(end + 1);
        } else if (text.starts_with(closing) && !emboldened.empty()) {
            result += emboldened.back() ? "</color></b>" : closing;
            emboldened.pop_back();
            text.remove_prefix(closing.size());
        } else {
            const std::size_t next = std::min(text.size(), text.find('<', 1));
            result += text.substr(0, next);
            text.remove_prefix(next);
        }
    }
    return result;
}

} // namespace

namespace PCSideWindowClass {
namespace {

constexpr float foldSeconds = 0.2f;

/// The latest side messages, in a corner of the HUD.
class Panel : public engine::Component {
public:
    void addMessage(const Record& SideData) {
        const Object row = PCSideLine.instantiate(list().content());
        setText(row, "[" + dateOf(SideData) + "]" + SideData.get(sideMessage::message));
        if (platformTool::isMobile())
            row.get<engine::Text>().setFontSize(30);
        if (const std::string city = SideData.get(sideMessage::TargetCity); !city.empty()) {
            onClick(row, [city] { cameraControl::CameraMoveToCity(city); });
        }
        rows.push_back(row);
        if (std::ssize(rows) > sideWindowClass::keptMessages) {
            rows.front().destroy();
            rows.erase(rows.begin());
        }
        hasNews = true;
    }

    void clear() {
        toolClass::cleanAllChildren(list().content());
        rows.clear();
    }

    void smallPCSideWindow() {
        engine::scaleTo(Bg, 0, foldSeconds).onComplete([this] {
            Bg.hide();
            showControls(false);
            bigButton.show();
        });
    }

    void bigPCSideWindow() {
        bigButton.hide();
        Bg.show();
        engine::scaleTo(Bg, 1, foldSeconds).onComplete([this] { showControls(true); });
    }

    void ToTheTop() {
        const auto get = [this] { return list().offset(); };
        engine::tweenValue(
            object(), get, [this](engine::Vec2 offset) { list().setOffset(offset); }, engine::Vec2{}, 0.35f);
    }

    void inWindow() { session().map.inPCSideWindow = true; }
    void outWindow() { session().map.inPCSideWindow = false; }

private:
    void onClose() override { outWindow(); }

    void onFrame() override {
        if (Bg.shown() && std::exchange(hasNews, false))
            list().scrollToBottom();
    }

    void showControls(bool shown) const {
        smallButton.setShown(shown);
        ToTheButton.setShown(shown);
    }

    engine::ScrollList& list() const { return Bg["Scroll View"].get<engine::ScrollList>(); }

    Object PCSideLine = ref("PCSideLine");
    Object Bg = ref("Bg");
    Object bigButton = ref("bigButton");
    Object smallButton = ref("smallButton");
    Object ToTheButton = ref("ToTheButton");
    std::vector<Object> rows;
    bool hasNews = false;
};

const engine::Registration<Panel> registration{
    "PCSideWindowClass",
    {{"smallPCSideWindow", &Panel::smallPCSideWindow},
     {"bigPCSideWindow", &Panel::bigPCSideWindow},
     {"ToTheTop", &Panel::ToTheTop},
     {"inWindow", &Panel::inWindow},
     {"outWindow", &Panel::outWindow},
     {"openHistory", +[] { windowManagerClass::onlyOpenNewWindow("messageHistoryWindow"); }}}};

Panel& panel() {
    return PCUIClass::ThisObj()["sideWindow"].get<Panel>();
}

} // namespace

void initPCSideWindow() {
    panel().clear();
    for (const Record& message : game().sideWindowListNew)
        panel().addMessage(message);
}

} // namespace PCSideWindowClass

namespace PreSideWindowClass {
namespace {

void addNewSideObj(const Record& side) {
    session().front.sideMessageHistory.push_back(side);
}

/// Every side message, oldest first.
class Window : public engine::Component {
    void onOpen() override {
        const RecordList& history = session().front.sideMessageHistory;
        auto& list = find("Scroll View").get<engine::ScrollList>();
        noneRecordLabel.setShown(history.empty());
        rebuildList(list.content(), engine::objectTemplate("Prefeb/line/messageLine"), history,
                    [this](Object row, const Record& message) {
                        setText(row["date"], dateOf(message));
                        setText(row["message"], onPaper(paperSpans, message));
                    });
        list.scrollToBottom();
    }

    Object noneRecordLabel = ref("noneRecordLabel");
    PaperSpans paperSpans;
};

const engine::Registration<Window> registration{"PreSideWindowClass"};

} // namespace

void generaSideMessageRecord() {
    session().front.sideMessageHistory = game().sideWindowListNew;
}

} // namespace PreSideWindowClass

void hud::showSideMessage(const Record& message) {
    if (!PCUIClass::ThisObj())
        return;
    PCSideWindowClass::panel().addMessage(message);
    PreSideWindowClass::addNewSideObj(message);
}
