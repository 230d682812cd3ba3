#pragma once

#include "core/rules/treasure_holders.h"
#include "core/state/record.h"

/// The family's treasures. Each raises one skill of its holder, and nobody holds more than one.
/// A treasure is named by its member of `BaowuEnum`; any other name counts as level 1. Who holds which, and a
/// treasure's level and worth, are in core/rules/treasure_holders.h.
namespace BaowuWindowClass {

/// The seven treasures of each level, in the order of the skills.
extern const StringList BaowuLevel1;
extern const StringList BaowuLevel2;
extern const StringList BaowuLevel3;

/// "商学 + 5" in the current language; dashes for a name that is no treasure's.
std::string ReturnBaowuEffectText(std::string_view BaowuName);
/// The treasure points that breaking it up yields.
int ReturnBaowuFenjieDian(std::string_view BaowuName);
/// The treasure points that the capital asks for it.
int exchangeCost(std::string_view BaowuName);

/// Puts a new treasure into the family's store.
void AddNewBaowu(std::string_view Name);
/// Changes the treasure points, which stop at 0. A gain is reported in the side panel.
void BaowuDianChange(int ChangeValue);
/// How many of these the family has, held or not.
int OwnBaowuNum(std::string_view BaowuName);

/// Returns a treasure to the store, and recomputes its holder.
void takeBack(const Record& item);
/// Hands a treasure to someone. What they held goes back to the store.
void give(const Record& item, const Record& receiver);
/// Destroys a treasure for its points.
void breakUp(const Record& item);

} // namespace BaowuWindowClass
