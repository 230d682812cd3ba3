#include "market/windows/bargain_window.h"

#include "core/windows/window.h"
#include "engine/platform/random.h"
#include "engine/ui/box.h"
#include "market/windows/market_window.h"

#include <fmt/format.h>

namespace BargainWindowClass {
namespace {

/// Units a second.
constexpr float moveSpeed = 950;
constexpr float height = 50;
/// How long the stopped marker stays to be seen.
constexpr float verdictSeconds = 1;

std::string quote(std::string_view gap, int total, float percent, bool buying) {
    return fmt::format("{0}{1}{2}\n ({3}{4}%)", toolClass::returnShortMoney(total), LanguageData::Money(), gap,
                       buying ? "-" : "+", numberText(percent));
}

/// The timing game: a marker sweeps the bar until the player stops it, and the zone under it prices the deal.
class Window : public engine::Component {
public:
    void clickPauseButton() {
        if (!sweeping.running())
            return;
        sweeping.stop();
        buoy["splash"].show();
        run(settleDeal(zoneAt(buoy.localPosition().x)));
    }

    BargainArgs args;

private:
    void onOpen() override {
        buoy["splash"].hide();
        for (const auto& [bar, width] : {std::pair{red, width1}, {yellow, width2}, {green, width3}})
            bar.get<engine::Box>().setSize({width, height});
        const BargainQuote offers = checkBargain(args);
        int index = 0;
        for (const auto& [text, gap] :
             {std::pair{"explain/redText", ""}, {"explain/yellowText", " "}, {"explain/greenText", " "}}) {
            setText(find(text), quote(gap, offers.total.at(index), offers.percent.at(index), args.buyMode));
            ++index;
        }
        sweeping = run(sweep(engine::randomFloat(-width1 / 2, width1 / 2)));
    }

    engine::Routine sweep(float x) {
        for (float direction = 1;;) {
            buoy.setLocalPosition({x, 0, 0});
            co_await engine::nextFrame();
            x = std::clamp(x + direction * moveSpeed * engine::frameSeconds, -width1 / 2, width1 / 2);
            if (direction * x >= width1 / 2)
                direction = -direction;
        }
    }

    /// Dies with the window, so closing all windows meanwhile drops the deal.
    engine::Routine settleDeal(Zone zone) {
        co_await engine::seconds(verdictSeconds);
        // The days go on meanwhile. Back does nothing under their messages, and would close a window of theirs.
        while (isMessageShowing() || backButtonClass::topWindow() != object())
            co_await engine::nextFrame();
        backButtonClass::backForbidWindow("BargainWindow");
        settleBargain(args, zone);
        windowManagerClass::FindWindowByName(args.buyMode ? "shichangBuyWindow" : "shichangSellWindow")
            .get<MarketWindow>()
            .dealSettled();
    }

    engine::Object buoy = ref("buoy");
    engine::Object red = ref("red");
    engine::Object yellow = ref("yellow");
    engine::Object green = ref("green");
    engine::RoutineHandle sweeping;
};

const engine::Registration<Window> registration{"BargainWindowClass",
                                                {{"clickPauseButton", &Window::clickPauseButton}}};

} // namespace

void open(const BargainArgs& bargain) {
    windowManagerClass::openWith<Window>(windowName::BargainWindow, bargain);
}
} // namespace BargainWindowClass
