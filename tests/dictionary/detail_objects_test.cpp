// Tests of detail rows: cells of column properties, row operations in memory (forgetting a row
// against marking it deleted, exact value search, columns by name ignoring case, the counter),
// the header property names that key and extend the rows, references forgotten when their
// component goes, and the rows of a key read back in line order.
#include "dictionary/detail_objects.h"

#include <gtest/gtest.h>

#include "core/numbers.h"
#include "data/record_writes.h"
#include "tests/db/db_fixture.h"
#include "tests/dictionary/business_object_test_support.h"

namespace qzv {
namespace {

// A document of S_FORM_VALUES_TBL: the header's key KEY_VAL, lines numbered in ROW_NO with an
// item and a quantity.
class Doc_Object : public O_Abs_Basic_Class {
protected:
    using O_Abs_Basic_Class::O_Abs_Basic_Class;
    // Builds the header key first, then the attributes, because the columns are made with a
    // pointer to them. Header and lines use the same table: KEY_VAL ties a line to its document,
    // and Row_No is both a column and the counter.
    void Design() override {
        auto* doc = plat::Make<O_Property>(this);
        doc->set_Name("DOC");
        doc->set_Fld_Name("KEY_VAL");
        doc->Key_Order = 1;
        ID_Prop = doc;
        table_Info_name = "S_FORM_VALUES_TBL";
        attrs = plat::Make<O_Detailed_Attributes>(this);
        attrs->set_Name("LINES_ATTR");
        attrs->Table_Info_name = "S_FORM_VALUES_TBL";
        attrs->Counter_Col =
            test::Make_Detail_Column(this, attrs, "Row_No", PROPERTY_TEXT, "ROW_NO");
        test::Make_Detail_Column(this, attrs, "Item", PROPERTY_TEXT, "CTRL_NAME");
        test::Make_Detail_Column(this, attrs, "Qty", PROPERTY_TEXT, "CTRL_AVAL");
    }

public:
    O_Detailed_Attributes* attrs = nullptr;
};

class Lines_Detail : public O_Abs_Detail_Class {
protected:
    using O_Abs_Detail_Class::O_Abs_Detail_Class;
};

class Detail_Objects : public ::testing::Test {
protected:
    void SetUp() override {
        // The document's design creates the attributes during Make, so the detail can be bound to
        // them right afterwards.
        doc_ = plat::Make<Doc_Object>(nullptr);
        lines_ = plat::Make<Lines_Detail>(doc_);
        lines_->Assign_Detail_Attr(*doc_->attrs);
    }
    // The detail was made with the document as its owner and goes with it, so freeing the document
    // is enough.
    void TearDown() override { doc_->Free(); }
    // Appends a line of the item and quantity.
    void line(const char* item, const char* qty) {
        // Add_Empty_Row returns the new number of rows, so the index of the added row is one less.
        const int row = lines_->Add_Empty_Row() - 1;
        lines_->Get_Col("ITEM")->Set_AsText(row, item);
        lines_->Get_Col("QTY")->Set_AsText(row, qty);
    }
    // Gives the item cells in row order with a line break after each one, including the last,
    // which is why the expected texts end in a break.
    std::string items() const { return lines_->Get_Col("Item")->cells2stringlist().text(); }

    // Declared before the object pointers and so constructed first; the system tables are
    // registered before SetUp makes the document.
    Startup startup_{std::string(), Register_System_Tables};
    Doc_Object* doc_ = nullptr;
    Lines_Detail* lines_ = nullptr;
};

TEST_F(Detail_Objects, ColumnsAndCells) {
    ASSERT_EQ(lines_->Prop_Count(), 3);
    EXPECT_EQ(lines_->Detail_Attr, doc_->attrs);
    // Binding sets both directions: the detail knows its attributes and the attributes know their
    // detail.
    EXPECT_EQ(doc_->attrs->Detail_Class, lines_);
    EXPECT_EQ(doc_->Prop_Count(), 1);  // the columns are not header properties
    // Get_Col ignores case; Col_By_Fld_Name goes by the table column.
    EXPECT_EQ(lines_->Get_Col("qTy"), lines_->Get_Col("QTY"));
    EXPECT_EQ(lines_->Col_By_Fld_Name("CTRL_NAME")->Name(), "Item");
    EXPECT_EQ(lines_->Get_Col("NONE"), nullptr);

    // A new row takes the column's own value.
    lines_->Get_Col("QTY")->set_AsText("1");
    EXPECT_EQ(lines_->Add_Empty_Row(), 1);
    EXPECT_EQ(lines_->Get_Col("QTY")->Get_AsText(0), "1");
    // There is one row, so index 1 is already past the end. Reading outside the rows gives null on
    // either side and does not add a row.
    EXPECT_EQ(lines_->Get_Col("QTY")->Get_Value(1), nullptr);
    EXPECT_EQ(lines_->Get_Cell("QTY", -1), nullptr);
    // The row counts as filled because of the 1 taken from the column's own value. Once that cell
    // is cleared no text is left in the row, and it is empty.
    EXPECT_EQ(lines_->Empty_Row(0), Logic_False);
    lines_->Get_Col("QTY")->Set_AsText(0, "");
    EXPECT_EQ(lines_->Empty_Row(0), Logic_True);

    // Key fields: the header's key.
    doc_->ID_Prop->set_AsText("D1");
    const std::unique_ptr<O_Flds> keys = lines_->Key_Flds();
    ASSERT_EQ(keys->count(), 1);
    EXPECT_EQ(keys->get_text("KEY_VAL"), "D1");
}

TEST_F(Detail_Objects, RowOperations) {
    line("Bolt", "1");
    line("bolt", "2");
    line("Nut", "3");
    // Names and texts to search for, with the row expected; -1 means that no row matches.
    struct Find {
        std::vector<std::pair<const char*, const char*>> flds;
        int row;
    } finds[] = {
        {{{"Item", "bolt"}}, 1},
        {{{"ITEM", "Bolt"}, {"Qty", "1"}}, 0},
        {{{"Item", "Bolt"}, {"Qty", "2"}}, -1},
        {{{"Item", "Nut"}, {"Price", "3"}}, -1},  // no such column
        {{{"Item", "Bolt "}}, -1},
    };
    // Column names ignore case but values do not, so bolt skips Bolt at row 0 and finds row 1. The
    // fields have to match in the same row, an unknown column makes the search fail, and a
    // trailing blank counts as a difference.
    for (const Find& f : finds) {
        O_Flds flds;
        for (auto [name, text] : f.flds) flds.Add_Text_Fld(name, text);
        EXPECT_EQ(lines_->Value_Index(flds), f.row) << f.flds[0].second;
    }
    EXPECT_EQ(lines_->Get_Col("Item")->Value_Index("bolt"), 1);
    EXPECT_EQ(lines_->Get_Col("Item")->Value_Index("BOLT"), -1);

    // The counter starts at 1, not at the row index, and is padded to four digits, so the stored
    // texts sort in line order.
    lines_->Fill_Counter_Col(*doc_->attrs->Counter_Col);
    EXPECT_EQ(lines_->Get_Col("Row_No")->cells2stringlist().text(), "0001\r\n0002\r\n0003\r\n");

    lines_->Swap_Rows(0, 2);
    EXPECT_EQ(items(), "Nut\r\nbolt\r\nBolt\r\n");

    // The key stands in for that of a stored row, and lets the test follow this row through the
    // deletion and insertion below.
    lines_->Get_Row_Info(1)->FRow_Key = "S2";
    lines_->Mark_Delete(1);  // stays in memory, marked
    EXPECT_EQ(lines_->Rows_Count(), 3);
    EXPECT_EQ(lines_->Get_Row_Info(1)->FDeleted, Logic_True);
    // Deleting row 0 moves the marked row from 1 to 0. Its key has to move with it, or the mark
    // and the key would belong to another line.
    lines_->Delete_Detail(0);  // forgotten
    EXPECT_EQ(lines_->Rows_Count(), 2);
    EXPECT_EQ(items(), "bolt\r\nBolt\r\n");
    EXPECT_EQ(lines_->Get_Row_Info(0)->FRow_Key, "S2");
    // The remaining Bolt row has no key and is left out, so this list can be shorter than the
    // number of rows.
    EXPECT_EQ(lines_->Get_Rows_Row_Key_List().text(), "S2\r\n");

    // The row image goes by the table's column names, not by the property names Item and Qty.
    const std::unique_ptr<O_Flds> row = lines_->Get_Row(1);
    EXPECT_EQ(row->get_text("CTRL_NAME"), "Bolt");
    EXPECT_EQ(row->get_text("CTRL_AVAL"), "1");

    // Inserted before the first row; a search by the row image; columns and values as texts.
    O_Flds inserted;
    inserted.Add_Text_Fld("CTRL_NAME", "Screw");
    // The inserted record has no quantity, so the new cell takes the column's own value, 9.
    lines_->Get_Col("Qty")->set_AsText("9");
    lines_->Insert_Detail_Values(0, inserted);
    EXPECT_EQ(items(), "Screw\r\nbolt\r\nBolt\r\n");
    EXPECT_EQ(lines_->Get_Col("Qty")->Get_AsText(0), "9");
    // The row info is inserted along with the cells: the new row has an empty key and S2 moves on
    // to row 1.
    EXPECT_EQ(lines_->Get_Row_Info(0)->FRow_Key, "");
    EXPECT_EQ(lines_->Get_Row_Info(1)->FRow_Key, "S2");
    O_Flds qty;
    qty.Add_Text_Fld("CTRL_AVAL", "9");
    // Changes the quantity of row 2 and leaves its item alone, as the search for Bolt;9 below
    // confirms.
    lines_->Update_Detail_Values(2, qty);
    // The second argument is the row to start from. Rows 0 and 2 both hold 9, so starting at 0
    // finds 0 and starting at 1 passes over bolt and finds 2.
    EXPECT_EQ(lines_->Search4Row(qty, 0), 0);
    EXPECT_EQ(lines_->Search4Row(qty, 1), 2);
    // Names and values are separate lists joined by semicolons and paired by position. With both
    // empty there is no condition to fail, so the first row is the answer.
    EXPECT_EQ(lines_->Get_Columns_Index("Item;Qty", "Bolt;9"), 2);
    EXPECT_EQ(lines_->Get_Columns_Index("", ""), 0);
    EXPECT_EQ(doc_->attrs->Rows_Count(), 3);
    lines_->Get_Col("Qty")->Set_AsText(1, "0.126");
    lines_->Get_Col("Qty")->Format().set_Dec(2);
    // The cells are 9, 0.126 and 9; their sum 18.126 is expected after rounding to the column's
    // two decimals.
    EXPECT_EQ(lines_->Get_Col("Qty")->Summed_Value(), Round_Num(2, 18.126L));

    // Through a data table and back: the columns named like their table columns come back.
    O_Data_Table table;
    lines_->detail2data_table(table);
    // The table's columns carry the property names, so the cell is read as Item, and the table
    // takes its id from the detail's name.
    EXPECT_EQ(table.Columns_Count(), 3);
    EXPECT_EQ(table.Rows_Count(), 3);
    EXPECT_EQ(table.Get_Cell_AsText("Item", 2), "Bolt");
    EXPECT_EQ(table.F_Id, lines_->Name());
    // On the way back, columns are matched by the table column's name. Item alone is given one
    // here, so the quantities are not read from the data table.
    table.Column("Item")->F_Fld_Name = "CTRL_NAME";
    lines_->data_table2detail(table);
    EXPECT_EQ(items(), "Screw\r\nbolt\r\nBolt\r\n");
    EXPECT_EQ(lines_->Get_Col("Qty")->Get_AsText(0), "9");  // the column's own value

    // Drops the rows and the cells but keeps the columns, which can still be looked up.
    lines_->Init_Data();
    EXPECT_EQ(lines_->Rows_Count(), 0);
    EXPECT_EQ(lines_->Get_Col("Item")->Cells_Count(), 0);
}

TEST_F(Detail_Objects, PropertyNamesKeyAndExtendTheRows) {
    O_PropertyNames names;
    // A new item is named after its class with a number counted from 1. Once that name is cleared,
    // the display falls back to the class name without a number.
    EXPECT_EQ(names.Add()->prop_Name, "O_PropertyNameItem1");
    O_PropertyNameItem* second = names.Add();
    EXPECT_EQ(second->prop_Name, "O_PropertyNameItem2");
    second->prop_Name.clear();
    EXPECT_EQ(second->GetDisplayName(), "O_PropertyNameItem");

    auto* note = plat::Make<O_Property>(doc_);
    note->set_Name("NOTE");
    note->set_Fld_Name("CTRL_LVAL");
    // The property is made after the document's design, so it is added to the header by hand
    // before its name is used as a key.
    doc_->Add(note);
    // Three spellings of one entry: plain, with blanks and capitals, and an empty one.
    for (const char* name : {"note", " Note ", ""})
        doc_->attrs->KeyProperties.Add()->prop_Name = name;
    doc_->attrs->ExtraProperties.Add()->prop_Name = "doc";
    // Loaded turns the designed names into the working lists. Names are trimmed, put in capitals
    // and listed once, and empty ones are dropped, so the three key items leave a single NOTE.
    doc_->attrs->Loaded();
    EXPECT_EQ(doc_->attrs->Key_Properties.text(), "NOTE\r\n");
    EXPECT_EQ(doc_->attrs->Saved_Properties.text(), "DOC\r\n");
    // Filled once: later names are not taken in.
    doc_->attrs->KeyProperties.Add()->prop_Name = "DOC";
    doc_->attrs->Loaded();
    EXPECT_EQ(doc_->attrs->Key_Properties.text(), "NOTE\r\n");

    // The key fields and the saved row image take the named header properties.
    doc_->ID_Prop->set_AsText("D1");
    note->set_AsText("n1");
    const std::unique_ptr<O_Flds> keys = lines_->Key_Flds();
    // The named key property takes the place of the header's ID property: the one key field is
    // CTRL_LVAL with n1, and KEY_VAL is not among the keys.
    ASSERT_EQ(keys->count(), 1);
    EXPECT_EQ(keys->get_text("CTRL_LVAL"), "n1");
    O_Flds image;
    // DOC was named as an extra property, so its column and value are added to the image that is
    // saved for a row.
    lines_->Do_Saved_Flds_Event(image);
    EXPECT_EQ(image.get_text("KEY_VAL"), "D1");

    // Binding copies the names as written into the detail's lists.
    auto* bound = plat::Make<Lines_Detail>(doc_);
    bound->Assign_Detail_Attr(*doc_->attrs);
    // Unlike the list that Loaded fills, this copy keeps case, blanks and the empty line, and
    // includes the DOC added later. Code that reads Keys_Prop has to expect such raw names.
    EXPECT_EQ(bound->Keys_Prop.text(), "note\r\n Note \r\n\r\nDOC\r\n");
    EXPECT_EQ(bound->Extra_Prop.text(), "doc\r\n");
    bound->Free();
    // The later binding had replaced lines_ as the detail of these attributes. Freeing it leaves
    // null there and does not bring back the earlier detail.
    EXPECT_EQ(doc_->attrs->Detail_Class, nullptr);
}

TEST_F(Detail_Objects, PropertiesListColumnsAndForgetThemWhenTheyGo) {
    O_Properties& props = doc_->attrs->Properties;
    EXPECT_EQ(props.GetOwner(), doc_->attrs);
    // Handing a column to Add gives null and lists nothing. An entry is made by adding an empty
    // item and then setting its Aproperty.
    EXPECT_EQ(props.Add(lines_->Get_Col("Qty")), nullptr);
    EXPECT_EQ(props.count(), 0);

    auto* extra = test::Make_Detail_Column(doc_, doc_->attrs, "Extra", PROPERTY_TEXT, "CTRL_LVAL");
    O_PropertyItem* item = props.Add();
    EXPECT_EQ(item->GetDisplayName(), "O_PropertyItem");
    item->Aproperty = extra;
    // The item takes its display name from the property it refers to, and shows its class name
    // until one is set.
    EXPECT_EQ(item->GetDisplayName(), "Extra");
    doc_->attrs->Counter_Col = extra;
    doc_->attrs->Date_Prop = extra;
    // Three places refer to this column: the list item, the counter and the date property. Each
    // has to become null, or it would point to a freed component.
    extra->Free();
    EXPECT_EQ(item->Aproperty, nullptr);
    EXPECT_EQ(doc_->attrs->Counter_Col, nullptr);
    EXPECT_EQ(doc_->attrs->Date_Prop, nullptr);
}

TEST_F(Detail_Objects, ColumnsForgetTheirAttributesWhenTheyGo) {
    // A column of another owner hears of it as well as the header's own.
    plat::Owned<O_Detail_Property> loose(
        test::Make_Detail_Column(nullptr, doc_->attrs, "Loose", PROPERTY_TEXT, "CTRL_LVAL"));
    auto* other = plat::Make<O_Detailed_Attributes>(doc_);
    auto* moved = test::Make_Detail_Column(doc_, doc_->attrs, "Moved", PROPERTY_TEXT, "CTRL_LVAL");
    // The column starts under the first attributes and is moved, so freeing those must not clear
    // its new reference.
    moved->set_Detailed_Attributes(other);

    lines_->Free();  // the detail goes first: it lists the columns
    lines_ = nullptr;
    EXPECT_EQ(doc_->attrs->Detail_Class, nullptr);
    doc_->attrs->Free();
    // This column has no owner and is not among the document's components, so the loop below would
    // miss it.
    EXPECT_EQ(loose->Detailed_Attributes(), nullptr);
    // Looks at every column still owned by the document; those of the freed attributes must hold
    // null, and the moved one is left for the check after the loop.
    for (plat::Component* c : doc_->Components()) {
        if (auto* col = dynamic_cast<O_Detail_Property*>(c); col && col != moved) {
            EXPECT_EQ(col->Detailed_Attributes(), nullptr) << col->Name();
        }
    }
    EXPECT_EQ(moved->Detailed_Attributes(), other);
}

class Detail_Objects_Db : public test::Db_Test {
protected:
    bool Starts_With_New_Database() const override { return true; }
    void SetUp() override {
        Db_Test::SetUp();
        if (HasFatalFailure()) return;
        // Unlike the fixture in memory, the document is made with the session's id, which its
        // reads and deletes need to reach the test database.
        doc_ = plat::Make<Doc_Object>(nullptr, sid_);
        lines_ = plat::Make<Lines_Detail>(doc_);
        lines_->Assign_Detail_Attr(*doc_->attrs);
    }
    void TearDown() override {
        // Null when SetUp returned early after a fatal failure; TearDown still runs then.
        if (doc_) doc_->Free();
        Db_Test::TearDown();
    }
    Doc_Object* doc_ = nullptr;
    Lines_Detail* lines_ = nullptr;
};

TEST_P(Detail_Objects_Db, RowsOfAKeyInLineOrder) {
    // Stored out of line order, beside another document's line.
    for (auto [doc, row_no, item] : {std::tuple{"D1", "0002", "Nut"},
                                     {"D2", "0001", "Other"},
                                     {"D1", "0001", "Bolt"},
                                     {"D1", "0003", "Washer"}}) {
        O_Flds row;
        row.Add_Text_Fld("KEY_VAL", doc);
        row.Add_Text_Fld("ROW_NO", row_no);
        row.Add_Text_Fld("CTRL_NAME", item);
        ASSERT_EQ(Insert_System_Row(sid_, *Get_Sys_DB_Info(sid_), "S_FORM_VALUES_TBL", row), 0);
    }
    doc_->ID_Prop->set_AsText("D1");
    // Gives the detail content of its own, so that three rows after the read show that old rows
    // are replaced and not added to.
    lines_->Add_Empty_Row();  // replaced by the read
    // The lines were stored as 0002, 0001, 0003 and come back by ROW_NO as Bolt, Nut, Washer. The
    // line of D2 is kept out by the key.
    ASSERT_EQ(lines_->Disk2Class_By_Key(), Logic_True);
    ASSERT_EQ(lines_->Rows_Count(), 3);
    EXPECT_EQ(lines_->Get_Col("Item")->cells2stringlist().text(), "Bolt\r\nNut\r\nWasher\r\n");
    for (int row = 0; row < 3; ++row) {
        const O_Row_Info* info = lines_->Get_Row_Info(row);
        // A row that was read has its key and counts as existing but unchanged, in contrast to a
        // row added in memory, whose key is empty.
        EXPECT_FALSE(info->FRow_Key.empty());
        EXPECT_EQ(info->Exist(), Logic_True);
        EXPECT_EQ(info->FChanged, Logic_False);
        EXPECT_EQ(info->FDeleted, Logic_False);
    }

    // A key with no rows (a tricky one, bound) leaves an empty detail.
    doc_->ID_Prop->set_AsText(test::tricky_text);
    // Logic_True means that the read worked, not that rows were found; the three rows of D1 are
    // gone all the same.
    EXPECT_EQ(lines_->Disk2Class_By_Key(), Logic_True);
    EXPECT_EQ(lines_->Rows_Count(), 0);
}

TEST_P(Detail_Objects_Db, DeleteOfTheKeysRows) {
    for (const char* doc : {"D1", "D1", "D2"}) {
        O_Flds row;
        row.Add_Text_Fld("KEY_VAL", doc);
        ASSERT_EQ(Insert_System_Row(sid_, *Get_Sys_DB_Info(sid_), "S_FORM_VALUES_TBL", row), 0);
    }
    doc_->ID_Prop->set_AsText("D1");
    // The handler can refuse the deletion: setting its result to Logic_False makes the call return
    // -1054 before any row is removed, so all three are still there.
    lines_->Before_Delete = [](T_Logic& result) { result = Logic_False; };
    EXPECT_EQ(lines_->Del_From_Disk(), -1054);
    EXPECT_EQ(count("S_FORM_VALUES_TBL"), 3);
    // Taken off again, since the handler would refuse the second deletion as well.
    lines_->Before_Delete = nullptr;
    int rows_told = 0;
    lines_->On_Delete_Row = [&](O_Row_Info&, O_Flds&) { ++rows_told; };
    // Reads the two rows of D1 into the detail before they are deleted; the event is then told of
    // each of them.
    ASSERT_EQ(lines_->Disk2Class_By_Key(), Logic_True);
    EXPECT_EQ(lines_->Del_From_Disk(), 0);
    EXPECT_EQ(rows_told, 2);
    // The deletion goes by the header's key, so the line of D2 survives.
    EXPECT_EQ(count("S_FORM_VALUES_TBL"), 1);
    EXPECT_EQ(count("S_FORM_VALUES_TBL", "KEY_VAL = 'D2'"), 1);
}

INSTANTIATE_TEST_SUITE_P(Backends, Detail_Objects_Db, ::testing::Values("sqlite", "mariadb"));

// The text a detail cell gives back for values of each kind of column, written as text, as a
// number or from a record's field, on the row written and after the rows swapped.
TEST_F(Detail_Objects, CellTextsOfEveryKind) {
    // One kind of column with one way of writing to it, and what the cell must then give as text
    // and as a number.
    struct Case {
        const char* name = "";
        T_Property_Type kind = PROPERTY_TEXT;
        int write = 0;  // 0 text, 1 number, 2 a record's text field, 3 a record's number field
        std::string input{};
        long double number = 0;
        std::string text{};
        std::string as_number{};
    };
    // Text cells keep their text exactly, so 0012 stays 0012 and still counts as 12. Number cells
    // are normalised: 1,234.50 loses its separator and final zero, and an empty input becomes 0.
    // The sum of 0.1 and 0.2 must show as 0.3 without a binary remainder. Date cells return the
    // text they were given, in either layout, and 0 as their number.
    const Case cases[] = {
        {"text", PROPERTY_TEXT, 0, " a b ", 0, " a b ", "0"},
        {"text of digits", PROPERTY_TEXT, 0, "0012", 0, "0012", "12"},
        {"text set as number", PROPERTY_TEXT, 1, "", 2.5L, "2.5", "2.5"},
        {"text from a number field", PROPERTY_TEXT, 3, "", 7.25L, "7.25", "7.25"},
        {"number typed", PROPERTY_NUM, 0, "1,234.50", 0, "1234.5", "1234.5"},
        {"number typed empty", PROPERTY_NUM, 0, "", 0, "0", "0"},
        {"number set", PROPERTY_NUM, 1, "", 0.1L + 0.2L, "0.3", "0.3"},
        {"number negative", PROPERTY_NUM, 1, "", -12, "-12", "-12"},
        {"number from a text field", PROPERTY_NUM, 2, "12.50", 0, "12.5", "12.5"},
        {"number from a number field", PROPERTY_NUM, 3, "", 350, "350", "350"},
        {"logic typed", PROPERTY_LOGIC, 0, "1", 0, "1", "1"},
        {"logic typed empty", PROPERTY_LOGIC, 0, "", 0, "0", "0"},
        {"date typed", PROPERTY_DATE, 0, "05/01/2024", 0, "05/01/2024", "0"},
        {"date from a text field", PROPERTY_DATE, 2, "2024/01/05", 0, "2024/01/05", "0"},
    };
    std::vector<std::string> names;
    for (const Case& k : cases) {
        // The case names contain blanks, so the columns are called V1, V2 and so on. The same name
        // serves as property and table column, which lets a record's field reach the column in the
        // writes below.
        names.push_back("V" + std::to_string(names.size() + 1));
        test::Make_Detail_Column(doc_, doc_->attrs, names.back().c_str(), k.kind,
                                 names.back().c_str());
    }
    // A new detail is bound after the columns were made, so that it can find them; lines_ was
    // bound in SetUp, before they existed.
    auto* typed = plat::Make<Lines_Detail>(doc_);
    typed->Assign_Detail_Attr(*doc_->attrs);
    // Row 0 takes the written values, while row 1 stays as created and serves as the partner for
    // the swap.
    typed->Add_Empty_Row();
    typed->Add_Empty_Row();
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const Case& k = cases[i];
        // Names the case in a failure message, as the assertions in the loop look alike for each
        // column.
        SCOPED_TRACE(k.name);
        O_Detail_Property* col = typed->Get_Col(names[i]);
        ASSERT_NE(col, nullptr);
        O_Flds record;
        // Text and number go straight to the cell. The record cases go through the row update,
        // which finds the column by field name and has to convert when the field's type differs
        // from the column's.
        switch (k.write) {
            case 0:
                col->Set_AsText(0, k.input);
                break;
            case 1:
                col->Set_AsNum(0, k.number);
                break;
            case 2:
                record.Add_Text_Fld(names[i], k.input);
                typed->Update_Detail_Values(0, record);
                break;
            default:
                record.Add_Num_Fld(names[i], k.number);
                typed->Update_Detail_Values(0, record);
                break;
        }
        EXPECT_EQ(col->Get_AsText(0), k.text);
        EXPECT_EQ(Num_To_Str(col->Get_AsNum(0)), k.as_number);
        // The value object must agree with the direct text access, as both read the same cell.
        EXPECT_EQ(col->Get_Value(0)->AsText(), k.text);
    }
    // Swapped after the last write, so the second loop also shows that writing one column left the
    // others as they were.
    typed->Swap_Rows(0, 1);
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(cases[i].name);
        O_Detail_Property* col = typed->Get_Col(names[i]);
        EXPECT_EQ(col->Get_AsText(1), cases[i].text);
        // The sum covers both rows, including the one not written, and is rounded to the column's
        // decimals; the expected value is built from the two cells in the same way.
        EXPECT_EQ(
            Num_To_Str(col->Summed_Value()),
            Num_To_Str(Round_Num(col->Format().Dec(), col->Get_AsNum(1) + col->Get_AsNum(0))));
    }
}

}  // namespace
}  // namespace qzv
