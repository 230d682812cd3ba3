/*
 * Holds the bag, which leads to the item and treasure windows, and the item window itself. That
 * one serves two purposes by its args: a plain view, or giving items to a person. Opening rebuilds
 * the rows from the stock; a click, or a selection remembered from before, fills the right side;
 * the buttons change the count, and confirming uses that many and redraws. Every change of the
 * count passes through setCount, which keeps the number and the input field equal.
 */
#include "core/rules/people_data.h"
#include "core/windows/window.h"
#include "engine/ui/widgets.h"
#include "people/rules/items.h"
#include "people/windows/item_window.h"
#include "people/windows/treasure_window.h"
#include "tasks/rules/tutorial.h"

#include <fmt/format.h>

#include <utility>

using engine::Object;

namespace XingnangWindowClass {
namespace {

/// The bag, with a pocket for items and one for treasures.
class Window : public engine::Component {
public:
    // The empty arguments leave View true, so from the bag items can be looked at but not given.
    void OpenDaojuWindow() { DaojuWindowClass::open(object(), {}); }

    void OpenBaowuWindow() { BaowuWindowClass::open(object(), {}); }
};

const engine::Registration<Window> registration{
    "XingnangWindowClass",
    {{"OpenDaojuWindow", &Window::OpenDaojuWindow}, {"OpenBaowuWindow", &Window::OpenBaowuWindow}}};

} // namespace
} // namespace XingnangWindowClass

namespace DaojuWindowClass {
namespace {

engine::Sprite itemIcon(const std::string& name) {
    return ReturnResource::returnImage_Icon("Daoju/" + name);
}

/// Lists the items that are held and, unless it is only a view, gives them to a person.
class Window : public engine::Component {
public:
    // Set by open before the window is shown, and kept for the redraws that follow.
    ItemArgs args;

    void PlusButton() { setCount(std::min(DisplayNum + 1, MaxNum)); }
    void MinusButton() { setCount(std::max(DisplayNum - 1, 1)); }
    // Bounded by the stock and by the person's uses left this year: 8 held and 3 uses left give 3.
    void MaxButton() { setCount(std::min(MaxNum, GetPeopleData::RestDaojuTimes(args.PeopleData))); }
    void InputMax(const std::string& typed) { setCount(typedCount(typed, MaxNum)); }

    /// One use left is enough for a whole batch.
    void ComfirmButton() {
        if (GetPeopleData::RestDaojuTimes(args.PeopleData) < 1)
            return showAlert("今年已经接收了很多道具，明年再来吧");
        DaojuUse(args.PeopleData, SelectName, DisplayNum);
        // The stock has changed, so the rows and the largest count must be read anew.
        redraw();
    }

private:
    void onOpen() override {
        toolClass::cleanAllChildren(Content);
        // Reset before the rows are built, because a row that is selected again takes its count
        // from here.
        DisplayNum = 1;
        // Hidden first, and shown again by ClickBg if the remembered item is still held.
        Right.hide();
        bool anyHeld = false;
        for (const auto& [name, count] : game().DaojuDic) {
            // An entry may stand at 0, and such items get no row.
            if (count >= 1) {
                addRow(name, count);
                anyHeld = true;
            }
        }
        NoLabel.setShown(!anyHeld);
        // Must come after the loop: Right is shown by then only if a row was selected again. When
        // the last piece of the selected item has been used and others remain, the prompt returns.
        prompt.setShown(anyHeld && !Right.shown());
        TutorialTaskClass::AddNewTutorialRecord(TutorialRecordEnum::CheckDaoju);
    }

    void addRow(const std::string& name, int count) {
        const Object row = DaojuLine.instantiate(Content);
        setImage(row["icon"], itemIcon(name));
        setTextTrans(row["Text"], name);
        setText(row["Count"], fmt::format("X{0}", count));
        // The captures are copies, as the references into the stock belong to the loop and the
        // click comes later.
        onClick(row, [=, this] { ClickBg(row, name, count); });
        // Repeats the click for the remembered item, so that several batches can be given without
        // choosing it each time.
        if (name == SelectName)
            ClickBg(row, name, count);
    }

    void ClickBg(Object Obj, const std::string& Name, int Num) {
        engine::selectRow(Obj);
        SelectName = Name;
        MaxNum = Num;
        prompt.hide();
        Right.show();
        // The counter and the button serve only for giving, so a view hides both.
        Right_Bottom.setShown(!args.View);
        Right_Button.setShown(!args.View);
        if (!args.View)
            setText(Right_Button["UpButton/RestText"],
                    trans("当前人物今年还能使用道具次数：{RestTimes}",
                          {{"RestTimes", GetPeopleData::RestDaojuTimes(args.PeopleData)}}));
        setImage(Right["icon"], itemIcon(Name));
        setTextTrans(NameLabel, Name);
        setText(Effect, trans("使用效果") + ": " + DaojuNameToEffect(Name));
        // Carries the count over to the new item as far as its stock allows: a count of 5 becomes
        // 3 when only 3 are held.
        setCount(std::min(DisplayNum, MaxNum));
    }

    void setCount(int count) {
        DisplayNum = count;
        Input.get<engine::InputField>().setText(numberText(count));
    }

    Object Content = ref("Content");
    Object DaojuLine = ref("DaojuLine");
    Object NoLabel = ref("NoLabel");
    Object prompt = ref("prompt");
    Object Right = ref("Right");
    Object Right_Bottom = ref("Right_Bottom");
    Object Right_Button = ref("Right_Button");
    Object NameLabel = ref("NameLabel");
    Object Effect = ref("Effect");
    Object Input = ref("Input");
    /// The selected item stays selected from one opening to the next.
    std::string SelectName;
    /// How many of it are held, and how many are to be used.
    int MaxNum = 0;
    int DisplayNum = 1;
};

const engine::Registration<Window> registration{"DaojuWindowClass",
                                                {{"PlusButton", &Window::PlusButton},
                                                 {"MinusButton", &Window::MinusButton},
                                                 {"MaxButton", &Window::MaxButton},
                                                 {"InputMax", &Window::InputMax},
                                                 {"ComfirmButton", &Window::ComfirmButton}}};

} // namespace

void open(engine::Object from, ItemArgs args) {
    // The arguments must be in place before the window opens, because building the rows may
    // already select one and read them.
    windowManagerClass::FindWindowByName(windowName::DaojuWindow).get<Window>().args = std::move(args);
    windowManagerClass::openNewWindow(from, windowName::DaojuWindow);
}

} // namespace DaojuWindowClass
