#pragma once

#include "core/state/record.h"

/// The page of one person.
namespace peopleDetailWindowClass {

/// Whose page it is: the person's own record, so that what the page changes lasts.
struct PersonArgs {
    Record peopleData;
};

/// Shows a person's page over the other windows.
void showPerson(const Record& someone);
/// The person whose page was shown last, for the windows that it opens.
Record shownPerson();

} // namespace peopleDetailWindowClass
