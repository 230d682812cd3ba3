#pragma once

#include "core/state/record.h"
#include "engine/scene/component.h"

#include <string_view>

/// The window of a keeper to whom letters are addressed. Its "RenwuButton" hands in the one that the caravan carries.
class KeeperWindow : public engine::Component {
public:
    void FinishSongxinRenwu();

protected:
    explicit KeeperWindow(std::string_view keeper) : keeper_(keeper) {}

private:
    void onOpen() override;

    std::string_view keeper_;
    engine::Object RenwuButton = ref("RenwuButton");
    Record CurrentRenwu;
};
