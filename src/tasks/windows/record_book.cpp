/*
 * Runs the record book as an outer window with five titled pages, plus the components that fill
 * their content. The window keeps the chosen page number, hides the pages and shows that one; the
 * components build their content in onOpen. The catalogue and the two logs read the game's own
 * lists, the logs sharing their paging through Log, while the statistics component hands its
 * container to one of the builders in tujianDataClass. The registrations at the end tie the types,
 * and the methods called by name, to their component names.
 */
#include "core/rules/list_tools.h"
#include "core/rules/world_tables.h"
#include "core/windows/speaker_view.h"
#include "core/windows/window.h"
#include "engine/ui/kit.h"
#include "engine/ui/widgets.h"
#include "market/windows/where_to_buy_window.h"
#include "tasks/windows/statistics.h"

#include <fmt/format.h>

using engine::Object;

namespace tujianWindowClass {
namespace {

// Indexed by the same number as the objects of refs("page"), so both must keep the same order:
// page 2 is headed by the third title.
constexpr std::array pageTitles{"商品图鉴", "消息志", "对话志", "提醒志", "数据志"};

// Sorts a copy, which leaves the static table in its own order. The stable sort keeps goods of
// equal baseValue in table order.
std::vector<GoodStaticRecord> cheapestFirst() {
    std::vector<GoodStaticRecord> goods(staticData::goods.begin(), staticData::goods.end());
    std::ranges::stable_sort(goods, {}, &GoodStaticRecord::baseValue);
    return goods;
}

/// The record book, which opens on the page last chosen. Each page builds itself when it is shown.
class Window : public engine::Component {
public:
    void clickPage(int newPage) {
        engine::selectTab(find(fmt::format("page{}Slider", newPage)));
        // Must be set before showPage, which reads the member. Since onOpen reads it too, the
        // choice outlasts closing the book.
        page = newPage;
        showPage();
    }

private:
    void onOpen() override { showPage(); }

    void onClose() override { hidePages(); }

    void hidePages() const {
        for (const Object each : pages)
            each.hide();
    }

    void showPage() const {
        // Hides every page first because the page shown before is not remembered.
        hidePages();
        pages.at(page).show();
        setTextTrans(find("titleBar/windowTitle"), pageTitles.at(page));
    }

    std::vector<Object> pages = refs("page");
    int page = 0;
};

/// Every good, pictured once the player has bought it. A click tells where it is sold.
class Catalogue : public engine::Component {
    void onOpen() override {
        const StringList& bought = game().unlockGoodsList;
        setText(find("findLabel"), fmt::format("{0}{1}({2}/{3})", trans("已发现"), LanguageData::blankTrans(),
                                               bought.size(), goodsBaseValueCopy.size()));
        rebuildList(Content, goodTujianLine, goodsBaseValueCopy, [&](Object row, const GoodStaticRecord& good) {
            const bool known = listToolClass::listContainString(bought, good.goodName);
            setTextTrans(row["Text"], good.goodName);
            setImage(row["Image"],
                     known ? ReturnResource::returnGoodIcon(good.goodName) : ReturnResource::returnLockIcon());
            // The callback owns a copy of the name, so a later click does not depend on the record
            // reference that was passed for building the row.
            onClick(row, [name = std::string(good.goodName)] { whereBuyWinClass::showWhereToBuy({name}); });
        });
    }

    Object Content = ref("Content");
    Object goodTujianLine = ref("goodTujianLine");
    std::vector<GoodStaticRecord> goodsBaseValueCopy = cheapestFirst();
};

/// Leafs through stored messages one at a time, starting from the newest.
class Log : public engine::Component {
public:
    void clickLeftArrow() { turnTo(index - 1); }
    void clickRightArrow() { turnTo(index + 1); }

protected:
    virtual std::vector<StringMap>& records() const = 0;
    virtual void present(StringMap& record) const = 0;

    Object sheet = ref("sheet");

private:
    void onOpen() override {
        find("noneRecordLabel").setShown(records().empty());
        sheet.setShown(!records().empty());
        // Five records give index 4, the newest. An empty list gives -1, which turnTo turns down,
        // so present is not called without a record.
        turnTo(static_cast<int>(records().size()) - 1);
    }

    void turnTo(int newIndex) {
        // An arrow pressed at either end leaves the index and the sheet as they are. std::ssize is
        // signed, which keeps the comparison with an int sound. The label counts from one: index 4
        // of five records reads "( 5 /5 )".
        if (newIndex < 0 || newIndex >= std::ssize(records()))
            return;
        index = newIndex;
        present(records().at(index));
        setText(sheet["pageLabel"], fmt::format("( {0} /{1} )", index + 1, records().size()));
    }

    int index = 0;
};

class DialogueLog : public Log {
    std::vector<DialogueRecord>& records() const override { return game().peopleSayRecord; }

    // Takes the record by mutable reference: a missing Profile is written into the game's own list
    // before showSpeaker gets the page.
    void present(DialogueRecord& page) const override {
        // Pages of older saves are all spoken by named characters.
        if (!page.contains(dialogueKey::Profile))
            page[dialogueKey::Profile] = "false";
        showSpeaker(page, sheet["PeopleModel"], sheet["ProfileModel"]);
        setText(sheet["mainText/Viewport/Content"], page.get(dialogueKey::content));
    }
};

class AlertLog : public Log {
    std::vector<AlertRecord>& records() const override { return game().alertRecord; }

    // Stored as queued, so looked up as the alert window does; a finished text passes through.
    void present(AlertRecord& alert) const override {
        setTextTrans(sheet["mainText/Viewport/Content"], alert.get(alertKey::content));
    }
};

/// The view of the statistics whose toggle is on.
class Statistics : public engine::Component {
public:
    void reopenWindow() { redraw(); }

private:
    void onOpen() override {
        using namespace tujianDataClass;
        constexpr std::array views{std::pair{"baseToggle", &generaBaseData}, std::pair{"buyToggle", &generaBuyData},
                                   std::pair{"sellToggle", &generaSellData},
                                   std::pair{"cityToggle", &generaCityArriveData}};
        // The builders only append rows, so the old ones have to go first. The first toggle found
        // on decides the view, and with none on the container stays empty.
        toolClass::cleanAllChildren(dataContent);
        for (const auto& [toggle, build] : views)
            if (find(toggle).get<engine::Toggle>().isOn())
                return build(dataContent);
    }

    Object dataContent = ref("dataContent");
};

const engine::Registration<Window> book{"tujianWindowClass", {{"clickPage", &Window::clickPage}}};
const engine::Registration<Catalogue> catalogue{"tujianCatalogue"};
const engine::Registration<DialogueLog> dialogueLog{
    "tujianDialogueLog", {{"clickLeftArrow", &Log::clickLeftArrow}, {"clickRightArrow", &Log::clickRightArrow}}};
const engine::Registration<AlertLog> alertLog{
    "tujianAlertLog", {{"clickLeftArrow", &Log::clickLeftArrow}, {"clickRightArrow", &Log::clickRightArrow}}};
const engine::Registration<Statistics> statistics{"tujianStatistics", {{"reopenWindow", &Statistics::reopenWindow}}};

} // namespace
} // namespace tujianWindowClass
