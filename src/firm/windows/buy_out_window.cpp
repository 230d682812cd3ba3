/*
 * Draws a row per good with the player's national share and lets the player buy up the rest where
 * that share allows it. onCreate() builds the rows and names each after its good; onOpen() reads
 * those names back to fill in shares, bars and buttons. A click on a buy button leads through
 * OpenComfirmWindow(), which fixes the price, to confirm(), which checks the money and carries out
 * the purchase.
 */
#include "core/rules/world_tables.h"
#include "core/windows/window.h"
#include "engine/ui/slider.h"
#include "firm/rules/buy_out.h"
#include "market/windows/where_to_buy_window.h"

using engine::Object;

namespace ShanghaoLongduanWindow {
namespace {

/// Every good with the player's national share of it, and the buy-out where that share allows one.
class Window : public engine::Component {
public:
    void SwitchShougouOnly() {
        ShougouOnly = !ShougouOnly;
        redraw();
    }

private:
    void onCreate() override {
        rebuildList(Content, returnPrefeb::linePrefeb("LongduanLine"), staticData::goods,
                    [](Object line, const GoodStaticRecord& good) {
                        // The name holds the untranslated key of the good. onOpen() hands it to
                        // fillLine(), so a translated name here would break the share lookup.
                        line.setName(std::string(good.goodName));
                        setImage(line["Icon"], ReturnResource::returnGoodIcon(good.goodName));
                        // The handler keeps a reference to the record, so the entries of
                        // staticData::goods must stay in place while the rows can be clicked.
                        onClick(line["Caozuo/Chaxun"],
                                [&good] { whereBuyWinClass::showWhereToBuy({std::string(good.goodName)}); });
                    });
    }

    void onOpen() override {
        setText(JianbingWenshuLabel, trans("兼并文书数量：{Value}", {{"Value", game().Jianbingwenshu}}));
        setImage(ShougouOnlyCheckMark, ReturnResource::returnToggleSelect(ShougouOnly));
        for (const Object line : Content.children())
            fillLine(line, line.name());
        // This has to follow the loop, because it reads the visibility that fillLine() has just
        // set.
        noneLabel.setShown(std::ranges::none_of(Content.children(), &Object::shown));
    }

    void fillLine(Object line, const std::string& good) {
        const float Rate = nationalShare(good);
        line.setShown(canBuyOut(Rate) || !ShougouOnly);
        setTextTrans(line["Name"], good);
        const Object bar = line["Edu/GrayBg/BlueBg"];
        bar.get<engine::Slider>().setValue(Rate);
        // The share is a fraction: 0.25 sets the bar to 0.25 and the text to 25%.
        setText(bar["Text"], numberText(Rate * 100) + "%");
        setInteractable(line["Caozuo/ShouGou"], canBuyOut(Rate));
        onClick(line["Caozuo/ShouGou"], [this, good, Rate] { OpenComfirmWindow(good, Rate); });
    }

    void OpenComfirmWindow(const std::string& ThisGoodName, float Rate) {
        // A missing document is refused before the panel opens; missing money is refused later, in
        // confirm().
        if (game().Jianbingwenshu < 1)
            return showAlert("兼并文书数量不足");
        const float LongduanCost = buyOutCost(ThisGoodName, Rate);
        setText(ComfirmWindow["mainText"], trans("要花费{Value}文进行余下份额的收购吗？收购后我方份额将达到100%",
                                                 {{"Value", toolClass::returnShortMoney(LongduanCost)}}));
        // Good and cost are captured by value, so the price is worked out once and confirm() gets
        // the same figure the text was made from.
        onClick(ComfirmWindow["OKButton"], [ThisGoodName, LongduanCost] { confirm(ThisGoodName, LongduanCost); });
        backButtonClass::AddWindowList(ComfirmWindow);
        ComfirmWindow.show();
    }

    static void confirm(const std::string& good, float cost) {
        // A refusal returns before the back step, so the confirmation panel is not closed here.
        if (refusedForLackOfMoney(cost))
            return;
        buyOut(good, cost);
        backButtonClass::backButtonStatic();
        showAlert("收购了竞争对手的所有份额，实现了商品的完整掌控");
    }

    Object Content = ref("Content");
    Object ComfirmWindow = ref("ComfirmWindow");
    Object JianbingWenshuLabel = ref("JianbingWenshuLabel");
    Object ShougouOnlyCheckMark = ref("ShougouOnlyCheckMark");
    Object noneLabel = ref("noneLabel");
    bool ShougouOnly = false; ///< Lists only what can be bought out.
};

const engine::Registration<Window> registration{"ShanghaoLongduanWindow",
                                                {{"SwitchShougouOnly", &Window::SwitchShougouOnly}}};

} // namespace
} // namespace ShanghaoLongduanWindow
