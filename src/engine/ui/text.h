#pragma once

#include "engine/text/text_layout.h"
#include "engine/ui/widget.h"

#include <functional>

namespace engine {

/// Installs the function that turns a caption's key into the text of the current language.
void setTranslator(std::function<std::string(std::string_view key)> translate);
std::string translateCaption(std::string_view key);
/// Has every caption that code has not replaced looked up again. Call it when the language changes.
void relabel();

/// How a text is set.
struct TextLook {
    TextFormat format;
    std::optional<Color> color; ///< Without one it takes the ink of what it stands on.
    Align vertical = Align::center;
    bool wraps = true;
    Color outlineColor{0, 0, 0, 0};
    float outlineWidth = 0;
};

/// A text as it fits its box.
struct FittedText {
    /// Below this share of its size a text is too small to read comfortably.
    static constexpr float smallestScale = 0.6f;

    TextLayoutPtr layout;
    float scale = 1;
    Rect area; ///< In the box's own units, around its pivot.

    /// It stays inside its box even then, but the box is too small for it.
    bool cramped() const { return scale < smallestScale; }
};

/// A label that wraps, and then shrinks, to stay inside its box.
class Text : public Widget {
public:
    explicit Text(const TextLook& look = {}) : look_(look) {}

    const std::string& text() const;
    void setText(std::string text);

    /// Shows the translation of `key`, and follows the language until `setText` replaces it.
    void setCaption(std::string key);
    /// The key it was last captioned with, even if code has replaced the text since.
    const std::string& captionKey() const { return key_; }

    /// Shows a stand-in for what code will fill in.
    void setSample(std::string text);
    bool showsSample() const { return origin_ == Origin::sample; }

    Color color() const;
    void setColor(Color color);
    float fontSize() const { return look_.format.size; }
    void setFontSize(float size) { editLook().format.size = size; }
    const TextLook& look() const { return look_; }
    TextLook& editLook();

    /// In the box as last laid out.
    FittedText fitted() const;

    Extent contentWidth() const override;
    Extent contentHeight(float width) const override;
    void draw(DrawList& list, const Placed& placed) const override;
    /// Whether it stands on paper, as placed: the picture behind asks for a dark ink, and its own colour is not light
    /// (a light one is meant for a dark ground that asks for no ink).
    bool isOnPaper(const Placed& placed) const;
    std::unique_ptr<Attachment> copy() const override;

private:
    enum class Origin { code, caption, sample };

    FittedText fit(Vec2 room) const;

    TextLook look_;
    Origin origin_ = Origin::code;
    std::string key_;
    mutable std::string text_;
    mutable int labelledIn_ = 0; ///< The language revision of `text_`.
};

} // namespace engine
