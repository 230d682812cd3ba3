#include "frontend/title/notice.h"

#include "core/services/scene_objects.h"
#include "core/state/session.h"
#include "engine/scene/component.h"

#include <deque>
#include <string>

namespace CoverClass {
namespace {

/// Shows what the player is to be told on the title, one notice at a time.
class Notice : public engine::Component {
public:
    void closeNotice() {
        std::deque<std::string>& untold = session().front.lasting.untold;
        if (!untold.empty())
            untold.pop_front();
        window().hide();
    }

private:
    void onFrame() override {
        const std::deque<std::string>& untold = session().front.lasting.untold;
        if (untold.empty() || window().shown())
            return;
        // Taken off only once read: a title that is passed through on the way into a game keeps it for the next.
        setTextTrans(window()["mainText"], untold.front());
        window().show();
    }

    engine::Object window() const { return find("mainContent/noticeWindow"); }
};

const engine::Registration<Notice> registration{"titleNoticeClass", {{"closeNotice", &Notice::closeNotice}}};

} // namespace

void tell(std::string_view text) {
    session().front.lasting.untold.emplace_back(text);
}

} // namespace CoverClass
