/*
 * Fills the firm's main page on opening: the four officers first, then branches, control, research
 * and books. The offices table drives the officer rows, and DisplayPeople() picks between a holder
 * and a vacancy for each. Figures are looked up by path through figure(), while the public methods
 * answer the page's buttons and mostly pass through goTo(). The page keeps no state of its own, so
 * what it shows comes from the rules and the session at the time of drawing.
 */
#include "core/rules/lookups.h"
#include "core/rules/people_data.h"
#include "core/state/session.h"
#include "core/windows/portrait.h"
#include "core/windows/window.h"
#include "firm/rules/branch_list.h"
#include "firm/rules/city_aid.h"
#include "firm/rules/firm_data.h"
#include "firm/rules/firm_month.h"
#include "firm/rules/rates.h"
#include "firm/rules/research.h"
#include "firm/rules/shares.h"
#include "firm/windows/appointments.h"
#include "people/windows/person_window.h"

#include <fmt/format.h>

using engine::Object;

namespace shanghaoPageWindowClass {
namespace {

// Pairs a label, which is passed through trans() before display, with the key that reads the
// matching value from a person's record.
struct Ability {
    std::string_view label;
    Key<int> key;
};

/// An office, and the two abilities that count in it.
struct Office {
    // Besides choosing the officer, the enum's name picks the row under "people", so the two must
    // match.
    choosePeopleTypeEnum post;
    Ability first;
    Ability second;
};

// Rows are found by name and not by position, so the order here does not affect the layout. A
// further office needs a row of the same name in the window.
constexpr std::array<Office, 4> offices{{
    {choosePeopleTypeEnum::DaZhanggui, {"智力", person::Zhili}, {"算术", person::Suanshu}},
    {choosePeopleTypeEnum::Moushi, {"智力", person::Zhili}, {"谋略", person::Moulue}},
    {choosePeopleTypeEnum::Xueshi, {"智力", person::Zhili}, {"商学", person::Shangxue}},
    {choosePeopleTypeEnum::Shizhe, {"魅力", person::Meili}, {"商学", person::Shangxue}},
}};

// Health is tested before gender: a holder at 99 gets the unwell colour whatever the gender, and
// at 100 the gender decides. A value other than "male" gives the female colour.
engine::Color nameColor(const Record& holder) {
    constexpr int fullHealth = 100;
    constexpr engine::Color unwell = engine::Color::hex(0xAD7BE2);
    if (holder.get(person::healthy) < fullHealth)
        return unwell;
    return holder.get(person::gender) == "male" ? GetColor::MaleBlue() : GetColor::FemalePink();
}

// Expects a filled record, since it reads name, age and abilities from it; DisplayPeople() sends
// empty ones to showVacancy() instead.
void showHolder(Object row, const Office& office, const Record& holder) {
    DisplayProfile::display(row, holder);
    setText(row["Text"], fmt::format("{0}({1})", GetPeopleData::Name(holder), GetPeopleData::Age(holder)));
    setTextColor(row["Text"], nameColor(holder));
    setText(row["Relation"], fmt::format("{0} {1}\n{2} {3}", trans(office.first.label), holder.get(office.first.key),
                                         trans(office.second.label), holder.get(office.second.key)));
    // Captured by copy, because the click comes long after the reference passed to this call may
    // have ended.
    onClick(row["Text"], [holder] { peopleDetailWindowClass::showPerson(holder); });
}

// Sets the same texts, colour and click as showHolder(), so that a row which showed an officer
// earlier does not keep that person's details once the post is empty.
void showVacancy(Object row) {
    setTextTrans(row["Text"], "无");
    setTextColor(row["Text"], ColorClass::TextBlack);
    setText(row["Relation"], "/");
    onClick(row["Text"], [] {});
}

// Expects a value already in percent: 12 becomes 12%, not 1200%.
std::string percent(float value) {
    return numberText(value) + "%";
}

/// The firm at a glance: its four officers, its figures, and the ways to its other windows.
class Window : public engine::Component {
public:
    void openfirmRankWindow() { goTo(windowName::shanghaoRankWindow); }
    void OpenShanghaoKejiWindow() { goTo(windowName::ShanghaoKejiWindow); }
    void OpenLongduanWindow() { goTo(windowName::ShanghaoLongduanWindow); }

    void openfirmListWindow() {
        // In map mode the list window is not used: the firm view of the map is switched on first,
        // and then the empty window is opened in place of the list.
        if (!session().firm.IsMapMpde)
            return goTo(windowName::ShanghaoListWindow);
        session().map.IsShanghaoView = true;
        goTo(windowName::emptyWindow);
    }

    void OpenShanghaoYuaznhu() {
        // An officer ID of 0 stands for an unfilled post, and without a Shizhe the aid window is
        // not opened.
        if (GetFirmData::GaoguanID(choosePeopleTypeEnum::Shizhe) == 0)
            return showAlert("没有使者，无法进行城市援助");
        goTo(windowName::ShanghaoYuanzhuWindow);
    }

    void OpenRenameWindow() { windowManagerClass::onlyOpenNewWindow(find("ReFirmNameWindow")); }

private:
    // Passes this page along as the window being left. OpenRenameWindow() does not, as its panel
    // belongs to the page itself.
    void goTo(windowName window) { windowManagerClass::openNewWindow(object(), window); }

    void onOpen() override {
        // Runs at each opening, before the page is drawn and so before OpenShanghaoYuaznhu() can
        // lead to the aid window.
        ShanghaoYuanzhuWindowClass::YuanzhuDataInit();
        setText(find("titleBar/windowTitle"), game().selfFirm);
        for (const Office& office : offices)
            DisplayPeople(office, GetFirmData::officer(office.post));
        showBranches();
        showControl();
        showResearch();
        showBooks();
    }

    void DisplayPeople(const Office& office, const Record& holder) {
        const Object row = find("people")[enumName(office.post)];
        // Portrait and cover take opposite conditions, so exactly one of them is shown for a row.
        row["profile"].setShown(!holder.empty());
        row["noenCover"].setShown(holder.empty());
        holder.empty() ? showVacancy(row) : showHolder(row, office, holder);
        // Both buttons get the same handler whether or not the post is filled, so a person can be
        // picked for a vacant office as well as to replace a holder.
        for (const Object button : {row["ButtonCover"], row["noenCover"]})
            onClick(button, [this, post = office.post] { firmTool::pickPersonFor(post, object()); });
    }

    // Takes the path below the info list and adds the common tail: "BaseInfo/Rank" ends at the
    // "value/Text" object inside that entry.
    Object figure(std::string_view path) const { return find("Info/infoList")[path]["value/Text"]; }

    void showBranches() {
        setText(figure("BaseInfo/Counts"), dataToolClass::calCreateFirmNum());
        setText(figure("BaseInfo/Max"), firmTool::MaxFirmsNum());
        setText(figure("BaseInfo/Rank"), shanghaoRankWindowClass::returnPlayerFirmRank());
    }

    void showControl() {
        const float quota = firmTool::controlQuota();
        const std::int64_t held = shanghaoRankWindowClass::PlayerTotalZhangkong();
        setText(figure("FirmInfo/ZhangkongLv"), fmt::format("{0}/{1}", firmTool::BaseZhangkongli(), trans("月")));
        setText(figure("FirmInfo/ZhangkongEdu"), moneyText(quota));
        const Object total = figure("FirmInfo/TotalZhankong");
        setText(total, moneyText(held));
        // Green needs held control strictly below the quota. With a quota of 1000, 999 is green
        // and 1000 is already red.
        setTextColor(total, quota > static_cast<float>(held) ? ColorClass::HealthyGreen : ColorClass::DeepRed);
        setText(figure("FirmInfo/GlobalRate"), percent(firmTool::ZhangkongQuanguoLv()));
    }

    void showResearch() {
        // Gives the speed as a percentage of EXPToYanjiuDian, so a speed equal to that constant
        // reads 100%. It is then cut to two decimals for display.
        const float monthly = GetFirmData::YanxueSpeed() * 100 / GetFirmData::EXPToYanjiuDian;
        setText(figure("YanxueInfo/YanxueDianSpeed"), percent(MathClass::FloatPointNums(monthly, 2)));
        setText(figure("YanxueInfo/YanxueDianProgres"), percent(GetFirmData::YanxueProgress()));
        setText(figure("YanxueInfo/YanxueDian"), game().YanxueDian);
    }

    void showBooks() {
        setText(figure("OtherInfo/YongjinLv"), percent(firmTool::BaseYongjinLv()));
        setText(figure("OtherInfo/Income"), moneyText(firmTool::TotalCityIncome()));
        setText(figure("OtherInfo/Cost"), moneyText(firmTool::TotalCityCost()));
        // The minus is plain text put before the figure, so DazhangguiEffect() is expected to give
        // the size of the reduction as a positive number.
        setText(figure("OtherInfo/DazhangguiEffect"), "-" + percent(firmTool::DazhangguiEffect()));
    }
};

const engine::Registration<Window> registration{"shanghaoPageWindowClass",
                                                {{"openfirmListWindow", &Window::openfirmListWindow},
                                                 {"openfirmRankWindow", &Window::openfirmRankWindow},
                                                 {"OpenShanghaoKejiWindow", &Window::OpenShanghaoKejiWindow},
                                                 {"OpenShanghaoYuaznhu", &Window::OpenShanghaoYuaznhu},
                                                 {"OpenLongduanWindow", &Window::OpenLongduanWindow},
                                                 {"OpenRenameWindow", &Window::OpenRenameWindow}}};

} // namespace
} // namespace shanghaoPageWindowClass
