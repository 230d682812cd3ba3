#pragma once

#include <string>

/// The question that ends a person's service: "comfirmRemovePeopleWindow", which acts on the person of the detail
/// window. Its opener sets these two and the child "mainText".
namespace comfirmRemovePeopleWindowClass {
inline std::string RemoveOrRetire = "remove";   ///< Or "retire".
inline std::string removePeopleType = "family"; ///< Or "staff".
} // namespace comfirmRemovePeopleWindowClass
