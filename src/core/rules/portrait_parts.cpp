/*
 * Draws the parts of a person's face at random and turns them into the stacked pictures of a
 * portrait. `genera` picks names from the lists through the `parts` table and stores them in the
 * record. `layersOf` later reads them back, picks the baby, child or adult form by age and builds
 * an image path for each layer. The stored names are thus also the beginnings of file names, so a
 * changed stem affects both saved people and the paths.
 */
#include "core/rules/portrait_parts.h"

#include "core/rules/random_picks.h"
#include "core/state/records/person.h"

#include <fmt/format.h>

namespace {

constexpr std::string_view blank = "blank";

/// `stem`1 to `stem``count`, and then some blanks.
StringList numbered(std::string_view stem, int count, std::size_t blanks = 0) {
    StringList names;
    // Numbers start at 1, so ("beard", 3, 6) gives beard1 to beard3 followed by six blanks, nine
    // entries in all.
    for (int number = 1; number <= count; ++number) {
        names.push_back(fmt::format("{}{}", stem, number));
    }
    names.insert(names.end(), blanks, std::string(blank));
    return names;
}

/// Sixteen beards among thirty blanks.
StringList beards() {
    // The first ten entries are three beards, six blanks and beard4. The loop adds two blanks and
    // a beard for each number from 5 to 16, which makes 46 entries, so a man draws a beard in 16
    // of 46 cases.
    StringList names = numbered("beard", 3, 6);
    names.emplace_back("beard4");
    for (int number = 5; number <= 16; ++number) {
        names.insert(names.end(), 2, std::string(blank));
        names.push_back(fmt::format("beard{}", number));
    }
    return names;
}

} // namespace

namespace ProfileData {

// These lists are filled while the program starts, so static initialisers in other source files
// must not count on them.
const StringList maleBeardList = beards();
const StringList maleBodyList = numbered("maleBody", 5);
const StringList femaleBodyList = numbered("femaleBody", 5);
// Seven blanks among twelve entries leave the detail out in 7 of 12 draws.
const StringList detailList = numbered("detail", 5, 7);
const StringList earringList = numbered("earring", 4, 3);
const StringList maleEyeList = numbered("maleEye", 24);
const StringList femaleEyeList = numbered("femaleEye", 12);
const StringList maleEyebrowList = numbered("maleEyebrow", 19);
const StringList femaleEyebrowList = numbered("femaleEyebrow", 8);
const StringList maleFaceList = numbered("maleFace", 3);
const StringList femaleFaceList = numbered("femaleFace", 3);
const StringList maleHairList = numbered("maleHair", 24);
const StringList femaleHairList = numbered("femaleHair", 6);
const StringList maleMonthList = numbered("maleMouth", 13);
const StringList femaleMonthList = numbered("femaleMonth", 7);
const StringList maleNoseList = numbered("maleNose", 10);
const StringList femaleNoseList = numbered("femaleNose", 6);
// Three of ten draws give a man a scar, and five of eleven give a woman one.
const StringList maleScarList = numbered("maleScar", 3, 7);
const StringList femaleScarList = numbered("femaleScar", 5, 6);
const StringList maleTopList = numbered("maleTop", 7);
const StringList femaleTopList = numbered("femaleTop", 16);

// Each row points at its lists instead of copying them. A null list makes `genera` store "blank",
// as for a woman's beard or a man's earring.
const std::array<Part, 12> parts{{
    {person::beardIndex, &maleBeardList, nullptr},
    {person::bodyIndex, &maleBodyList, &femaleBodyList},
    {person::detailIndex, &detailList, &detailList},
    {person::earringIndex, nullptr, &earringList},
    {person::eyeIndex, &maleEyeList, &femaleEyeList},
    {person::eyebrowIndex, &maleEyebrowList, &femaleEyebrowList},
    {person::faceIndex, &maleFaceList, &femaleFaceList},
    {person::hairIndex, &maleHairList, &femaleHairList},
    {person::monthIndex, &maleMonthList, &femaleMonthList},
    {person::noseIndex, &maleNoseList, &femaleNoseList},
    {person::scarIndex, &maleScarList, &femaleScarList},
    {person::topIndex, &maleTopList, &femaleTopList},
}};

} // namespace ProfileData

// Parts already present are kept, so a second call changes none of them but draws the skin again.
// A `gender` other than "male" takes the female lists; the gender in the record is not consulted.
void generaProfile::genera(const Record& people, std::string_view gender) {
    for (const ProfileData::Part& part : ProfileData::parts) {
        if (!people.has(part.key)) {
            const StringList* choices = gender == "male" ? part.male : part.female;
            // The blank is stored too, so the key exists and the part is not drawn again later.
            people.set(part.key, choices != nullptr ? randomElement(*choices) : std::string(blank));
        }
    }
    constexpr int darkSkinsInTen = 2;
    // The upper bound is exclusive, so 0 and 1 out of 0 to 9 give the dark skin. The text is kept
    // as a suffix for the file names.
    people.set(person::blackText, engine::randomInt(0, 10) < darkSkinsInTen ? "Black" : "");
}

namespace DisplayProfile {
namespace {

// Each number is the first age of its stage: 3 is still a baby, 4 to 15 a child, 16 an adult, and
// from 50 the old pictures are used.
constexpr int childAge = 4;
constexpr int adultAge = 16;
constexpr int elderAge = 50;

/// The file of each layer within its folder; empty for a hidden layer.
struct Files {
    std::string body, top, face, eyebrow, eye, nose, month, detail, scar, beard, hair, earring;
};

bool isMale(const Record& who) {
    return who.get(person::gender) == "male";
}

std::string_view groundOf(const Record& who) {
    // The head of the family is tested first, so that ground wins over the staff and gender ones.
    if (who.get(person::boss)) {
        return "profileBgBoss";
    }
    if (who.get(person::relation) == "staff") {
        return "profileBgStaff";
    }
    return isMale(who) ? "profileBgMale" : "profileBgFemale";
}

Files babyFiles(const Record& who) {
    // Fields not named here stay empty, which hides their layers. Only the body and the ground of
    // a baby are shown.
    return {.body = isMale(who) ? "babyMale" : "babyFemale"};
}

Files childFiles(const Record& who) {
    const std::string& skin = who.get(person::blackText);
    // The skin comes before the stage, as in "maleBody2BlackChild". Top, detail, scar, beard and
    // earring are left empty and so hidden.
    return {.body = who.get(person::bodyIndex) + skin + "Child",
            .face = who.get(person::faceIndex) + skin + "Child",
            .eyebrow = who.get(person::eyebrowIndex),
            .eye = who.get(person::eyeIndex),
            .nose = "childNose",
            .month = who.get(person::monthIndex),
            .hair = isMale(who) ? "childMaleHair1" : "childFemaleHair1"};
}

Files adultFiles(const Record& who, int age) {
    const std::string& skin = who.get(person::blackText);
    const std::string old = age >= elderAge ? "Old" : "";
    // The order of suffixes matters: a dark-skinned man of 50 gets "maleFace2OldBlack" but
    // "maleBody2Black", as the body has no old form. A "blank" part is treated like any other
    // name, so a blank beard becomes "blankOld" and still gets a path.
    return {.body = who.get(person::bodyIndex) + skin,
            .top = who.get(person::topIndex) + old,
            .face = who.get(person::faceIndex) + old + skin,
            .eyebrow = who.get(person::eyebrowIndex) + old,
            .eye = who.get(person::eyeIndex),
            .nose = who.get(person::noseIndex),
            .month = who.get(person::monthIndex),
            .detail = who.get(person::detailIndex),
            .scar = who.get(person::scarIndex),
            .beard = isMale(who) ? who.get(person::beardIndex) + old : "",
            .hair = who.get(person::hairIndex) + old,
            .earring = isMale(who) ? "" : who.get(person::earringIndex)};
}

Layer layer(std::string_view name, std::string_view folder, std::string_view file) {
    // The empty test must come before the path is built, or a hidden layer would point at a bare
    // folder.
    return {name, file.empty() ? "" : fmt::format("Image/profile/{}/{}", folder, file)};
}

Layer layer(std::string_view name, std::string_view file) {
    return layer(name, name, file);
}

} // namespace

std::array<Layer, 13> layersOf(const Record& peopleData, int age) {
    const bool baby = age < childAge;
    const Files files = baby             ? babyFiles(peopleData)
                        : age < adultAge ? childFiles(peopleData)
                                         : adultFiles(peopleData, age);
    // The position in this array is the stacking order, so the top lies behind the body and the
    // hair covers the face. A baby's body comes from the folder "baby", yet its layer is still
    // called "body".
    return {layer("bg", groundOf(peopleData)),
            layer("top", files.top),
            layer("body", baby ? "baby" : "body", files.body),
            layer("face", files.face),
            layer("eyebrow", files.eyebrow),
            layer("eye", files.eye),
            layer("nose", files.nose),
            layer("month", files.month),
            layer("detail", files.detail),
            layer("scar", files.scar),
            layer("beard", files.beard),
            layer("hair", files.hair),
            layer("earring", files.earring)};
}

} // namespace DisplayProfile
