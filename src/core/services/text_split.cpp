/*
 * Cuts a text into pages by estimating the width of its characters, without asking the font. Split
 * feeds a Page one character at a time until the page refuses one, then splits the remainder by
 * calling itself. Since each call appends its own page after those of the remainder, the pages
 * come out last first, and dialoguePages reverses them.
 */
#include "core/services/text_split.h"

#include "core/services/texts.h"
#include "core/state/settings.h"
#include "engine/text/utf8.h"

#include <algorithm>

namespace TextSplit {
namespace {

/// Takes characters until it has its lines.
class Page {
public:
    Page(float fontSize, float maxWidth, int maxLine) : fontSize_(fontSize), maxWidth_(maxWidth), maxLine_(maxLine) {}

    /// False if the character belongs on the next page.
    bool take(char32_t character) {
        // This comes before the check for a full page, so a span that starts right after the last
        // line still goes on this page as a whole.
        if (character == '<')
            beginTag();
        if (lines_ >= maxLine_ && tagsToClose_ == 0)
            return false;
        engine::utf8::append(text_, character);
        if (character == '\n')
            endLine();
        else if (!inTag_)
            widen(character);
        // Ending the tag last keeps the '>' itself out of the width.
        if (character == '>')
            endTag();
        return true;
    }

    const std::string& text() const { return text_; }

private:
    static constexpr float narrowCharacter = 0.6f;

    void beginTag() {
        // A span is over when both its opening and its closing tag have ended.
        if (tagsToClose_ == 0)
            tagsToClose_ = 2;
        inTag_ = true;
    }

    void endTag() {
        --tagsToClose_;
        inTag_ = false;
    }

    void endLine() {
        ++lines_;
        width_ = 0;
    }

    void widen(char32_t character) {
        width_ += character < 0x80 ? narrowCharacter * fontSize_ : fontSize_;
        // English breaks after a blank, so a line may run past maxWidth_ until the next one comes.
        const bool mayBreak = CoverClass::sysData.language != "EN" || character == ' ';
        if (width_ < maxWidth_ || !mayBreak)
            return;
        endLine();
        // The last line of a page gets no line feed, unless an open span carries on below it.
        if (lines_ < maxLine_ || tagsToClose_ >= 1)
            text_ += '\n';
    }

    float fontSize_;
    float maxWidth_;
    int maxLine_;
    std::string text_;
    int lines_ = 0;
    float width_ = 0;
    int tagsToClose_ = 0;
    bool inTag_ = false;
};

} // namespace

std::vector<std::string> Split(std::string_view oldText, float fontSize, float maxWidth, int maxLine) {
    Page page(fontSize, maxWidth, maxLine);
    std::vector<std::string> pages;
    for (std::size_t offset = 0; offset < oldText.size();) {
        // Taken before next moves the offset, so the remainder starts with the refused character.
        const std::string_view rest = oldText.substr(offset);
        if (!page.take(engine::utf8::next(oldText, offset))) {
            pages = Split(rest, fontSize, maxWidth, maxLine);
            break;
        }
    }
    // An empty text skips the loop and yields one empty page.
    pages.push_back(page.text());
    return pages;
}

std::vector<std::string> dialoguePages(std::string_view text) {
    // Pages are measured alike in every language.
    constexpr float pageFontSize = 46;
    // At size 46 a Chinese line breaks after its 37th character: 36 * 46 = 1656 still fits, 37 *
    // 46 = 1702 does not.
    constexpr float pageWidth = 1700;
    constexpr int pageLines = 2;
    std::vector<std::string> pages = Split(trans(text), pageFontSize, pageWidth, pageLines);
    std::ranges::reverse(pages);
    return pages;
}

} // namespace TextSplit
