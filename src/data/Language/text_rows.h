#pragma once

#include <span>

/// One key with its text in every language.
struct TextRow {
    const char* key;
    const char* simplified;
    const char* traditional;
    const char* english;
};

/// The rows of assets/text/ in table order. The build generates the definition (tools/text/embed).
std::span<const TextRow> embeddedTextRows();

/// The lines of assets/text/skip.txt, generated likewise.
std::span<const char* const> embeddedSkipList();
