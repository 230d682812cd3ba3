#pragma once

#include "engine/ui/control.h"
#include "engine/ui/signal.h"

namespace engine {

/// One choice out of a list. The child "Label" shows it; a click opens "List", whose rows are
/// "List/Options/Viewport/Content/0", "…/1" and so on.
class Dropdown : public Control {
public:
    Signal<int> changed;

    const std::vector<std::string>& options() const { return options_; }
    /// Takes texts ready for display. The choice stays, if it is still in range.
    void setOptions(std::vector<std::string> options);

    int value() const { return value_; }
    /// Clamps the index, and fires `changed` if it is another.
    void setValue(int index);
    void setValueSilently(int index);

    void onClick() override;
    void onClose() override { closeList(); }
    std::unique_ptr<Attachment> copy() const override { return std::make_unique<Dropdown>(*this); }

private:
    void openList();
    void closeList() const;

    std::vector<std::string> options_;
    int value_ = 0;
};

} // namespace engine
