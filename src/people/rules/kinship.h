#pragma once

namespace calRelationClass {
/// Rewrites what everyone in the register is to the head. The labels are stored in the language of the moment.
void calRelation();
} // namespace calRelationClass
