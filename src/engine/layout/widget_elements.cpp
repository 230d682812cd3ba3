/*
 * Turns the attributes of one layout element into widgets on an object that the caller hands in.
 * addWidgets adds what is shown, the picture and stripes ahead of the text, and addControls adds
 * what the player can act on. An absent attribute is replaced by a default on the spot. Handler
 * names go two ways, into the signal of the new widget and, with their origin, into the list of
 * bindings that the caller owns.
 */
#include "engine/layout/builder.h"

#include "engine/ui/decoration.h"
#include "engine/ui/widgets.h"

namespace engine::layout {
namespace {

void addPicture(Object object, Attributes& attributes) {
    const bool isImage = attributes.tag() == "image";
    const auto sprite = attributes.sprite(isImage ? "sprite" : "background");
    const auto fill = attributes.color("fill");
    // An "image" element gets its Image even with neither sprite nor fill, while another tag needs
    // at least one of them, so a plain box carries no Image.
    if (!isImage && !sprite && !fill)
        return;
    enum class Flip { x, y };
    // An empty optional equals no value, so without this attribute both flipX and flipY are false.
    const auto flip = attributes.oneOf<Flip>("flip", {"x", "y"});
    const ImageLook look{.fit = attributes.oneOf<ImageFit>("fit", {"stretch", "contain", "cover", "tile"})
                                    .value_or(isImage ? ImageFit::contain : ImageFit::stretch),
                         .sizesBox = isImage,
                         .borderScale = attributes.number("border-scale").value_or(1),
                         .bleed = attributes.number("bleed").value_or(0),
                         .fill = fill.value_or(Color{0, 0, 0, 0}),
                         .flipX = flip == Flip::x,
                         .flipY = flip == Flip::y};
    Image& image = object.add<Image>(sprite.value_or(Sprite()), look);
    image.setColor(attributes.color("tint").value_or(Color{}));
    image.setFraction(attributes.number("fraction").value_or(1));
}

void addText(Object object, Attributes& attributes, const TextFormat& type) {
    // The look holds its own copy of the format, so the changes below stay with this text. Line
    // height falls back to the one in `type`, but letter spacing falls back to 0 whatever `type`
    // holds.
    TextLook look{.format = type};
    look.format.lineHeight = attributes.number("line-height").value_or(type.lineHeight);
    look.format.letterSpacing = attributes.number("spacing").value_or(0);
    look.vertical = attributes.oneOf<Align>("valign", {"top", "center", "bottom"}).value_or(Align::center);
    look.wraps = attributes.flag("wrap").value_or(true);
    if (const auto outline = attributes.outline("outline"))
        std::tie(look.outlineColor, look.outlineWidth) = *outline;

    Text& text = object.add<Text>(look);
    if (const auto sample = attributes.text("sample"))
        text.setSample(std::string(*sample));
    if (const auto fixed = attributes.text("text"))
        text.setText(std::string(*fixed));
    if (const auto key = attributes.text("caption"))
        text.setCaption(std::string(*key));
}

/// Gives a box the control that its attributes describe.
class Wiring {
public:
    Wiring(Object object, Attributes& attributes, std::vector<Binding>& bindings)
        : object_(object), attributes_(attributes), bindings_(bindings) {}

    void addControl() {
        enum class Kind { button, toggle, slider, dropdown, input, scroll };
        auto kind = attributes_.oneOf<Kind>("control", {"button", "toggle", "slider", "dropdown", "input", "scroll"});
        // A "click" attribute alone is enough for a button; with neither attribute the box stays
        // without a control.
        if (!kind && !attributes_.has("click"))
            return;
        // The enum value is the index into this table, so the enum, the names and the makers must
        // keep one order: "slider" is the third name, Kind 2, and makers[2] is &Wiring::slider.
        constexpr Control& (Wiring::*makers[])(){&Wiring::button,   &Wiring::toggle, &Wiring::slider,
                                                 &Wiring::dropdown, &Wiring::input,  &Wiring::scroll};
        Control& control = (this->*makers[static_cast<std::size_t>(kind.value_or(Kind::button))])();
        control.setInteractable(attributes_.flag("interactable").value_or(true));
        control.feedback.visible = attributes_.flag("feedback").value_or(true);
        control.feedback.sink = attributes_.number("sink").value_or(0);
    }

    void addPointerArea() {
        if (!attributes_.has("enter") && !attributes_.has("leave") && !attributes_.has("down") &&
            !attributes_.has("up"))
            return;
        auto& area = object_.add<PointerArea>();
        bind(area.entered, "enter");
        bind(area.left, "leave");
        bind(area.pressed, "down");
        bind(area.released, "up");
    }

private:
    template <class Signal>
    void bind(Signal& signal, std::string_view attribute) {
        // The text "open;count" binds two handlers, in that order, and records two bindings with
        // the same origin. Each name is copied to a string, as `handler` is only a view.
        for (const std::string_view handler : split(attributes_.text(attribute).value_or(""), ';')) {
            signal.bind(std::string(handler));
            bindings_.push_back({object_, std::string(handler), attributes_.origin()});
        }
    }

    Sprite sprite(std::string_view attribute) { return attributes_.sprite(attribute).value_or(Sprite()); }

    Control& button() {
        auto& made = object_.add<Button>();
        bind(made.clicked, "click");
        return made;
    }

    Control& toggle() {
        auto& made = object_.add<Toggle>(sprite("on-sprite"), sprite("off-sprite"));
        made.setOnSilently(attributes_.flag("on").value_or(false));
        bind(made.changed, "change");
        return made;
    }

    Control& slider() {
        auto& made = object_.add<Slider>();
        made.setRange(attributes_.number("min").value_or(0), attributes_.number("max").value_or(1));
        made.setWholeNumbers(attributes_.flag("whole").value_or(false));
        // The value comes after the range and the whole-number setting, so it is set on a slider
        // that already has both, and before the handlers are bound.
        made.setValue(attributes_.number("value").value_or(0));
        bind(made.changed, "change");
        return made;
    }

    Control& dropdown() {
        auto& made = object_.add<Dropdown>();
        bind(made.changed, "change");
        return made;
    }

    Control& input() {
        auto& made = object_.add<InputField>(static_cast<int>(attributes_.number("limit").value_or(0)),
                                             attributes_.flag("digits").value_or(false));
        bind(made.changed, "change");
        bind(made.submitted, "submit");
        return made;
    }

    Control& scroll() { return object_.add<ScrollList>(sprite("track"), sprite("thumb")); }

    Object object_;
    // Both references belong to the caller; addControls keeps its Wiring only for the length of
    // one call.
    Attributes& attributes_;
    std::vector<Binding>& bindings_;
};

} // namespace

void addWidgets(Object object, Attributes& attributes, const TextFormat& type) {
    addPicture(object, attributes);
    if (const auto stripes = attributes.color("stripes"))
        object.add<Stripes>(*stripes);
    if (attributes.tag() == "text")
        addText(object, attributes, type);
    if (const auto entrance = attributes.oneOf<Entrance::Kind>("entrance", {"front", "fade", "grow"}))
        object.add<Entrance>(*entrance);
    // The names stand for bool values by position, so "true" yields false, the first, and
    // "optional" yields true. The test is on the optional itself, so a ToggleGroup is added in
    // both cases.
    if (const auto allowsNone = attributes.oneOf<bool>("exclusive", {"true", "optional"}))
        object.add<ToggleGroup>(*allowsNone);
}

void addControls(Object object, Attributes& attributes, std::vector<Binding>& bindings) {
    Wiring wiring(object, attributes, bindings);
    wiring.addControl();
    wiring.addPointerArea();
}

} // namespace engine::layout
