/*
 * Lets the player buy commercial levels for a city with a slider, and shows a short view of the
 * city after a purchase. onOpen() reads the city's record and level, lists the levels and sets up
 * the slider, from which the count and the cost are then worked out. The OK button checks the
 * choice, opens the view and carries the investment out. The view waits, goes Back and opens the
 * alert window.
 */
#include "core/rules/city_data.h"
#include "core/rules/notices.h"
#include "core/rules/rule_tables.h"
#include "core/rules/static_data.h"
#include "core/services/sound.h"
#include "core/state/session.h"
#include "core/windows/window.h"
#include "engine/ui/kit.h"
#include "engine/ui/slider.h"
#include "market/rules/investment.h"

#include <fmt/format.h>

#include <ranges>

using engine::Object;
using LanguageData::blankTrans;

namespace InvestingWIndowClass {
namespace {

/// Paints a view of the city into the children "bg" and "Frame".
void showCityView(Object holder, std::string_view cityName) {
    const std::string cityRank = GetCityData::RankByName(cityName);
    setImage(holder["Frame"], ReturnResource::returnImage("city/frame/" + cityRank));
    setImage(holder["bg"], ReturnResource::returnImage("city/cover/" + cityRank));
}

/// A view of the city, shown for a moment between an investment and its news.
class Window : public engine::Component {
public:
    /// The city that is being invested in.
    std::string args;

private:
    static constexpr float secondsShown = 2;

    // Reads `args`, so open() has to set it before the window is opened.
    void onOpen() override {
        EffectManagerClass::investEffect();
        showCityView(object(), args);
        setText(find("Text"), trans("投资") + blankTrans() + trans(args));
        run(backToInvestWindow());
    }

    engine::Routine backToInvestWindow() {
        co_await engine::seconds(secondsShown);
        // The days go on meanwhile, and Back does nothing under one of their messages.
        while (isMessageShowing() || backButtonClass::topWindow() != object())
            co_await engine::nextFrame();
        // The loop has ended with this window on top and no message up, so Back closes this window
        // and not another. The alert comes after, where it cannot stand in the way of Back.
        backButtonClass::backButtonStatic();
        alertWindowClass::openAlertWindow();
    }
};

const engine::Registration<Window> registration{"InvestingWIndowClass"};

} // namespace

/// Shows the view in the place of `investWindow`.
void open(engine::Object investWindow, const std::string& cityName) {
    windowManagerClass::FindWindowByName("InvestingWIndow").get<Window>().args = cityName;
    windowManagerClass::openNewWindow(investWindow, "InvestingWIndow");
}

} // namespace InvestingWIndowClass

namespace investWindowClass {
namespace {

constexpr engine::Color unreachedColor = engine::Color::hex(0x878787);

int stockRisePercent() {
    return toInt(returnInventoryWithRank::investAddInventory * 100);
}

std::string stockRiseText() {
    return fmt::format("{0}{1}{2}%", trans("本城商品库存+"), blankTrans(), stockRisePercent());
}

/// A level that adds no stock is the step that the next level's stock needs.
std::string stepText(int level) {
    // If level 3 adds no stock, its line names level 4 and the percentage that comes with it.
    return trans("库存不变，等级{Level}起+{Percent}%", {{"Level", level + 1}, {"Percent", stockRisePercent()}});
}

std::string costText(std::string_view amount) {
    return trans("总计需要") + "\n" + colored(amount);
}

/// Lists what each commercial level brings, and sells the levels up to the one chosen on the slider.
class Window : public engine::Component {
public:
    void onSLiderChange() {
        // showChoice() writes the cost first and the free notice then takes its place; the other
        // way round the cost would cover the notice.
        showChoice();
        if (isInvestmentFree())
            setText(resultLabel, costText(trans("本次免费")));
    }

    void clickOkButton() {
        // One set of arguments serves the check, the view and the investment, so the level carried
        // out is the level that was checked.
        const InvestArgs investment{session().map.currentCityName, chosenLevel()};
        if (const Checked<InvestQuote> quote = checkInvest(investment); !quote)
            return notices::refuse(quote.refusal());
        InvestingWIndowClass::open(object(), investment.city);
        invest(investment);
    }

    void page0SliderFunc() { turnTo(0, page0Slider); }
    void page1SliderFunc() { turnTo(1, page1Slider); }

    void backWindow() { windowManagerClass::openNewWindow(object(), windowName::cityWindow, false); }

private:
    void turnTo(int newPage, Object tab) {
        engine::selectTab(tab);
        // Set before redraw(), because onOpen() decides by `page` what to build.
        page = newPage;
        redraw();
    }

    void onOpen() override {
        cityData = dataToolClass::findCityData(session().map.currentCityName);
        comLv = cityData.get(city::comLv);
        // Cleared before the page is looked at, so the level lines go on the second page too.
        toolClass::cleanAllChildren(Content);
        page0.setShown(page == 0);
        if (page != 0)
            return;
        InvestingWIndowClass::showCityView(page0, session().map.currentCityName);
        setTextTrans(page0["cityName/Text"], session().map.currentCityName);
        rebuildList(Content, returnPrefeb::linePrefeb("investLine"),
                    std::views::iota(1, staticData::investMaxLevel + 1),
                    [this](Object line, int level) { fillLine(line, level); });
        resetSlider();
    }

    void fillLine(Object line, int level) const {
        // A level that adds no stock brings nothing else either: the market's locks go by contribution.
        const bool raisesStock = returnInventoryWithRank::raisesStock(level);
        line["stockIcon"].setShown(raisesStock);
        const std::string text = fmt::format("{0}{1}{2} {3}", trans("等级"), blankTrans(), level,
                                             raisesStock ? stockRiseText() : stepText(level));
        // With comLv at 2, levels 1 and 2 get the circle and the mark, while level 3 gets the
        // cross and the grey text.
        const bool reached = comLv >= level;
        setText(line["Text"], text + (reached ? "(○)" : "(X)"));
        line["reachedMark"].setShown(reached);
        if (!reached)
            setTextColor(line["Text"], unreachedColor);
    }

    void resetSlider() {
        auto& slider = sl.get<engine::Slider>();
        // The handler is off while the range and the value are set, so they cannot call it
        // halfway, and reopening does not add a second one. showChoice() then fills the labels by
        // hand.
        slider.changed.clear();
        // Starts at the level already held, so a lower one cannot be chosen. With comLv 3 and 5
        // the highest on offer, the slider runs from 3 to 5 and the label begins at "3  →  3".
        slider.setRange(static_cast<float>(comLv), static_cast<float>(highestLevelOnOffer()));
        slider.setValue(slider.min());
        slider.changed.add([this](float) { onSLiderChange(); });
        showChoice();

        // Comes after showChoice(), whose count and cost are replaced once no level is left to
        // buy.
        const bool atTheTop = comLv >= staticData::investMaxLevel;
        setText(find("page0/dealWindow/minLabel"), atTheTop ? "-" : numberText(comLv));
        setText(find("page0/dealWindow/maxLabel"), atTheTop ? "-" : numberText(highestLevelOnOffer()));
        if (atTheTop) {
            setText(countLabelText, fmt::format("{0}(MAX)", comLv));
            setTextTrans(resultLabel, "投资等级已达上限");
        }
    }

    void showChoice() const {
        // What the levels are worth, also when the tutorial gives them.
        const int totalCost = worthOfLevels(cityData, chosenLevel());
        setText(countLabelText, fmt::format("{0}  →  {1}", comLv, chosenLevel()));
        setText(resultLabel, costText(toolClass::returnShortMoney(totalCost) + blankTrans() + trans("两")));
        // Goes by the worth of the levels and not by what is charged, so a free investment can
        // still be confirmed, while a choice worth nothing turns the button off.
        setInteractable(okButton, totalCost > 0);
    }

    int chosenLevel() const { return toInt(sl.get<engine::Slider>().value()); }

    Object Content = ref("Content");
    Object page0 = ref("page0");
    Object page0Slider = ref("page0Slider");
    Object page1Slider = ref("page1Slider");
    Object sl = ref("sl");
    Object countLabelText = ref("countLabelText");
    Object resultLabel = ref("resultLabel");
    Object okButton = ref("okButton");
    Record cityData;
    int comLv = 0;
    // Kept through a redraw, which is how turnTo() tells onOpen() the page.
    int page = 0;
};

const engine::Registration<Window> registration{"investWindowClass",
                                                {{"clickOkButton", &Window::clickOkButton},
                                                 {"page0SliderFunc", &Window::page0SliderFunc},
                                                 {"page1SliderFunc", &Window::page1SliderFunc},
                                                 {"backWindow", &Window::backWindow}}};

} // namespace
} // namespace investWindowClass
