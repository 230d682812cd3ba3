#pragma once

#include "core/rules/refusal.h"
#include "core/state/session.h"

namespace meirenLevelWindowClass {

inline constexpr int matchmakerLevels = 5;
/// No matchmaker chosen yet.
inline constexpr int noLevel = -1;

/// A matchmaker of `level`, 1 to 5, sought for `suitor`, a copy of the family member to be matched.
struct MatchmakerArgs {
    int level = noLevel;
    Record suitor;
};

/// What that matchmaker asks and promises.
struct MatchmakerQuote {
    int level = noLevel;
    /// Her fee, paid before she looks.
    int fee = 0;
    /// The lowest chance, in whole percent, that a candidate she finds says yes.
    int chance = 0;
};

} // namespace meirenLevelWindowClass

/// Whether a betrothal gift is waiting for its answer.
bool isBetrothalUnderWay();
/// Makes a copy of `member` the one for whom a match is sought, and returns what the matchmakers are asked for. Refuses
/// when the mansion has no room for a spouse.
[[nodiscard]] Checked<meirenLevelWindowClass::MatchmakerArgs> chooseMemberToMarry(const Record& member);

namespace meirenLevelWindowClass {

int matchmakerFee(int level);
/// The best matchmaker who will call at the family's home city.
int highestMatchmaker();
/// The chance, in whole percent, that is quoted to `suitor` for a level.
int quotedChance(int level, const Record& suitor);

/// What the matchmaker of `args.level` asks and promises, whether or not she can be hired.
MatchmakerQuote matchmakerQuote(const MatchmakerArgs& args);
/// Her quote, or why she cannot be hired: none chosen, her fee not in hand, or she does not call at a home so small.
Checked<MatchmakerQuote> checkMatchmaker(const MatchmakerArgs& args);
/// Hires the matchmaker that `checkMatchmaker` allows: pays her fee, and she finds the candidates for `args.suitor`.
/// Returns what it did, or the refusal and does nothing.
Checked<MatchmakerQuote> hireMatchmaker(const MatchmakerArgs& args);

} // namespace meirenLevelWindowClass

namespace choosePeopleWindowClass {
/// Sends the betrothal gift, even on credit, and starts the wait for the answer.
void ComfirmSongPin(const Record& candidate);
} // namespace choosePeopleWindowClass
