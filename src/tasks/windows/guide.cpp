/*
 * Fills the HUD's list of accepted tasks and decides where a click on a line leads. The lines are
 * rebuilt as a whole from the accepted tasks, when the component is created and at each call of
 * the public Refresh. Progress and destination both rest on tasks::isFulfilled, so a coloured
 * count means that the click moves the camera to the giving city.
 */
#include "tasks/windows/guide.h"

#include "core/state/records/task.h"
#include "core/windows/window.h"
#include "tasks/rules/board.h"
#include "tasks/rules/task_record.h"
#include "tasks/windows/accepted_window.h"
#include "tasks/windows/task_views.h"
#include "travel/map/camera.h"

#include <fmt/format.h>

namespace RenwuZhiyinClass {
namespace {

void OpenRenwuWindow(const Record& renwu) {
    renwuWindowClass::open({renwu});
}

void MoveToCity(std::string_view cityName) {
    cameraControl::CameraMoveToCity(cityName);
}

// A letter leads to its target. A request for 20 leads to the giving city with 20 held, but with
// 19 it opens the detail, as a lesson does.
void follow(const Record& renwu) {
    if (tasks::isOfType(renwu, RenwuTypeEnum::SongXin))
        MoveToCity(renwu.get(task::Target));
    else if (tasks::isFulfilled(renwu))
        MoveToCity(renwu.get(task::GetTask));
    else
        OpenRenwuWindow(renwu);
}

std::string progressOf(const Record& renwu) {
    if (!tasks::isOfType(renwu, RenwuTypeEnum::NeedGood))
        return {};
    // Shows only the units held, not those needed: "(19)" is plain for a request of 20, and "(20)"
    // is coloured.
    const std::string held = fmt::format("({0})", tasks::unitsHeld(renwu));
    return tasks::isFulfilled(renwu) ? colored(held, taskViews::enoughColor) : held;
}

class Guide : public engine::Component {
    void onCreate() override { Refresh(object()); }

public:
    static void Refresh(engine::Object lines) {
        rebuildList(lines, ReturnResource::returnPrefeb("line/RenwuZhiyinLine"), game().RenwuData2_0,
                    [](engine::Object line, const Record& renwu) {
                        setImage(line["icon"], taskViews::iconOf(renwu));
                        setText(line["Text"], renwu.get(task::Name) + progressOf(renwu));
                        // Captures the record by value, because the click comes long after the
                        // reference passed to this callback has ended.
                        onClick(line, [renwu] { follow(renwu); });
                    });
        // The card around the lines is hidden when no task is accepted.
        lines.parent().setShown(!game().RenwuData2_0.empty());
    }
};

const engine::Registration<Guide> registration{"RenwuZhiyinClass"};

} // namespace

engine::Object ThisObj() {
    const engine::Object hud = engine::findInScene("PCUI");
    return hud ? hud.tryFind("RenwuZhiyin/card/lines") : engine::Object{};
}

void Refresh() {
    // Does nothing where there is no HUD, so callers need not check the scene first.
    if (const engine::Object lines = ThisObj())
        Guide::Refresh(lines);
}

} // namespace RenwuZhiyinClass
