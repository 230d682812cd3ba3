/*
 * Reads a spreadsheet package into grids of text. It follows links: the package's own lead to the
 * main document, whose links lead to the shared strings and to the file behind each tab. One
 * reader serves all sheets, since they share the string table and the remaining allowance of cells
 * and text. The shared strings must be loaded before the first grid, because cells refer to them
 * by position.
 */
#include "formats/xlsx/workbook.h"

#include "formats/xlsx/package.h"

#include <algorithm>
#include <charconv>
#include <map>
#include <optional>
#include <string_view>

#include <fmt/format.h>

namespace xlsx {
namespace {

// A tiny file can name a far-off cell, or one long string a million times, so the result has limits of its own.
constexpr std::size_t maxCells = 1'000'000;
constexpr std::size_t maxTextBytes = 32 << 20;

// Enough for 18,278 columns, up to "ZZZ", and few enough that the column number cannot overflow.
constexpr std::size_t maxColumnLetters = 3;

/// A link from one file of the package to another.
struct Relationship {
    std::string type;
    std::string target; ///< From the package's root.
};

using Relationships = std::map<std::string, Relationship>;

/// The links of a file by their ids; those of the package itself for the empty name.
Relationships relationshipsOf(Package& package, const std::filesystem::path& source) {
    // "xl/workbook.xml" has its links in "xl/_rels/workbook.xml.rels"; the empty name gives
    // "_rels/.rels".
    const std::filesystem::path folder = source.parent_path();
    const pugi::xml_document list =
        package.readXml(((folder / "_rels" / source.filename()) += ".rels").generic_string());
    Relationships links;
    for (const pugi::xml_node link : list.child("Relationships").children("Relationship")) {
        // A relative target is joined to the source's folder: "worksheets/sheet1.xml" becomes
        // "xl/worksheets/sheet1.xml". One that starts with a slash replaces the folder, and
        // `relative_path` then drops the slash, as names in the archive have none.
        const std::filesystem::path target = (folder / link.attribute("Target").value()).lexically_normal();
        links[link.attribute("Id").value()] = {link.attribute("Type").value(), target.relative_path().generic_string()};
    }
    return links;
}

// Types are long URIs whose beginning differs between variants of the standard, so only the ending
// is compared. If several links match, the one with the lowest id in string order wins.
std::optional<std::string> targetOfType(const Relationships& links, std::string_view typeEnding) {
    for (const auto& [id, link] : links) {
        if (link.type.ends_with(typeEnding)) {
            return link.target;
        }
    }
    return std::nullopt;
}

/// The number that the whole of `text` spells.
template <typename Number>
std::optional<Number> parse(std::string_view text) {
    Number number{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // Stopping early counts as failure, so "12a" gives nothing rather than 12.
    if (error != std::errc{} || end != text.data() + text.size()) {
        return std::nullopt;
    }
    return number;
}

/// A string item is one piece of text, or several runs that differ in style.
std::string textOfString(pugi::xml_node item) {
    // Only `t` and the runs are read, so phonetic hints, which sit in other elements, stay out of
    // the text.
    std::string text = item.child_value("t");
    for (const pugi::xml_node run : item.children("r")) {
        text += run.child_value("t");
    }
    return text;
}

/// Writers store 0.1 as "0.10000000000000001"; the designer typed the former.
std::string textOfNumber(std::string_view stored) {
    const std::optional<double> number = parse<double>(stored);
    return number ? fmt::to_string(*number) : std::string(stored);
}

/// Rows count from 1. One without a number follows the one before it.
std::size_t rowNumber(pugi::xml_node row, std::size_t previous) {
    const pugi::xml_attribute stated = row.attribute("r");
    // An unreadable number becomes 0, which no valid row has, and so shares the check below.
    const std::size_t number = stated ? parse<std::size_t>(stated.value()).value_or(0) : previous + 1;
    if (number == 0) {
        throw Error("a row has a bad number");
    }
    return number;
}

/// Columns count from 1: "C7" lies in column 3 and "AA7" in column 27.
std::size_t columnNumber(pugi::xml_node cell, std::size_t previous) {
    const std::string_view reference = cell.attribute("r").value();
    if (reference.empty()) {
        return previous + 1;
    }
    const std::string_view letters = reference.substr(0, reference.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZ"));
    if (letters.empty() || letters.size() > maxColumnLetters) {
        throw Error("a cell has a bad reference");
    }
    std::size_t number = 0;
    for (const char letter : letters) {
        // Base 26 with digits from 1 to 26: "BC" gives 2, then 2 * 26 + 3 = 55.
        number = number * 26 + static_cast<std::size_t>(letter - 'A' + 1);
    }
    return number;
}

/// Turns the sheets of one workbook into grids, and keeps their total size within the limits.
class GridReader {
public:
    void readSharedStrings(const pugi::xml_document& strings) {
        for (const pugi::xml_node item : strings.child("sst").children("si")) {
            // Empty items are kept too, since leaving one out would shift the index of all that
            // follow.
            sharedStrings_.push_back(textOfString(item));
        }
    }

    // The grid grows only for cells with text, so a blank but styled cell far away costs nothing.
    // With text in B1 and A3, the width is 2 and the height 3; the skipped second row is padded at
    // the end, and 6 cells are charged.
    std::vector<Row> readGrid(const pugi::xml_document& sheet) {
        std::vector<Row> rows;
        std::size_t width = 0;
        std::size_t y = 0;
        for (const pugi::xml_node row : sheet.child("worksheet").child("sheetData").children("row")) {
            y = rowNumber(row, y);
            std::size_t x = 0;
            for (const pugi::xml_node cell : row.children("c")) {
                x = columnNumber(cell, x);
                if (std::string text = textOfCell(cell); !text.empty()) {
                    width = std::max(width, x);
                    // The larger height is kept because rows may come out of order; a smaller one
                    // would cut off rows already read.
                    grow(rows, width, std::max(rows.size(), y), text.size());
                    rows[y - 1].resize(width);
                    rows[y - 1][x - 1] = std::move(text);
                }
            }
        }
        for (Row& row : rows) {
            row.resize(width);
        }
        // `grow` has held the final size within `cellsLeft_`, so this cannot wrap. A sheet without
        // text costs nothing.
        cellsLeft_ -= rows.size() * width;
        return rows;
    }

private:
    void grow(std::vector<Row>& rows, std::size_t width, std::size_t height, std::size_t newTextBytes) {
        // Dividing avoids the overflow that multiplying by a huge row number could cause. `width`
        // is at least 1 here, as columns count from 1. With 1,000,000 cells left and 3 columns,
        // 333,333 rows still pass. The check precedes the resize, so an excessive size is never
        // allocated.
        if (height > cellsLeft_ / width || newTextBytes > textBytesLeft_) {
            throw Error("too large: too many cells or too much text");
        }
        textBytesLeft_ -= newTextBytes;
        rows.resize(height);
    }

    std::string textOfCell(pugi::xml_node cell) const {
        const std::string_view type = cell.attribute("t").as_string("n");
        const std::string_view value = cell.child_value("v");
        // Inline text lies in `is`, not in `v`, so this case must come before the test for an
        // empty value.
        if (type == "inlineStr") {
            return textOfString(cell.child("is"));
        }
        if (value.empty()) {
            return {};
        }
        if (type == "s") {
            return sharedString(value);
        }
        if (type == "b") {
            return value == "0" ? "False" : "True";
        }
        // Other types, such as a formula's text or an error code, pass through as stored.
        return type == "n" ? textOfNumber(value) : std::string(value);
    }

    const std::string& sharedString(std::string_view reference) const {
        const std::optional<std::size_t> index = parse<std::size_t>(reference);
        if (!index || *index >= sharedStrings_.size()) {
            throw Error("a cell names a shared string that does not exist");
        }
        return sharedStrings_[*index];
    }

    std::vector<std::string> sharedStrings_;
    // Both allowances run down across all sheets. A shared string is charged each time a cell uses
    // it.
    std::size_t cellsLeft_ = maxCells;
    std::size_t textBytesLeft_ = maxTextBytes;
};

std::vector<Sheet> readSheets(Package& package) {
    const std::optional<std::string> workbookName = targetOfType(relationshipsOf(package, ""), "/officeDocument");
    if (!workbookName) {
        throw Error("not a workbook: it has no main document");
    }
    const pugi::xml_document workbook = package.readXml(*workbookName);
    const Relationships links = relationshipsOf(package, *workbookName);

    GridReader reader;
    // A workbook without shared strings is valid; a cell that refers to one then fails in
    // `sharedString`.
    if (const std::optional<std::string> strings = targetOfType(links, "/sharedStrings")) {
        reader.readSharedStrings(package.readXml(*strings));
    }
    std::vector<Sheet> sheets;
    for (const pugi::xml_node tab : workbook.child("workbook").child("sheets").children("sheet")) {
        // The file spells this attribute with a prefix, usually "r:id", which the package has
        // removed by now.
        const auto link = links.find(tab.attribute("id").value());
        if (link == links.end()) {
            throw Error("a sheet has no file");
        }
        sheets.push_back({tab.attribute("name").value(), reader.readGrid(package.readXml(link->second.target))});
    }
    if (sheets.empty()) {
        throw Error("not a workbook: it has no sheets");
    }
    return sheets;
}

} // namespace

std::vector<Sheet> readWorkbook(const std::filesystem::path& file) {
    try {
        // Opened inside the `try`, so that a failure to open the file also gets its name in the
        // message.
        Package package(file);
        return readSheets(package);
    } catch (const Error& error) {
        throw Error(fmt::format("Cannot read the workbook {}: {}", file.string(), error.what()));
    }
}

} // namespace xlsx
