#pragma once

#include "engine/render/sprite.h"
#include "engine/ui/control.h"
#include "engine/ui/signal.h"

#include <functional>

namespace engine {

/// One line of typed or composed text, shown by the child "Text", or by "Placeholder" while there is none.
class InputField : public Control {
public:
    /// `limit` bounds what the player types, in UTF-16 units; 0 is none.
    explicit InputField(int limit = 0, bool digitsOnly = false);

    Signal<std::string> changed;
    /// When the editing ends: by Enter, by a press elsewhere, or because the field is hidden.
    Signal<std::string> submitted;

    const std::string& text() const { return text_; }
    /// Fires `changed` if the text is another. What the game puts in is not held to the limit.
    void setText(std::string_view text);
    /// Typing stops once the text has as many UTF-16 units as `limit` gives at that moment.
    void setLimit(std::function<int()> limit) { limit_ = std::move(limit); }
    bool editing() const { return editing_; }

    bool keepsDrag() const override { return true; }
    void onPress(Vec2 point) override;
    void onSelect(bool selected) override;
    void onKeyboard(const input::Event& event) override;
    void onClose() override { onSelect(false); }
    void draw(DrawList& list, const Placed& placed) const override;
    std::unique_ptr<Attachment> copy() const override;

private:
    void onKey(input::Key key);
    void insert(std::string_view typed);
    void replace(std::size_t from, std::size_t to, std::string_view with);
    void showText() const;
    /// The end of the composition that fits beside the text at the size of its type, since a field keeps its size.
    std::string_view composedInRoom() const;
    /// Where the character at that offset of the shown text begins, as an upright line on the screen.
    Rect caretAt(std::size_t offset) const;

    std::function<int()> limit_; ///< None if empty.
    bool digitsOnly_;
    std::string text_;
    std::size_t caret_ = 0; ///< In bytes.
    std::string composed_;  ///< What the input method has not yet handed over.
    bool editing_ = false;
};

} // namespace engine
