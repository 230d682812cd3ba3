/*
 * Checks the workbook reader on a fixture from another program and on small archives built here.
 * writeWorkbook() wraps rows in the parts that a workbook needs and passes them to writeZip(), and
 * expectRefusal() then reads the same file. Each write replaces the file before it, so one test
 * can run through many cases.
 */
#include "formats/xlsx/workbook.h"

#include <fstream>
#include <map>

#include <gmock/gmock.h>
#include <unistd.h>
#include <zip.h>

namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

/// Written by a spreadsheet library, not by us.
const std::filesystem::path goodsWorkbook = "tests/formats/fixtures/goods.xlsx";

class Xlsx : public testing::Test {
protected:
    ~Xlsx() override { std::filesystem::remove(file); }

    void writeZip(const std::map<std::string, std::string>& contents) const {
        zip_t* archive = zip_open(file.c_str(), ZIP_CREATE | ZIP_TRUNCATE, nullptr);
        for (const auto& [name, bytes] : contents) {
            const zip_int64_t index =
                zip_file_add(archive, name.c_str(), zip_source_buffer(archive, bytes.data(), bytes.size(), 0), 0);
            zip_set_file_compression(archive, index, ZIP_CM_DEFLATE, 1);
        }
        ASSERT_EQ(zip_close(archive), 0);
    }

    /// One sheet of the given rows, with prefixed names and an absolute link, as some writers have them.
    void writeWorkbook(const std::string& rows, const std::string& sharedString = "") const {
        // The reader has to follow the links from _rels/.rels to the book and from there to the
        // sheet and the strings. The sheet's target counts from the root of the archive, the
        // strings' target from the book's folder.
        writeZip({
            {"_rels/.rels",
             "<Relationships><Relationship Id='a' Type='/officeDocument' Target='xl/book.xml'/></Relationships>"},
            {"xl/_rels/book.xml.rels",
             "<Relationships><Relationship Id='a' Type='/worksheet' Target='/xl/one.xml'/>"
             "<Relationship Id='b' Type='/sharedStrings' Target='strings.xml'/></Relationships>"},
            {"xl/book.xml", "<x:workbook><x:sheets><x:sheet name='One' r:id='a'/></x:sheets></x:workbook>"},
            {"xl/strings.xml", "<sst><si><t>" + sharedString + "</t></si></sst>"},
            {"xl/one.xml", "<x:worksheet><x:sheetData>" + rows + "</x:sheetData></x:worksheet>"},
        });
    }

    void expectRefusal(const std::string& reason) const {
        // The message must name the file as well as the reason.
        EXPECT_THAT([&] { xlsx::readWorkbook(file); },
                    ThrowsMessage<xlsx::Error>(testing::AllOf(HasSubstr(file.string()), HasSubstr(reason))));
    }

    const std::filesystem::path file =
        std::filesystem::path(testing::TempDir()) / ("quellmark-" + std::to_string(getpid()) + ".xlsx");
};

TEST_F(Xlsx, ReadsEveryKindOfCellThatAnotherProgramWrote) {
    const std::vector<xlsx::Sheet> sheets = xlsx::readWorkbook(goodsWorkbook);

    std::vector<xlsx::Row> expected = {
        {"id", "name", "price", "weight"},
        {"pingguo", "苹果", "12", "0.1"},
        {},
        {"li", "雪梨 ", "24", "", "True", "R&D <1>"},
    };
    for (xlsx::Row& row : expected) {
        // Each row is as wide as the widest one, even the empty row. The last cell lies in column
        // AB, 26 + 2 = 28.
        row.resize(28);
    }
    expected[3][27] = "yizhou";
    // Stops here on a wrong count, since the lines below index both sheets.
    ASSERT_EQ(sheets.size(), 2);
    EXPECT_EQ(sheets[0].name, "商品");
    EXPECT_EQ(sheets[0].rows, expected);
    EXPECT_TRUE(sheets[1].rows.empty());
}

TEST_F(Xlsx, ReadsInlineStringsAndCellsWithoutAPosition) {
    // A cell without a position follows the one before it, so 1E3 lands in C2, after B2. The text
    // 007 keeps its zeros, while numbers are written anew. The last row holds only a styled cell
    // in the sheet's farthest corner, which must not stretch the result to 1048576 rows of 16384
    // columns.
    writeWorkbook("<row><c t='inlineStr'><is><t>zao</t></is></c><c/><c><v>0.10000000000000001</v></c></row>"
                  "<row><c r='B2' t='str'><v>007</v></c><c><v>1E3</v></c></row>"
                  "<row r='1048576'><c r='XFD1048576' s='1'/></row>");

    EXPECT_EQ(xlsx::readWorkbook(file)[0].rows, (std::vector<xlsx::Row>{{"zao", "", "0.1"}, {"", "007", "1000"}}));
}

TEST_F(Xlsx, RefusesWhatIsNoWorkbook) {
    // Has to come first, while no file has been written yet.
    expectRefusal("No such file");
    std::ofstream(file) << "id,name,price\npingguo,apple,12\n";
    expectRefusal("Not a zip");
    writeZip({{"letter.txt", "hello"}});
    expectRefusal("not a workbook");
}

TEST_F(Xlsx, RefusesAWorkbookCutShort) {
    std::filesystem::copy_file(goodsWorkbook, file);
    // The size is signed so that the loop can end below zero. It only falls, because growing the
    // file again would fill it with zeros instead of its own bytes.
    for (auto size = static_cast<int>(std::filesystem::file_size(file)) - 1; size >= 0; size -= 37) {
        std::filesystem::resize_file(file, size);
        EXPECT_THROW(xlsx::readWorkbook(file), xlsx::Error) << size;
    }
}

TEST_F(Xlsx, RefusesDamagedAndOversizedSheets) {
    std::string oneStringOverAndOver;
    for (int row = 0; row < 100; ++row) {
        // Some 3 KB of rows that repeat one shared string of 1 MiB unfold to 100 MiB.
        oneStringOverAndOver += "<row><c t='s'><v>0</v></c></row>";
    }
    // Rows count from 1, a reference needs its column letters, and the table holds only string 0.
    // The single value in XFD1000 would need 1000 × 16384 cells, and the row 2^64 - 1 would wrap
    // to 0 if one were added in 64 bits.
    const std::pair<std::string, std::string> cases[] = {
        {"<row><c>", "damaged"},
        {"<row r='0'/>", "bad number"},
        {"<row><c r='7'/></row>", "bad reference"},
        {"<row><c t='s'><v>1</v></c></row>", "shared string"},
        {"<row r='1000'><c r='XFD1000'><v>1</v></c></row>", "too large"},
        {"<row r='18446744073709551615'><c r='B1'><v>1</v></c></row>", "too large"},
        {oneStringOverAndOver, "too large"},
        {std::string(33 << 20, ' '), "too large"},
    };
    for (const auto& [rows, reason] : cases) {
        // Cut to 60 characters, since the last case is 33 MiB long.
        SCOPED_TRACE(rows.substr(0, 60));
        writeWorkbook(rows, std::string(1 << 20, 'x'));
        expectRefusal(reason);
    }
}

} // namespace
