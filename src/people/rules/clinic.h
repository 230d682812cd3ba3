#pragma once

#include "core/state/record.h"

#include <string_view>

/// A city's clinic treats the family's sick. The larger the city, the graver the illness it takes on.
namespace yiguanWindowClass {

/// The lowest health that a clinic in a city of this rank accepts.
int lowestTreatableHealth(std::string_view cityRank);
/// The sick members of the family whom this city can treat.
RecordList treatablePatients(std::string_view cityName);

/// The physician's terms for one attempt.
struct Treatment {
    int treatCost = 0; ///< Rises with the illness and the years, and steeply from fifty on.
    int treatRate = 0; ///< The chance of a cure, in percent.
};
Treatment quoteTreatment(const Record& patient);
/// Pays for one attempt, and says whether it cured the patient.
bool attemptCure(const Record& patient, Treatment terms);

} // namespace yiguanWindowClass
