#pragma once

#include <string>
#include <string_view>

/// The question that ends a person's service: "comfirmRemovePeopleWindow", which acts on the person of the detail
/// window.
namespace comfirmRemovePeopleWindowClass {

/// How the person leaves.
struct LeavingArgs {
    std::string RemoveOrRetire = "remove";   ///< Or "retire".
    std::string removePeopleType = "family"; ///< Or "staff".
};

/// Asks `question` before the person of the detail window leaves as `args` says.
void open(const LeavingArgs& args, std::string_view question);

} // namespace comfirmRemovePeopleWindowClass
