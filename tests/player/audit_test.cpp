/*
 * Checks the audit of what is on screen from both sides: a placeholder left unfilled is reported
 * with its path, and things that merely resemble faults pass.
 */
#include "stage.h"

using play::Fault;
using namespace testing;

namespace {

class Audit : public Stage {
protected:
    Audit() : Stage({.language = "EN", .size = {1280, 720}}) {}
};

TEST_F(Audit, ReadsAWindowFromTheMomentItOpens) {
    put("<window name='shop' width='900'><text name='label' text='Go to {CityName}'/></window>").show();
    EXPECT_THAT(player.audit(), ElementsAre(FieldsAre(Fault::unfilled, "canvas/shop/label", HasSubstr("{CityName}"))));
}

// Every item resembles a fault but is none: braces hidden behind the window, faded out or typed by
// the player, escaped tags, rows cut by the scroll area, a tip over other controls, and Chinese
// text that the call allows by name.
TEST_F(Audit, AcceptsWhatIsMeantToBeSo) {
    put("<text anchor='center' text='{Behind} the window'/>");
    put(R"(<window name='shop' title='Market' width='900'>
             <text text='&lt;b>Tea&lt;/b> &lt; silk, in 简体中文'/>
             <scroll height='100'><text text='One'/><text text='Two'/><text text='Cut by the edge'/><text text='Gone'/></scroll>
             <input name='field' width='200'/>
             <button name='buy' caption='Buy'><tip name='tip' caption='Lies over the list and the field'/></button>
             <text opacity='0' text='{Faded} away'/>
           </window>)")
        .show();
    player.fillIn("field", "沈{云舟}");
    player.find("shop")["buy/tip"].show();

    EXPECT_TRUE(passesAudit(player, {"简体中文"}));
}

} // namespace
