#pragma once

/// What the session keeps of the family, the mansion, marriages and heirlooms.
struct FamilySession {};
