#pragma once

/// What the session keeps of the firm, its branches, its rivals and its strategies.
struct FirmSession {};
