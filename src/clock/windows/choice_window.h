#pragma once

#include "engine/scene/component.h"

#include <string>

/// The window of a city event: a question, two options, and what each is known to do.
class ChoiceWindow : public engine::Component {
protected:
    /// Finished texts.
    struct Option {
        std::string caption;
        std::string effect;
    };

    void present(std::string_view question, const Option& a, const Option& b);
    /// Closes the window, even under a message that the option has opened, and shows the results.
    void closeAndTell();

private:
    engine::Object view = ref("view");
    engine::Object mainLabel = ref("mainLabel");
    engine::Object buttonA = ref("buttonA");
    engine::Object effectA = ref("effectA");
    engine::Object buttonB = ref("buttonB");
    engine::Object effectB = ref("effectB");
};
