#pragma once

#include "core/state/record.h"

/// The page of one person.
namespace peopleDetailWindowClass {

/// Whose page it is: the person's own record, so that what the page changes lasts.
inline Record peopleData;

/// Shows a person's page over the other windows.
void showPerson(const Record& someone);

} // namespace peopleDetailWindowClass
