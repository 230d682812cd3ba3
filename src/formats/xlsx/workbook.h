#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

/// Reads the cell texts of an Office Open XML spreadsheet. Styles, formulas and dates are not interpreted.
namespace xlsx {

/// The file is missing, damaged, too large or no workbook. The message says which, and names the file.
class Error : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

using Row = std::vector<std::string>;

/// A grid from cell A1 to the last cell that holds something. All rows have one length, and an empty cell is "".
struct Sheet {
    std::string name;
    std::vector<Row> rows;
};

/// The sheets of a workbook in the order of their tabs; there is at least one. A number reads as its shortest decimal
/// form, a truth value as "True" or "False", a formula as its stored result. Throws `Error`.
std::vector<Sheet> readWorkbook(const std::filesystem::path& file);

} // namespace xlsx
