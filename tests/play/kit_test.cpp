/*
 * Tests the interface kit without a game around it: small layouts are written as XML, built into
 * the scene and then used through the simulated player. Each test stages its elements in a column,
 * acts on them by name and reads the widgets or the audit's findings. The closing test builds a
 * whole market from a layout file instead.
 */
#include "engine/platform/input.h"
#include "engine/scene/scene.h"
#include "engine/ui/inspect.h"
#include "engine/ui/layouts.h"
#include "engine/ui/widgets.h"
#include "support/play_test.h"

#include <cstdlib>

namespace {

using engine::Object;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::ThrowsMessage;

class Kit : public PlayTest {
protected:
    // The empty stage function leaves out the usual preparation, so the scene holds just what a
    // test builds. With English set, Chinese text counts as a fault.
    Kit() : PlayTest({.language = "EN", .stage = [] {}}) {}

    /// Puts the elements into a column in the middle of a canvas.
    static Object stage(const std::string& elements, const std::string& size = "600") {
        return engine::buildLayout("<canvas name='canvas'><column place='center' size='" + size + "'>" + elements +
                                       "</column></canvas>",
                                   engine::sceneRoot());
    }

    // Keeps just the kind of each finding, in the order of the audit, for use with the matchers.
    std::vector<play::Fault> faults() const {
        std::vector<play::Fault> found;
        for (const play::Finding& finding : player.audit())
            found.push_back(finding.fault);
        return found;
    }
};

// Each snippet gets two line breaks in front and so begins on the third line, which is the line
// number that the error has to name.
TEST_F(Kit, ABrokenLayoutSaysWhatAndWhere) {
    const std::pair<const char*, const char*> cases[]{
        {"<rows/>", "unknown element <rows>"},
        {"<row wide='1'/>", "unknown attribute 'wide'"},
        {"<row style='loud'/>", "unknown style 'loud'"},
        {"<row gap='wide'/>", "gap=\"wide\" should be"},
        {"<row fill='mauve'/>", "fill=\"mauve\" should be"},
        {"<row component='ghost'/>", "unknown component 'ghost'"},
        {"<button click='vanish'/>", "unknown handler 'vanish'"},
        {"<row ref='stray'/>", "no component takes ref=\"stray\""},
        {"<row component='mouseOverTipsClass'/>", "mouseOverTipsClass needs one object with ref=\"childObj\""},
        {"<rule><row/></rule>", "<rule> has no place"},
        {"<row></column>", "Start-end tags mismatch"},
    };
    for (const auto& [xml, problem] : cases)
        EXPECT_THAT([&] { stage(std::string("\n\n") + xml); },
                    ThrowsMessage<engine::LayoutError>(HasSubstr(std::string("snippet:3: ") + problem)));
}

TEST_F(Kit, ARowSharesOutWhatIsLeftAndAHiddenChildTakesNoRoom) {
    const Object canvas = stage(
        "<row gap='10' height='50'><stack name='a' width='100'/><stack name='b' grow='1'/><stack name='c' grow='3'/></row>");
    const auto width = [&](const char* name) { return canvas[name].get<engine::Box>().size().x; };
    // Of 600 the fixed child takes 100 and the two gaps 20. The remaining 480 are shared 1 to 3,
    // giving 120 and 360.
    EXPECT_FLOAT_EQ(width("b"), 120);
    EXPECT_FLOAT_EQ(width("c"), 360);
    canvas["a"].hide();
    // Without the first child, one of the gaps goes too: 590 shared in four parts makes 147.5.
    EXPECT_FLOAT_EQ(width("b"), 147.5f);
}

TEST_F(Kit, AWindowBlocksWhatIsBehindItAndAHandlerMayReplaceItself) {
    const Object canvas = stage("<button name='go' caption='Go'/><confirm name='question' caption='Sure?'/>");
    int clicks = 0;
    auto& clicked = canvas["go"].get<engine::Button>().clicked;
    // The handler replaces itself and afterwards still reads its own captured step, so the button
    // has to keep the running handler alive until it returns. The first click adds 1 and the
    // second, through the new handler, adds 10.
    clicked.set([&, step = 1] {
        clicked.set([&] { clicks += 10; });
        clicks += step;
    });
    player.click("go");
    player.click("go");
    EXPECT_EQ(clicks, 11);

    canvas["question"].show();
    // With the question shown, the button behind it cannot be reached, and the player reports that
    // as a failure.
    EXPECT_THROW(player.click("go"), play::Failure);
}

TEST_F(Kit, AStepperMovesInWholeNumbersWithinItsRange) {
    auto& slider = stage("<stepper max='10'/>")["Slider"].get<engine::Slider>();
    std::vector<float> heard;
    slider.changed.add([&](float value) { heard.push_back(value); });
    player.slide("Slider", 8.8f);
    player.click("plusButton");
    player.click("plusButton");
    slider.setValueSilently(-5);
    // 8.8 is rounded to 9, and one step leads to 10. The second step is already at the limit and
    // is not announced, nor is the silent change, which is held to 0 instead of -5.
    EXPECT_THAT(heard, ElementsAre(9, 10));
    EXPECT_EQ(slider.value(), 0);
}

TEST_F(Kit, TogglesExcludeEachOtherAndADropdownOffersItsOptions) {
    const Object canvas = stage(
        "<row exclusive='true'><toggle name='a' style='radio' on='true'/><toggle name='b' style='radio'/></row><dropdown name='pick'/>");
    player.click("b");
    // A second click on the chosen toggle must not switch it off, as the group would then have
    // none selected.
    player.click("b");
    EXPECT_FALSE(canvas["a"].get<engine::Toggle>().isOn());
    EXPECT_TRUE(canvas["b"].get<engine::Toggle>().isOn());

    canvas["pick"].get<engine::Dropdown>().setOptions({"one", "two", "three"});
    player.choose("pick", 2);
    EXPECT_EQ(player.text("pick"), "three");
}

TEST_F(Kit, AnInputFieldShowsACompositionButKeepsOnlyFinishedTextThatTheTypefaceDraws) {
    auto& field = stage("<input name='name' limit='4'/>")["name"].get<engine::InputField>();
    player.fillIn("name", "<b>");
    // The composition is shown after the finished text but is not part of it. Backspace therefore
    // belongs to the composition and removes nothing from the field, and the limit of 4 does not
    // cut the seven characters on display.
    engine::input::post(engine::input::Composition{"shen", 4});
    player.key("backspace");
    EXPECT_EQ(player.text("name/Text"), "<b>shen");

    engine::input::post(engine::input::Composition{});
    // Three of the four places are taken. The emoji is dropped without using a place, 沈 fills the
    // last one, and 云 no longer fits. The limit counts characters, not bytes.
    player.type("\U0001F600沈云");
    EXPECT_EQ(field.text(), "<b>沈");
}

TEST_F(Kit, AListScrollsByWheelAndByADragThatClicksNothing) {
    std::string rows;
    for (int i = 0; i < 30; ++i)
        rows += "<button name='row" + std::to_string(i) + "'/>";
    const Object list = stage("<scroll name='list'>" + rows + "</scroll>")["list"];
    bool clicked = false;
    // The drag starts on this very row, so its handler would run if the release counted as a
    // click.
    list["Viewport/Content/row5"].get<engine::Button>().clicked.set([&] { clicked = true; });

    player.drag("row5", {0, 200});
    const float dragged = list.get<engine::ScrollList>().offset().y;
    EXPECT_GT(dragged, 150);
    EXPECT_FALSE(clicked);
    // Turning the wheel by -1 scrolls further down and so adds to the offset that the drag left.
    player.wheel(-1);
    EXPECT_GT(list.get<engine::ScrollList>().offset().y, dragged);
}

TEST_F(Kit, TheAuditFindsEachKindOfFault) {
    using enum play::Fault;
    // Each layout is made to cause the fault beside it. Others may turn up as well, since the
    // check asks only whether the expected one is among them.
    const std::pair<const char*, play::Fault> cases[]{
        {"<text text='far away' x='1300'/>", clipped},
        {"<stack size='300 40' clip='true'><text text='half' y='20'/></stack>", clipped},
        {"<scroll size='300 80'><text text='sideways' x='-30'/><stack height='500'/></scroll>", clipped},
        {"<column size='300 50'><stack height='80'/><text text='below' height='40'/></column>", outsideItsBox},
        {"<stack><text text='one'/><text text='two'/></stack>", overlapping},
        {"<text text='much too long for this' size='80 30'/>", cramped},
        {"<text text='{Value} coins'/>", unfilled},
        {"<text text='one*ntwo'/>", unfilled},
        {"<text text='&lt;color=red>open'/>", unfilled},
        {"<text sample='120'/>", unfilled},
        {"<text text='商'/>", chinese},
        {"<text text='🐫'/>", missingGlyph},
        {"<image sprite='Image/nothing' size='50'/>", missingSprite},
        {"<text text='pale' color='#C8A974'/>", faint},
    };
    // The empty scene must be free of faults first; otherwise the findings below could come from
    // somewhere else.
    EXPECT_THAT(faults(), IsEmpty());
    for (const auto& [xml, fault] : cases) {
        const Object canvas = stage(xml);
        EXPECT_THAT(faults(), testing::Contains(fault)) << xml;
        // The canvas goes before the next case is staged, and a frame runs so that its faults are
        // not found again.
        canvas.destroy();
        player.frames();
    }
    // The emphasis reads on paper as it is drawn there, darker than it is written.
    const Object emphasis = stage("<text text='brown' color='#986A4F'/>");
    EXPECT_THAT(faults(), testing::Not(testing::Contains(faint)));
    emphasis.destroy();
    player.frames();
    // What is typed keeps its size, even where it could shrink without harm to a label.
    stage("<input name='name' size='200 40'/>");
    player.fillIn("name", "long enough to shrink");
    EXPECT_THAT(faults(), testing::Contains(cramped));
}

TEST_F(Kit, BuildsAWholeMarketThatPassesTheAudit) {
    // The path is resolved against the working directory, so the tests have to be started from the
    // folder that contains tests.
    engine::useLayouts({"kit", std::filesystem::absolute("tests/play/fixtures/market.xml")});
    engine::loadScene("Sample");
    player.frames();
    const Object market = engine::findInScene("root")["sampleMarket"];
    market.show();
    player.seconds(0.3f);
    for (const engine::screen::Resolution size : {engine::screen::Resolution{1920, 1080}, {1280, 720}}) {
        engine::screen::setResolution(size, false);
        EXPECT_TRUE(passesAudit(player));
        // Taken inside the loop, so there is a picture for each size, told apart by the height:
        // kit-1080.png and kit-720.png. Without the variable no file is written.
        if (const char* folder = std::getenv("QUELLMARK_SHOTS"))
            player.screenshot(std::filesystem::path(folder) / ("kit-" + std::to_string(size.height) + ".png"));
    }
}

} // namespace
