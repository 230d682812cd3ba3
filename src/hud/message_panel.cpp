#include "core/rules/calendar.h"
#include "core/services/platform_tool.h"
#include "core/services/side_messages.h"
#include "core/state/records/side_message.h"
#include "core/windows/window.h"
#include "engine/scene/tween.h"
#include "engine/ui/scroll_list.h"
#include "engine/ui/text.h"
#include "hud/hud.h"
#include "hud/hud_root.h"
#include "travel/map/camera.h"

#include <fmt/format.h>

using engine::Object;

namespace {

std::string dateOf(const Record& message) {
    return dateTextClass::returnYMDDate(message.get(sideMessage::date), dateMode::YMD);
}

/// A message as it reads on paper: the emphasis meant for the dark panel would all but vanish there.
std::string onPaper(const Record& message) {
    const auto span = [](std::string_view color) { return fmt::format("<color={}>", color); };
    return replaceAll(message.get(sideMessage::message), span(textColor::sideMessageEmphasis),
                      span(textColor::emphasis));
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

    void inWindow() { inPCSideWindow = true; }
    void outWindow() { inPCSideWindow = false; }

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
    return PCUIClass::ThisObj["sideWindow"].get<Panel>();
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

/// Unlike the saved list, this loses nothing for as long as the scene lasts.
RecordList history;

void addNewSideObj(const Record& side) {
    history.push_back(side);
}

/// Every side message, oldest first.
class Window : public engine::Component {
    void onOpen() override {
        auto& list = find("Scroll View").get<engine::ScrollList>();
        noneRecordLabel.setShown(history.empty());
        rebuildList(list.content(), engine::objectTemplate("Prefeb/line/messageLine"), history,
                    [](Object row, const Record& message) {
                        setText(row["date"], dateOf(message));
                        setText(row["message"], onPaper(message));
                    });
        list.scrollToBottom();
    }

    Object noneRecordLabel = ref("noneRecordLabel");
};

const engine::Registration<Window> registration{"PreSideWindowClass"};

} // namespace

void generaSideMessageRecord() {
    history = game().sideWindowListNew;
}

} // namespace PreSideWindowClass

void hud::showSideMessage(const Record& message) {
    if (!PCUIClass::ThisObj)
        return;
    PCSideWindowClass::panel().addMessage(message);
    PreSideWindowClass::addNewSideObj(message);
}
