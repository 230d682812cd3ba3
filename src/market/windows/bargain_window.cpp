#include "core/services/dialogue.h"
#include "core/windows/window.h"
#include "engine/platform/random.h"
#include "engine/ui/box.h"
#include "market/rules/bargaining.h"
#include "market/windows/market_window.h"

#include <fmt/format.h>

namespace BargainWindowClass {
namespace {

/// Units a second.
constexpr float moveSpeed = 950;
constexpr float height = 50;
/// How long the stopped marker stays to be seen.
constexpr float verdictSeconds = 1;

std::string quote(std::string_view gap, int total, float percent) {
    return fmt::format("{0}{1}{2}\n ({3}{4}%)", toolClass::returnShortMoney(total), LanguageData::Money(), gap,
                       game().buyOrSellLast == "buy" ? "-" : "+", numberText(percent));
}

void completeDealIn(WindowId market) {
    windowManagerClass::FindWindowByName(market).get<MarketWindow>().clickBargainCancelButton(true);
}

/// The timing game: a marker sweeps the bar until the player stops it, and the zone under it prices the deal.
class Window : public engine::Component {
public:
    void clickPauseButton() {
        if (!sweeping.running())
            return;
        sweeping.stop();
        buoy["splash"].show();
        const Zone zone = zoneAt(buoy.localPosition().x);
        run(settleDeal(zone == Zone::green ? priceOff3 : zone == Zone::yellow ? priceOff2 : priceOff1));
    }

private:
    void onOpen() override {
        buoy["splash"].hide();
        for (const auto& [bar, width] : {std::pair{red, width1}, {yellow, width2}, {green, width3}})
            bar.get<engine::Box>().setSize({width, height});
        priceOff1 = percentOf(Zone::red);
        priceOff2 = percentOf(Zone::yellow);
        priceOff3 = percentOf(Zone::green);
        setText(find("explain/redText"), quote("", OriginTotalCost, priceOff1));
        setText(find("explain/yellowText"), quote(" ", quotedTotal(priceOff2), priceOff2));
        setText(find("explain/greenText"), quote(" ", quotedTotal(priceOff3), priceOff3));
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
    engine::Routine settleDeal(float percent) {
        co_await engine::seconds(verdictSeconds);
        // The days go on meanwhile. Back does nothing under their messages, and would close a window of theirs.
        while (isMessageShowing() || backButtonClass::topWindow() != object())
            co_await engine::nextFrame();
        backButtonClass::backForbidWindow("BargainWindow");
        closeDeal(percent);
        peopleWindowClass::openPeopleWindow();
    }

    void closeDeal(float percent) const {
        const bool won = percent == priceOff2 || percent == priceOff3;
        if (buyMode) {
            shichangBuyWindowClass::priceOff = percent;
            answer(won ? "好吧，说不过你，这些东西就便宜点卖给你吧。"
                       : "这样可是没法说服我的哦，这些东西我给不了额外的折扣。",
                   percent);
            completeDealIn("shichangBuyWindow");
        } else {
            shichangSellWindowClass::priceOff = percent;
            completeDealIn("shichangSellWindow");
            answer(won ? "好吧，说不过你，这些东西我就加点钱收购了。"
                       : "这样可是没法说服我的哦，这些东西我就按市面价格收购了。",
                   percent);
        }
    }

    void answer(std::string_view line, float percent) const {
        peopleWindowClass::addNewPeopleSay(line, speaker::shopkeeper);
        if (percent == priceOff3)
            ++game().bargainSuccessTimes;
    }

    engine::Object buoy = ref("buoy");
    engine::Object red = ref("red");
    engine::Object yellow = ref("yellow");
    engine::Object green = ref("green");
    engine::RoutineHandle sweeping;
    // What the red, the yellow and the green zone win in this round.
    float priceOff1 = 0;
    float priceOff2 = 0;
    float priceOff3 = 0;
};

const engine::Registration<Window> registration{"BargainWindowClass",
                                                {{"clickPauseButton", &Window::clickPauseButton}}};

} // namespace
} // namespace BargainWindowClass
