#include "core/windows/window.h"

using engine::Object;

namespace dashijiWindowClass {
namespace {

/// The milestones of the family, oldest first, each in the language in which it was written.
class Window : public engine::Component {
    void onOpen() override {
        rebuildList(Content, wugongRecordLine, game().familyDashijiRecord,
                    [](Object row, const std::string& line) { setText(row["Text"], line); });
        if (game().familyDashijiRecord.empty())
            setTextTrans(wugongRecordLine.instantiate(Content)["Text"], "暂无记录");
    }

    Object Content = ref("Content");
    Object wugongRecordLine = ref("wugongRecordLine");
};

const engine::Registration<Window> registration{"dashijiWindowClass"};

} // namespace
} // namespace dashijiWindowClass
