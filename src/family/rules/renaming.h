#pragma once

#include "core/state/record.h"

// Full names are unique in the family and the staff. Each check returns the key of its refusal, or nothing.

/// How long a typed name may be when its editing ends, in UTF-16 units.
int longestTypedName();
/// What is left of a typed name when its editing ends.
std::string cutTypedName(std::string_view typed);

/// Why a person cannot take this given name.
std::string_view obstacleToGivenName(const Record& someone, std::string_view givenName);
void changeGivenName(const Record& someone, std::string_view givenName);

/// Why the head and the head's children cannot take this surname.
std::string_view obstacleToSurname(std::string_view surname);
/// Renames the head, the head's children and those yet to be born. Everybody else keeps their surname.
void changeFamilySurname(std::string_view surname);
