#include "clock/rules/day_tick.h"
#include "core/rules/city_data.h"
#include "core/state/session.h"
#include "core/windows/window.h"
#include "engine/ui/slider.h"
#include "travel/rules/exploration.h"

#include <fmt/format.h>

namespace CityTansuoWindowClass {
namespace {

constexpr float progressPerFrame = 0.012f;

/// The wait while a city is explored. Leaving before the bar is full costs nothing and finds nothing.
class Window : public engine::Component {
    void onOpen() override {
        setImage(cover,
                 ReturnResource::returnImage("city/cover/" + GetCityData::RankByName(session().map.currentCityName)));
        run(Rotate());
    }

    engine::Routine Rotate() {
        for (float progress = 0; progress < 1;) {
            progress = std::min(progress + progressPerFrame, 1.0f);
            SL.get<engine::Slider>().setValue(progress);
            setText(Text, fmt::format("{0} {1}%", trans("探索中"), toInt(progress * 100)));
            co_await engine::nextFrame();
        }
        searchCity(session().map.currentCityName);
        // The clock runs on meanwhile, so a message may be showing, under which the player's Back would refuse.
        backButtonClass::closeTopWindow();
        alertWindowClass::openAlertWindow();
        payForExploring();
        timeAddOne::timeAddOneFunc(explorationDays);
    }

    engine::Object cover = ref("cover");
    engine::Object SL = ref("SL");
    engine::Object Text = ref("Text");
};

const engine::Registration<Window> registration{"CityTansuoWindowClass"};

} // namespace
} // namespace CityTansuoWindowClass
