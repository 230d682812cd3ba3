#pragma once

#include "engine/scene/scene.h"
#include "engine/ui/layouts.h"
#include "support/play_test.h"

/// A player in front of an empty canvas, on which a test puts the least that shows its case.
class Stage : public PlayTest {
protected:
    explicit Stage(PlayerOptions options = {}) : PlayTest(withCanvas(std::move(options))) {}

    engine::Object put(const std::string& xml) { return engine::buildLayout(xml, player.find("canvas")); }

private:
    static PlayerOptions withCanvas(PlayerOptions options) {
        options.stage = [] { engine::buildLayout("<canvas name='canvas'/>", engine::sceneRoot()); };
        return options;
    }
};
