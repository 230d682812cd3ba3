#pragma once

#include "core/state/record.h"

#include <array>

/// The parts a face is drawn from. A "blank" entry stands for none, and is repeated to make that likelier.
/// The names are saved with each person, odd spellings included: "Month" is the mouth.
namespace ProfileData {

extern const StringList maleBeardList;
extern const StringList maleBodyList, femaleBodyList;
extern const StringList detailList;
extern const StringList earringList;
extern const StringList maleEyeList, femaleEyeList;
extern const StringList maleEyebrowList, femaleEyebrowList;
extern const StringList maleFaceList, femaleFaceList;
extern const StringList maleHairList, femaleHairList;
extern const StringList maleMonthList, femaleMonthList;
extern const StringList maleNoseList, femaleNoseList;
extern const StringList maleScarList, femaleScarList;
extern const StringList maleTopList, femaleTopList;

/// A portrait key with what a man and a woman draw it from. No list means that the part is always blank.
struct Part {
    Key<std::string> key;
    const StringList* male;
    const StringList* female;
};

/// The twelve parts, in the order they are drawn.
extern const std::array<Part, 12> parts;

} // namespace ProfileData

namespace generaProfile {

/// Draws each part that the person lacks, and the skin tone in any case.
void genera(const Record& people, std::string_view gender);

} // namespace generaProfile

namespace DisplayProfile {

/// One of the stacked pictures of a portrait.
struct Layer {
    std::string_view name; ///< Of its image in the portrait object.
    std::string sprite;    ///< Empty when the layer is hidden.
};

/// The thirteen layers of this person's portrait at an age, from the back to the front.
std::array<Layer, 13> layersOf(const Record& peopleData, int age);

} // namespace DisplayProfile
