#include "people/rules/kinship.h"

#include "core/rules/list_tools.h"
#include "core/rules/lookups.h"
#include "core/services/texts.h"
#include "core/state/game_data.h"
#include "core/state/records/person.h"
#include "people/rules/living_family.h"

#include <map>

namespace calRelationClass {
namespace {

using person::gDNA;
using person::iDNA;
using person::pDNA;
using Label = std::string_view;

Label bySex(const Record& relative, Label male, Label female) {
    return isMale(relative) ? male : female;
}

/// One man and one woman; either may be the empty record.
struct Pair {
    Record man;
    Record woman;
};

/// The last man and the last woman of the register who have `line` under `key`.
Pair lastOfLine(Key<int> key, int line) {
    Pair found;
    for (const Record& member : game().familyData)
        if (member.get(key) == line)
            (isMale(member) ? found.man : found.woman) = member;
    return found;
}

/// Someone who married into the family is named after the sex of their spouse, also once widowed, since the one who
/// died goes on naming them; someone born into it, by `bloodLabel`.
Label byMarriage(const Record& relative, Label wife, Label husband, Label bloodLabel) {
    if (relative.at(pDNA) != 0)
        return bloodLabel;
    Record spouse = findRecord(game().familyData, person::ID, relative.get(person::coupleID));
    if (spouse.empty())
        spouse = findRecord(game().familyData, person::coupleID, relative.get(person::ID));
    return spouse.empty() ? bloodLabel : bySex(spouse, wife, husband);
}

/// The family as the head sees it. A couple shares one line, which their children carry as their parents' line.
class Viewpoint {
public:
    explicit Viewpoint(const Record& head) : head_(head) {
        if (head.at(pDNA) != 0)
            parents_ = lastOfLine(iDNA, head.at(pDNA));
        for (const Record& member : game().familyData)
            if (isChild(member))
                childLines_[member.at(iDNA)] = isMale(member);
    }

    Label labelOf(const Record& relative) const {
        if (relative.at(person::boss))
            return "自己";
        switch (const int generationsDown = relative.at(person::genera) - head_.at(person::genera)) {
        case -2:
            return grandparent(relative);
        case -1:
            return relative.at(iDNA) == head_.at(pDNA) ? bySex(relative, "父亲", "母亲") : "父辈";
        case 0:
            return peer(relative);
        case 1:
            return isChild(relative) ? bySex(relative, "儿子", "女儿") : byMarriage(relative, "媳妇", "女婿", "子辈");
        case 2:
            return grandchild(relative);
        default:
            return generationsDown < 0 ? "远祖辈" : "远孙辈";
        }
    }

private:
    bool isChild(const Record& relative) const { return relative.at(pDNA) == head_.at(iDNA); }

    Label peer(const Record& relative) const {
        if (relative.get(person::coupleID) == game().bossID)
            return bySex(relative, "相公", "娘子");
        // A head who married in has no parents in the register, and so no brothers or sisters.
        if (head_.at(pDNA) == 0 || relative.at(pDNA) != head_.at(pDNA))
            return "同辈";
        const bool isYounger = head_.at(person::born) < relative.at(person::born);
        return isYounger ? bySex(relative, "弟弟", "妹妹") : bySex(relative, "兄长", "姐姐");
    }

    /// A grandchild is named after whichever parent was born to the head, the father as well as the mother.
    Label grandchild(const Record& relative) const {
        const auto line = childLines_.find(relative.at(pDNA));
        if (line == childLines_.end())
            return byMarriage(relative, "孙媳妇", "孙女婿", "孙辈");
        return line->second ? bySex(relative, "孙子", "孙女") : bySex(relative, "外孙", "外孙女");
    }

    Label grandparent(const Record& relative) const {
        if (relative.at(iDNA) == head_.at(gDNA))
            return parents_.woman.get(pDNA) != 0 ? bySex(relative, "外祖父", "外祖母") : "祖父辈";
        const int fathersLine = parents_.man.get(pDNA);
        return fathersLine != 0 && relative.at(iDNA) == fathersLine ? bySex(relative, "祖父", "祖母") : "祖父辈";
    }

    Record head_;
    Pair parents_;
    /// The line of each child of the head, and whether that child is a son.
    std::map<int, bool> childLines_;
};

} // namespace

void calRelation() {
    const Viewpoint head(dataToolClass::returnBossData());
    for (const Record& member : game().familyData)
        member.set(person::relation, RelationTranslateClass::RelationTranslate(head.labelOf(member)));
}

} // namespace calRelationClass
