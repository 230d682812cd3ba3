#include "engine/text/text_layout.h"

#include "engine/hash.h"
#include "engine/text/font.h"
#include "engine/text/markup.h"
#include "engine/text/tints.h"
#include "engine/text/utf8.h"

#include <linebreak.h>

#include <algorithm>
#include <string>
#include <unordered_map>
#include <utility>

namespace engine {
namespace {

/// Absorbs rounding, so that a text fits a box that was sized from it.
constexpr float fitTolerance = 0.01f;
constexpr std::size_t layoutsPerGeneration = 2048;
/// A few long texts, such as one that changes every day, would otherwise keep gigabytes until thousands of others came.
constexpr std::size_t bytesPerGeneration = std::size_t{8} << 20;

bool isBlank(char32_t character) {
    return character == U' ' || character == U'\u3000';
}

std::vector<StyledCharacter> readCharacters(std::string_view text, const TextFormat& format) {
    if (format.markup)
        return parseMarkup(text);
    std::vector<StyledCharacter> characters;
    for (std::size_t offset = 0; offset < text.size();) {
        const std::size_t start = offset;
        characters.push_back({utf8::next(text, offset), start});
    }
    return characters;
}

/// For each character, one of libunibreak's verdicts on ending the line after it.
std::vector<char> findBreaks(const std::vector<StyledCharacter>& characters) {
    [[maybe_unused]] static const bool prepared = (init_linebreak(), true);
    std::vector<utf32_t> text(characters.size());
    std::ranges::transform(characters, text.begin(), &StyledCharacter::character);
    std::vector<char> breaks(text.size());
    // The English rules know which way curly quotes face and leave Chinese as it should be; the Chinese ones
    // would break a word at its apostrophe.
    set_linebreaks_utf32(text.data(), text.size(), "en", breaks.data());
    return breaks;
}

/// Fills lines greedily from the left.
class LineFiller {
public:
    LineFiller(const TextFormat& format, float maxWidth, std::size_t characters) : maxWidth_(maxWidth) {
        layout_.format = format;
        layout_.glyphs.reserve(characters);
    }

    void add(const StyledCharacter& styled, bool mayBreakAfter) {
        if (styled.character == U'\n') {
            endLine(glyphs().size(), pen_);
            return;
        }
        const TextFormat& format = layout_.format;
        const bool bold = format.bold || styled.bold || (styled.tint && isEmphasisTint(*styled.tint));
        const float advance = font::advance(styled.character, bold) * format.size + format.letterSpacing;
        // Blanks hang over the edge rather than open a line.
        while (!isBlank(styled.character) && pen_ + advance > maxWidth_ + fitTolerance && lineStart_ < glyphs().size())
            wrap();
        glyphs().push_back({styled.character, styled.offset, 0, pen_, advance, bold, styled.tint});
        pen_ += advance;
        if (mayBreakAfter)
            lastBreak_ = glyphs().size();
    }

    TextLayout finish() {
        endLine(glyphs().size(), pen_);
        const TextFormat& format = layout_.format;
        layout_.lineCount = static_cast<int>(lineWidths_.size());
        layout_.size = {std::ranges::max(lineWidths_),
                        static_cast<float>(layout_.lineCount) * format.size * format.lineHeight};

        const float slackOnLeft = format.align == TextAlign::left ? 0 : format.align == TextAlign::center ? 0.5f : 1;
        for (PlacedGlyph& glyph : glyphs())
            glyph.x += (layout_.size.x - lineWidths_[static_cast<std::size_t>(glyph.line)]) * slackOnLeft;
        return std::move(layout_);
    }

private:
    std::vector<PlacedGlyph>& glyphs() { return layout_.glyphs; }

    /// The width of the current line up to `end`, without the blanks it ends in.
    float inkedWidth(std::size_t end) {
        while (end > lineStart_ && isBlank(glyphs()[end - 1].character))
            --end;
        return end > lineStart_ ? glyphs()[end - 1].x + glyphs()[end - 1].advance : 0;
    }

    void wrap() {
        const bool canBreak = lastBreak_ > lineStart_;
        layout_.splitsWord = layout_.splitsWord || !canBreak;
        const std::size_t end = canBreak ? lastBreak_ : glyphs().size();
        endLine(end, inkedWidth(end));
    }

    /// Closes the current line before glyph `end` and carries the glyphs after it to the next. A line set flush right
    /// or centred is placed by its ink, so that a figure's trailing blank does not push it off its column.
    void endLine(std::size_t end, float width) {
        for (std::size_t index = lineStart_; index < end; ++index)
            glyphs()[index].line = static_cast<int>(lineWidths_.size());
        const bool placedByInk = layout_.format.align != TextAlign::left;
        lineWidths_.push_back(placedByInk || width > maxWidth_ + fitTolerance ? inkedWidth(end) : width);
        lineStart_ = end;
        pen_ = 0;
        for (std::size_t index = end; index < glyphs().size(); ++index) {
            glyphs()[index].x = pen_;
            pen_ += glyphs()[index].advance;
        }
    }

    TextLayout layout_;
    std::vector<float> lineWidths_;
    float maxWidth_;
    float pen_ = 0;
    std::size_t lineStart_ = 0;
    std::size_t lastBreak_ = 0;
};

/// A text's characters and where its lines may break, which every width it is laid out in shares: a label that shrinks
/// its text to fit tries several widths in a row.
class ReadText {
public:
    void read(std::string_view text, bool markup, bool wraps) {
        if (text != text_ || markup != markup_) {
            text_ = text;
            markup_ = markup;
            characters_ = readCharacters(text, {.markup = markup});
            breaks_.clear();
        }
        if (wraps && breaks_.size() != characters_.size())
            breaks_ = findBreaks(characters_);
    }

    const std::vector<StyledCharacter>& characters() const { return characters_; }
    const std::vector<char>& breaks() const { return breaks_; }

private:
    std::string text_;
    bool markup_ = false;
    std::vector<StyledCharacter> characters_;
    std::vector<char> breaks_;
};

TextLayout computeLayout(std::string_view text, const TextFormat& format, float maxWidth) {
    static ReadText read;
    read.read(text, format.markup, maxWidth != unlimitedWidth);
    const std::vector<StyledCharacter>& characters = read.characters();
    const std::vector<char>& breaks = read.breaks();
    LineFiller filler(format, maxWidth, characters.size());
    for (std::size_t index = 0; index < characters.size(); ++index)
        filler.add(characters[index], index < breaks.size() && breaks[index] == LINEBREAK_ALLOWBREAK);
    return filler.finish();
}

/// Remembers layouts in two generations: whatever goes unused for a whole generation is dropped. A generation ends
/// after so many layouts or so many bytes.
class LayoutCache {
public:
    TextLayoutPtr get(std::string_view text, const TextFormat& format, float maxWidth) {
        const std::size_t key = hashOf(text, format.size, format.bold, format.align, format.lineHeight,
                                       format.letterSpacing, format.markup, maxWidth);
        if (young_.size() >= layoutsPerGeneration || youngBytes_ >= bytesPerGeneration) {
            old_ = std::exchange(young_, {});
            oldBytes_ = std::exchange(youngBytes_, 0);
        }
        if (auto survivor = old_.extract(key)) {
            oldBytes_ -= survivor.mapped().bytes();
            youngBytes_ += survivor.mapped().bytes();
            young_.insert(std::move(survivor));
        }

        Entry& entry = young_[key];
        if (!entry.layout || entry.text != text || entry.maxWidth != maxWidth || entry.layout->format != format) {
            youngBytes_ -= entry.bytes();
            entry = {std::string(text), maxWidth, std::make_shared<TextLayout>(computeLayout(text, format, maxWidth))};
            youngBytes_ += entry.bytes();
        }
        return entry.layout;
    }

    std::size_t bytes() const { return youngBytes_ + oldBytes_; }

private:
    struct Entry {
        std::string text;
        float maxWidth = 0;
        TextLayoutPtr layout;

        std::size_t bytes() const {
            return text.capacity() +
                   (layout ? sizeof(TextLayout) + layout->glyphs.capacity() * sizeof(PlacedGlyph) : 0);
        }
    };

    std::unordered_map<std::size_t, Entry> young_;
    std::unordered_map<std::size_t, Entry> old_;
    std::size_t youngBytes_ = 0;
    std::size_t oldBytes_ = 0;
};

LayoutCache& layoutCache() {
    static LayoutCache cache;
    return cache;
}

} // namespace

float TextLayout::baseline(int line) const {
    return format.size * (format.lineHeight * (static_cast<float>(line) + 0.5f) + font::baselineBelowMiddle);
}

TextLayoutPtr layoutText(std::string_view text, const TextFormat& format, float maxWidth) {
    LayoutCache& cache = layoutCache();
    // Most texts fit, and then one layout serves every width.
    TextLayoutPtr unwrapped = cache.get(text, format, unlimitedWidth);
    return unwrapped->size.x <= maxWidth + fitTolerance ? unwrapped : cache.get(text, format, maxWidth);
}

std::size_t cachedLayoutBytes() {
    return layoutCache().bytes();
}

std::vector<char32_t> missingGlyphs(std::string_view text) {
    std::vector<char32_t> missing;
    for (const char32_t character : utf8::decode(text)) {
        if (!font::hasGlyph(character, false) || !font::hasGlyph(character, true))
            missing.push_back(character);
    }
    return missing;
}

} // namespace engine
