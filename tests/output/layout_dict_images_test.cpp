// Tests of layouts over the database on both engines: the stored kind of a dictionary picture
// decides whether its bytes are a picture, counter 0 is the first picture, a missing row answers
// -1106, a layout prints a dictionary value's picture ("_IMAGE_FLD") and note lines (ID_MEMO)
// from the table, QUERY and FLD_NAME items read with the form's values bound (never as SQL
// text), and a query prints one page per record (none, answering '0', without a printer).
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "core/basic_sessions.h"
#include "core/dir_files.h"
#include "data/dict_images.h"
#include "data/query.h"
#include "output/layout_items.h"
#include "tests/db/db_fixture.h"
#include "tests/output/layout_fakes.h"

namespace qzv {
namespace {

// Runs print layouts against a real database, each test once on SQLite and once on MariaDB. A test
// first stores dictionary rows through Save_Dict_Image or insert_row, then reads them back
// directly or through an O_Ini_Form_Data whose drawing lands in a Recording_Device. The session
// sid_ ties the steps together: it is passed when rows are saved, when the layout is built and
// when the PrePrn folder for SQL and layout files is found. Files and rows must therefore be in
// place before the layout is asked for a value or told to print.
class Layout_Dict_Images : public test::Db_Test {
protected:
    // The tests share keys such as T_ITEM / A1 / counter 1, and the query test expects exactly two
    // T_ITEM records, so rows left by another test would change the results.
    bool Starts_With_New_Database() const override { return true; }
    void SetUp() override {
        Db_Test::SetUp();
        if (HasFatalFailure()) return;
    }
};

TEST_P(Layout_Dict_Images, TheStoredKindDecidesAndCounterZeroIsTheFirst) {
    const std::string bytes = "BM-some-bitmap-bytes";
    // The bytes begin with "BM" but are stored as "JPG". Getting them back unchanged shows that
    // the kind column is consulted and not the bytes.
    ASSERT_EQ(Save_Dict_Image(sid_, "T_ITEM", "A1", 1, bytes, "JPG"), 0);
    ASSERT_EQ(Save_Dict_Image(sid_, "T_ITEM", "A1", 2, "%PDF-1.4", "PDF"), 0);
    std::string read;
    EXPECT_EQ(Read_Dict_Picture(sid_, "T_ITEM", "A1", 0, read), 0);
    EXPECT_EQ(read, bytes);
    // Emptied so that the next comparison cannot pass on the bytes left by the read before it.
    read.clear();
    EXPECT_EQ(Read_Dict_Picture(sid_, "T_ITEM", "A1", 1, read), 0);
    EXPECT_EQ(read, bytes);
    // The string still holds the bytes of counter 1 here, so the empty result proves that a row of
    // kind PDF clears it. The answer stays 0 because the row exists; only a missing row is an
    // error.
    EXPECT_EQ(Read_Dict_Picture(sid_, "T_ITEM", "A1", 2, read), 0);
    EXPECT_EQ(read, "");
    EXPECT_EQ(Read_Dict_Picture(sid_, "T_ITEM", "B9", 1, read), -1106);
}

TEST_P(Layout_Dict_Images, ALayoutPrintsTheValuesPictureAndNote) {
    ASSERT_EQ(Save_Dict_Image(sid_, "T_ITEM", "A1", 1, "BM-picture", "BMP"), 0);
    // The note is inserted as a row of its own because the Save_Dict_Image call carries only a
    // picture and its kind. The Arabic note has one line and the Latin one two, so the number of
    // drawn lines tells which was printed.
    insert_row("S_DICT_IMAGE_TBL", {{"COMP_ID", Get_Session_Comp_Id(sid_)},
                                    {"DICT_ID", "T_ITEM"},
                                    {"DICT_VAL", "A2"},
                                    {"COUNTER", "0001"},
                                    {"IMAGE_ANOTE", "سطر"},
                                    {"IMAGE_LNOTE", "first\r\nsecond"}});
    test::Fake_Form form;
    form.Session = sid_;
    Layout_Control item;
    item.Found = true;
    item.Text = "A1";
    item.Dict_Id = "T_ITEM";
    // The map keeps a copy, so changing item.Text afterwards leaves ITEM_ID at "A1".
    form.Controls["ITEM_ID"] = item;
    item.Text = "A2";
    form.Controls["NOTE_ITEM"] = item;
    test::Recording_Device device;
    O_Ini_Form_Data layout(sid_, &form, &device, pdPrinter);
    layout.Load_Lines({"[MAIN]", "BIDIMODE=LEFT", "[PIC]", "FUNC=_IMAGE_FLD", "CTRL=ITEM_ID",
                       "X=10", "Y=10", "W=50", "H=50", "[NOTES]", "FUNC=ID_MEMO", "CTRL=NOTE_ITEM",
                       "X=10", "Y=100", "W=100", "H=50", "RH=20"});
    layout.print(0);
    // One picture and two note lines; the Arabic note would have given two items in all.
    ASSERT_EQ(device.Items.size(), 3u);
    EXPECT_EQ(device.Items[0].What, "picture");
    EXPECT_EQ(device.Items[0].Text, "BM-picture");
    EXPECT_EQ(device.Items[1].Text, "first");
    EXPECT_EQ(device.Items[1].Rect.Top, 100);
    EXPECT_EQ(device.Items[2].Text, "second");
    // The second line starts one unit below the first row: 100 + RH 20 + 1 = 121.
    EXPECT_EQ(device.Items[2].Rect.Top, 121);
}

TEST_P(Layout_Dict_Images, QueriesAndLookupsBindTheFormsValues) {
    insert_row("S_DICT_IMAGE_TBL", {{"COMP_ID", Get_Session_Comp_Id(sid_)},
                                    {"DICT_ID", "T_ITEM"},
                                    {"DICT_VAL", "A1"},
                                    {"COUNTER", "0001"},
                                    {"IMAGE_ANAME", "12.345"},
                                    {"IMAGE_LNAME", "Photo"}});
    const std::string folder = Join_Path(Slash_Path(Get_Session_Path(sid_)), "PrePrn");
    std::filesystem::create_directories(folder);
    // The value ##ITEM_CODE is filled from the form's control of that name at each reading, so the
    // same file serves all the values typed below.
    std::ofstream(folder + "/name.sql") << "select IMAGE_ANAME, IMAGE_LNAME\n"
                                           "from &S_DICT_IMAGE_TBL\nwhere DICT_VAL = ##ITEM_CODE\n";
    test::Fake_Form form;
    form.Session = sid_;
    test::Recording_Device device;
    O_Ini_Form_Data layout(sid_, &form, &device, pdPrinter);
    layout.Load_Lines({"[Q]",
                       "FUNC=QUERY",
                       "P=name.sql",
                       "DEC=2",
                       "[QL]",
                       "FUNC=QUERY",
                       "P=name.sql",
                       "FLD_NAME=IMAGE_LNAME",
                       "[L]",
                       "FUNC=FLD_NAME",
                       "CTRL=ITEM_CODE",
                       "CTRL_FLD_NAME=DICT_VAL",
                       "TABLE_ID=S_DICT_IMAGE_TBL",
                       "FLD_NAME=IMAGE_ANAME;IMAGE_LNAME",
                       "[BAD]",
                       "FUNC=FLD_NAME",
                       "CTRL=ITEM_CODE",
                       "CTRL_FLD_NAME=DICT_VAL or 1=1",
                       "TABLE_ID=S_DICT_IMAGE_TBL",
                       "FLD_NAME=IMAGE_LNAME"});
    // The looked-up pointer is dereferenced unchecked, so the name must be one of the sections
    // loaded above.
    const auto value = [&](const char* name) {
        return layout.Function_Value(*layout.get_ini_data_by_name(name));
    };
    // B7 simply has no row. The other two would match the A1 row if pasted between single or
    // double quotes: 'A1' or '1'='1' is true for every record. Bound as values, they are only
    // unknown codes.
    for (const char* typed : {"B7", "A1' or '1'='1", "A1\" or \"1\"=\"1"}) {
        form.Text("ITEM_CODE", typed);
        EXPECT_EQ(value("Q"), "") << typed;
        EXPECT_EQ(value("L"), "") << typed;
    }
    form.Text("ITEM_CODE", "A1");
    // Q names no field and so gets the first selected column, IMAGE_ANAME; QL picks IMAGE_LNAME by
    // its name.
    EXPECT_EQ(value("Q"), "12.34");  // cut, not rounded
    EXPECT_EQ(value("QL"), "Photo");
    EXPECT_EQ(value("L"), "Photo");  // the layout is LATIN: the second field name
    EXPECT_EQ(value("BAD"), "");     // a key field that is no plain name reads nothing
}

TEST_P(Layout_Dict_Images, AQueryPrintsAPagePerRecord) {
    // B2 is saved before A1, so pages that start with A1 follow the query's order and not that of
    // saving.
    for (const char* value : {"B2", "A1"})
        ASSERT_EQ(Save_Dict_Image(sid_, "T_ITEM", value, 1, "BM", "BMP"), 0);
    const std::string folder = Join_Path(Slash_Path(Get_Session_Path(sid_)), "PrePrn");
    std::filesystem::create_directories(folder);
    // C=2 asks for two copies. The section has no FUNC or CTRL, and the layout gets no form, so
    // its text comes from the record's field of the same name.
    std::ofstream(folder + "/ITEM_LABEL.ini") << "[MAIN]\nC=2\n[DICT_VAL]\nX=1\nY=1\nW=50\nH=9\n";
    O_Query query;
    query.SQL() = Text_Lines{"select DICT_VAL from &S_DICT_IMAGE_TBL",
                             "where DICT_ID = \"T_ITEM\" order by DICT_VAL"};
    ASSERT_EQ(query.Open_Query(sid_), 0);
    test::Recording_Device device;
    O_Ini_Form_Data layout(sid_, nullptr, &device, pdPrinter);
    EXPECT_EQ(layout.Print_From_Query(query, "ITEM_LABEL"), Logic_True);
    std::vector<std::pair<std::string, int>> pages;
    for (const test::Drawn& d : device.Items) pages.emplace_back(d.Text, d.Page);
    // The copies are whole runs, A1 B2 A1 B2 and not A1 A1 B2 B2, and the page count runs on from
    // the first copy into the second.
    EXPECT_EQ(pages, (std::vector<std::pair<std::string, int>>{
                         {"A1", 1}, {"B2", 2}, {"A1", 3}, {"B2", 4}}));
    // No document could start (no printer): nothing drawn and no success, nor for a record.
    test::Recording_Device none;
    // Begin_Doc now answers false, as it would without a printer.
    none.Printers = false;
    O_Ini_Form_Data nowhere(sid_, nullptr, &none, pdPrinter);
    EXPECT_EQ(nowhere.Print_From_Query(query, "ITEM_LABEL"), Logic_False);
    O_Flds record;
    record.Add_Text_Fld("DICT_VAL", "A1");
    EXPECT_EQ(nowhere.Print_From_Flds(record, "ITEM_LABEL"), Logic_False);
    EXPECT_TRUE(none.Items.empty());
    // Two attempts leave a count of two, so End_Doc is called even after Begin_Doc has refused.
    EXPECT_EQ(none.Ends, 2);
}

INSTANTIATE_TEST_SUITE_P(Backends, Layout_Dict_Images, ::testing::Values("sqlite", "mariadb"));

}  // namespace
}  // namespace qzv
