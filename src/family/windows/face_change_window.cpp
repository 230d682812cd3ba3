#include "core/rules/header.h"
#include "core/windows/portrait.h"
#include "core/windows/window.h"
#include "engine/platform/ads.h"
#include "engine/platform/log.h"
#include "engine/platform/platform.h"
#include "family/rules/face_change.h"
#include "people/windows/person_window.h"

#include <fmt/format.h>

using engine::Object;

namespace ChangeFaceWindowClass {
namespace {

std::string adUnit() {
    return engine::isPhone() ? "ChangeProfile" : "";
}

/// Tries on faces for money, and keeps one for a pill or an advertisement.
class Window : public engine::Component, engine::AdListener {
public:
    void generaNewFace() {
        if (refusedForLackOfMoney(changePrice))
            return;
        haveClickChange = true;
        tempPeople = buyNewFace(peopleData);
        DisplayProfile::display(object(), tempPeople);
    }

    void clickOKButton() {
        if (game().yirongCard < 1)
            return showAlert("易容丹不足");
        if (!haveClickChange)
            return;
        --game().yirongCard;
        comfirmNewFace();
    }

    void LoadAd() {
        engine::logInfo("加载广告");
        setInteractable(adButton, false);
        setTextTrans(adButton["Text"], "加载中");
        engine::ads().load(adUnit(), *this);
    }

private:
    void onOpen() override {
        haveClickChange = false;
        // The window opens from the person's page.
        peopleData = peopleDetailWindowClass::shownPerson();
        DisplayProfile::display(object(), peopleData);
        setText(find("timesLabel"),
                fmt::format("{0}{1}{2}/{3}", changePrice, LanguageData::blankTrans(), trans("两"), trans("次")));
        setText(find("cardLabel"), fmt::format("{0}  {1}", trans("易容丹数量"), game().yirongCard));
    }

    /// An advertisement that ends after the player has left must not change a face, or close another window.
    void onClose() override { haveClickChange = false; }

    void comfirmNewFace() {
        takeFace(peopleData, tempPeople);
        haveClickChange = false;
        backButtonClass::backButtonStatic();
        showAlert("易容成功");
        dateTextClass::updateDateText();
    }

    void readyAdButton() const {
        setTextTrans(adButton["Text"], "观看广告");
        setInteractable(adButton, true);
    }

    void ShowAd() {
        engine::logInfo("展示广告");
        engine::ads().show(adUnit(), *this);
    }

    void onAdLoaded(const std::string& unit) override {
        if (unit != adUnit())
            return;
        engine::logInfo("加载完毕");
        readyAdButton();
        ShowAd();
    }

    void onAdShowComplete(const std::string& unit, engine::AdCompletion completion) override {
        if (unit != adUnit() || completion != engine::AdCompletion::completed || !haveClickChange)
            return;
        engine::logInfo("获得奖励");
        comfirmNewFace();
    }

    void onAdLoadFailed(const std::string& /*unit*/, const std::string& /*error*/,
                        const std::string& /*message*/) override {
        showAlert("广告加载失败，请检查网络或稍后重试，大陆用户可能需要VPN");
        readyAdButton();
    }

    Object adButton = ref("adButton");
    Record peopleData;            ///< Whose face it is.
    Record tempPeople;            ///< The stand-in who wears the face that is shown.
    bool haveClickChange = false; ///< That face was paid for in this visit, and has not been taken.
};

const engine::Registration<Window> registration{"ChangeFaceWindowClass",
                                                {{"generaNewFace", &Window::generaNewFace},
                                                 {"clickOKButton", &Window::clickOKButton},
                                                 {"LoadAd", &Window::LoadAd}}};

} // namespace
} // namespace ChangeFaceWindowClass
