/*
 * Shows the bank's rate, total interest and deposit, and lets the player shift money with a
 * slider. Moving the slider only computes a pending deposit; the OK button carries it out through
 * the ledger and then clears it. The optional preSave is the link between the two steps: while it
 * is empty, nothing is pending. The window holds an activity pause from opening to closing.
 */
#include "core/rules/run_state.h"
#include "core/services/dialogue.h"
#include "core/state/map_state.h"
#include "core/state/session.h"
#include "core/windows/window.h"
#include "engine/ui/widgets.h"

#include <fmt/format.h>

using engine::Object;

namespace qianzhuangWindowClass {
namespace {

std::string taels(std::int64_t amount) {
    return toolClass::returnShortMoney(amount) + LanguageData::blankTrans() + trans("两");
}

std::string figure(std::string_view caption, std::string_view value) {
    return fmt::format("<b>{0}</b>  {1}", trans(caption), value);
}

float cashAndDeposit() {
    return game().money + static_cast<float>(game().qianzhuangSave);
}

/// Divides the player's money between the purse and the bank.
class Window : public engine::Component {
public:
    // The slider gives the share of all money that should lie in the bank. With 600 in the purse,
    // 400 saved and the slider at 0.75, preSave becomes 750 and the transfer 350, a payment in. A
    // negative transfer is a withdrawal and changes the caption.
    void sliderChange() {
        // A debt larger than the deposit stays in the purse: a deposit is never negative.
        preSave =
            std::max<std::int64_t>(0, static_cast<std::int64_t>(cashAndDeposit() * sl.get<engine::Slider>().value()));
        const std::int64_t transfer = *preSave - game().qianzhuangSave;
        setText(detailLabel, trans(transfer < 0 ? "取出" : "存入") + " " + taels(transfer));
        setImage(okButton, ReturnResource::ButtonType(ButtonTypeEnum::blueButton));
    }

    void okButtonFunc() {
        // Money moves only while the player is in the city that the map has open.
        if (game().playerInCity != session().map.currentCityName)
            return showAlert("请移动到当前城市");
        // The click also arrives while the button is grey, so the pending value decides and not
        // the colour.
        if (!preSave)
            return;
        // The purse gets the opposite of the deposit's change, so their sum stays the same.
        // Raising the deposit from 400 to 750 books -350.
        const std::int64_t old = std::exchange(game().qianzhuangSave, *preSave);
        toolClass::addMoney(old - *preSave, moneyType::save);
        showDeposit();
        // Clears the pending deposit, so that a second click does nothing until the slider moves
        // again.
        init();
    }

private:
    void onOpen() override {
        pause.begin();
        setText(rateLabel, figure("月利率", fmt::format("{}%", game().qianzhuangRate)));
        setText(totalLabel, figure("累计获得利息", taels(game().totalLixi)));
        showDeposit();
        const float total = cashAndDeposit();
        // Puts the slider at the deposit's present share; the test for zero avoids dividing zero
        // by zero. The init that follows leaves the window with nothing pending.
        sl.get<engine::Slider>().setValueSilently(total == 0 ? 0 : static_cast<float>(game().qianzhuangSave) / total);
        init();
        // The exchange marks the introduction as seen and runs only while the tutorial is on. With
        // the tutorial off, the flag stays as it was.
        if (game().openTutorial && !std::exchange(game().firstQianzhuangWindow, true))
            introduce();
    }

    void onClose() override { pause.end(); }

    void showDeposit() { setText(saveLabel, figure("当前存银", taels(game().qianzhuangSave))); }

    // Label, button colour and preSave together say that nothing is pending. sliderChange sets all
    // three the other way, so a change to one place needs the same change in the other.
    void init() {
        setText(detailLabel, "------");
        setImage(okButton, ReturnResource::ButtonType(ButtonTypeEnum::grayButton));
        preSave.reset();
    }

    static void introduce() {
        peopleWindowClass::addNewPeopleSay(
            {"欢迎来到钱庄，钱庄是只有<color=#986A4F>皇城和州级</color>城市才会有的设施",
             "把不需要用到的银两放在钱庄利滚利，有时候也是一个不错的选择",
             "但要注意的是，存取银两都只能在拥有钱庄的城市进行，可别因为来不及取钱而导致破产哦"});
        peopleWindowClass::openPeopleWindow();
    }

    Object rateLabel = ref("rateLabel");
    Object totalLabel = ref("totalLabel");
    Object saveLabel = ref("saveLabel");
    Object detailLabel = ref("detailLabel");
    Object sl = ref("sl");
    Object okButton = ref("okButton");
    /// The deposit that the pending transfer leads to.
    std::optional<std::int64_t> preSave;
    ActivityPause pause;
};

const engine::Registration<Window> registration{
    "qianzhuangWindowClass", {{"sliderChange", &Window::sliderChange}, {"okButtonFunc", &Window::okButtonFunc}}};

} // namespace
} // namespace qianzhuangWindowClass
