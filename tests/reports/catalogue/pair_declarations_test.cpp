// The pairs' declarations: a declaration read from its text, texts that are none refused, and
// the declarations compiled into the program found by their query form id.
#include "reports/catalogue/pair_declarations.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "core/errors.h"

namespace qzv {
namespace {

// Feeds JSON texts to the declaration reader and checks the structures that come out, then looks
// up declarations compiled into the program. A single text is enough for the parts of a form and
// its report. Several texts are read together where forms refer to one another, because a base
// form is found by its id among them. Much of what is checked is a fallback: a value the text
// leaves out and the reader fills in from another key or a default. Sizes are asserted before many
// of the indexed reads, so that a short list ends the test instead of reading past its end.
TEST(Pair_Declarations, ReadsEveryPartOfADeclaration) {
    const T_Pair_Declaration d = Read_Pair_Declaration(R"({
        "Query": {"Id": "Q_T", "ROForm_Id": "R_T", "Caption": ["ع", "L"],
                  "Controls": [{"Id": "CODE", "Kind": "code", "Dict_Id": "ST_ITEM", "Top": 40},
                               {"Id": "KIND", "Kind": "radio", "Items": [["أ", "A"], "B"],
                                "Default": "1", "Mode": "displayed"},
                               {"Id": "FILTER", "Kind": "fragment"}],
                  "Field_Sets": [{"Dict_Id": "DS_DISTR", "Alias": "D"}]},
        "Report": {"Stored_Id": "R_OTHER", "Width": 700,
                   "Header": [{"Id": "TITLE", "Title": true}, {"Id": "C", "Ctrl": "CODE"}],
                   "Tables": [{"Id": "T1", "SQL": ["SELECT 1 AS N", "~FILTER"],
                               "Columns": [{"Id": "N", "Kind": "number", "Field": "N",
                                            "Decimals": 2, "Summed": true}],
                               "Groups": [{"Id": "G", "Field": "N"}],
                               "Labels": [{"Id": "L", "Caption": ["ف", "Sets"],
                                           "Over": ["N"]}]}]}})");
    EXPECT_EQ(d.Query.Id, "Q_T");
    // No Menu_Entry is given, so the form's own id stands in for it.
    EXPECT_EQ(d.Query.Menu_Entry, "Q_T");
    EXPECT_EQ(d.Query.Caption.A, "ع");
    ASSERT_EQ(d.Query.Controls.size(), 3u);
    EXPECT_EQ(d.Query.Controls[0].Kind, pckCode);
    EXPECT_EQ(d.Query.Controls[0].Dict_Id, "ST_ITEM");
    EXPECT_EQ(d.Query.Controls[1].Items.size(), 2u);
    // A caption may be a plain string instead of a pair, as the second item is here.
    EXPECT_EQ(d.Query.Controls[1].Items[1].A, "B");
    EXPECT_EQ(d.Query.Controls[1].Mode, "displayed");
    EXPECT_EQ(d.Query.Controls[2].Kind, pckFragment);
    EXPECT_EQ(d.Query.Field_Sets[0].Alias, "D");
    // The report names no id of its own; it takes the query form's ROForm_Id. Stored_Id is kept
    // apart from it and does not replace it.
    EXPECT_EQ(d.Report.Id, "R_T");
    EXPECT_EQ(d.Report.Stored_Id, "R_OTHER");
    EXPECT_EQ(d.Report.Width, 700);
    EXPECT_TRUE(d.Report.Header[0].Title);
    EXPECT_EQ(d.Report.Header[1].Ctrl, "CODE");
    ASSERT_EQ(d.Report.Tables.size(), 1u);
    // Each string of the array stays a line of its own, and ~FILTER is still unreplaced at this
    // stage.
    EXPECT_EQ(d.Report.Tables[0].SQL.count(), 2);
    EXPECT_TRUE(d.Report.Tables[0].Columns[0].Summed);
    // Only Field was given, so the Latin field falls back to it.
    EXPECT_EQ(d.Report.Tables[0].Columns[0].Latin_Field, "N");
    // Levels count from 1; the first group gets 1 without stating it.
    EXPECT_EQ(d.Report.Tables[0].Groups[0].Level, 1);
    ASSERT_EQ(d.Report.Tables[0].Labels.size(), 1u);
    EXPECT_EQ(d.Report.Tables[0].Labels[0].Caption.L, "Sets");
    EXPECT_EQ(d.Report.Tables[0].Labels[0].Over, std::vector<std::string>{"N"});
}

// List boxes, buttons, a code panel and a period combo among the controls; a column's mode,
// visible when not given.
TEST(Pair_Declarations, ListsButtonsAndColumnModes) {
    const T_Pair_Declaration d = Read_Pair_Declaration(R"({
        "Query": {"Id": "Q_T", "ROForm_Id": "R_T",
                  "Controls": [{"Id": "OBJ_LIST", "Kind": "list"},
                               {"Id": "Sel_Btn", "Kind": "button", "Caption": ["<", ">"]},
                               {"Id": "CODES", "Kind": "select_panel"},
                               {"Id": "PERIOD_NO", "Kind": "period"}]},
        "Report": {"Tables": [{"Id": "T1", "Columns": [
                       {"Id": "A", "Kind": "text"}, {"Id": "B", "Kind": "text", "Mode": "hidden"},
                       {"Id": "C", "Kind": "number", "Mode": "always_hidden"}]}]}})");
    EXPECT_EQ(d.Query.Controls[0].Kind, pckList);
    EXPECT_EQ(d.Query.Controls[1].Kind, pckButton);
    EXPECT_EQ(d.Query.Controls[1].Caption.L, ">");
    EXPECT_EQ(d.Query.Controls[2].Kind, pckSelectPanel);
    EXPECT_EQ(d.Query.Controls[3].Kind, pckPeriod);
    // A reference into d, which therefore has to stay alive for the checks below.
    const std::vector<T_Pair_Column>& columns = d.Report.Tables[0].Columns;
    EXPECT_EQ(columns[0].Mode, "visible");
    EXPECT_EQ(columns[1].Mode, "hidden");
    EXPECT_EQ(columns[2].Mode, "always_hidden");
}

// A month edit with the two date edits it sets.
TEST(Pair_Declarations, MonthEditWithItsDates) {
    const T_Pair_Declaration d = Read_Pair_Declaration(R"({
        "Query": {"Id": "Q_T", "ROForm_Id": "R_T",
                  "Controls": [{"Id": "FORM_MONTH", "Kind": "month", "From": "F", "To": "T"}]}})");
    ASSERT_EQ(d.Query.Controls.size(), 1u);
    EXPECT_EQ(d.Query.Controls[0].Kind, pckMonth);
    // F and T are kept as written, although this form declares no controls with those ids; reading
    // does not require them to exist.
    EXPECT_EQ(d.Query.Controls[0].From_Id, "F");
    EXPECT_EQ(d.Query.Controls[0].To_Id, "T");
}

// A table whose query takes parameters from the driving query's row: each parameter with its
// field; header parameters without a driving query, or naming no field, are refused.
TEST(Pair_Declarations, TablesBoundFromTheDrivingRow) {
    const T_Pair_Declaration d = Read_Pair_Declaration(R"({
        "Query": {"Id": "Q_T", "ROForm_Id": "R_T"},
        "Report": {"Query": "HEAD", "Queries": [{"Id": "HEAD", "SQL": ["SELECT 1 AS N"]}],
                   "Tables": [{"Id": "T1", "SQL": ["SELECT 1"],
                               "Header_Params": {"DOC_PARAM": "DOC_ID", "FLAG_PARAM": " FLAG_TYPE "}},
                              {"Id": "T2", "SQL": ["SELECT 2"]}]}})");
    using Param = std::pair<std::string, std::string>;
    // The blanks around FLAG_TYPE are trimmed. Comparing whole vectors also fixes the order of the
    // pairs.
    EXPECT_EQ(d.Report.Tables[0].Header_Params,
              (std::vector<Param>{{"DOC_PARAM", "DOC_ID"}, {"FLAG_PARAM", "FLAG_TYPE"}}));
    EXPECT_TRUE(d.Report.Tables[1].Header_Params.empty());
    // The bad reports are: parameters with no driving query, an empty field name, a number as the
    // field, and an array in place of the object.
    for (const char* report : {
             R"({"Tables": [{"Id": "T1", "Header_Params": {"P": "F"}}]})",
             R"({"Query": "H", "Tables": [{"Id": "T1", "Header_Params": {"P": ""}}]})",
             R"({"Query": "H", "Tables": [{"Id": "T1", "Header_Params": {"P": 1}}]})",
             R"({"Query": "H", "Tables": [{"Id": "T1", "Header_Params": ["P", "F"]}]})",
         }) {
        // The query form around each report is the same one that was read without error above.
        const std::string text =
            std::string(R"({"Query": {"Id": "Q_T", "ROForm_Id": "R_T"}, "Report": )") + report +
            "}";
        EXPECT_THROW(Read_Pair_Declaration(text), Error) << report;
    }
}

// A report picture: its table, the column count of its captions unless given, widths, sample
// rows with their types (upper-cased; "DATA" when not given), row orders and labels; a row of
// another type is refused.
TEST(Pair_Declarations, ReportPictureWithRowsAndLabels) {
    const T_Pair_Declaration d = Read_Pair_Declaration(R"({
        "Query": {"Id": "Q_T", "ROForm_Id": "R_T",
                  "Controls": [{"Id": "REPORT_IMAGE", "Kind": "report_image", "Table_Top": 80,
                                "Table_Width": 560, "Columns": [["رقم", "No."], "Name"],
                                "Cols_Width": [50, "x"], "Row_Height": 18,
                                "Rows": [{"Type": "group"}, {"Text": [";", "a;b"]},
                                         {"Type": "TOTAL", "Text": ";9"}],
                                "Rows_Order": ["1;2;3", "0;1;2"],
                                "Labels": [{"Id": "TITLE", "Caption": ["ع", "Title"],
                                            "Left": 200, "Top": 8},
                                           {"Id": "LEVEL", "Mode": "hidden"}]},
                               {"Id": "EIGHT", "Kind": "report_image", "Column_Count": 8}]}})");
    ASSERT_EQ(d.Query.Controls.size(), 2u);
    const T_Pair_Control& c = d.Query.Controls[0];
    EXPECT_EQ(c.Kind, pckReportImage);
    const T_Pair_Picture& p = c.Picture;
    EXPECT_EQ(p.Table_Top, 80);
    EXPECT_EQ(p.Table_Width, 560);
    // No Column_Count is given, so the two captions decide it.
    EXPECT_EQ(p.Column_Count, 2);
    EXPECT_EQ(p.Columns[0].A, "رقم");
    EXPECT_EQ(p.Columns[1].A, "Name");
    // A width that is no number becomes 0 and keeps its place, so later widths would still line up
    // with their columns.
    EXPECT_EQ(p.Cols_Width, (std::vector<int>{50, 0}));
    // 25 is the default, as the text gives only Row_Height.
    EXPECT_EQ(p.Header_Height, 25);
    EXPECT_EQ(p.Row_Height, 18);
    ASSERT_EQ(p.Rows.size(), 3u);
    EXPECT_EQ(p.Rows[0].Type, "GROUP");
    EXPECT_EQ(p.Rows[1].Type, "DATA");
    // The reader leaves semicolons inside a row's text as they are; it does not split the text
    // into cells.
    EXPECT_EQ(p.Rows[1].Text.L, "a;b");
    EXPECT_EQ(p.Rows[2].Text.A, ";9");
    EXPECT_EQ(p.Rows_Order, (std::vector<std::string>{"1;2;3", "0;1;2"}));
    ASSERT_EQ(p.Labels.size(), 2u);
    EXPECT_EQ(p.Labels[0].Caption.L, "Title");
    EXPECT_EQ(p.Labels[0].Left, 200);
    // A label is shown unless its mode says hidden.
    EXPECT_FALSE(p.Labels[0].Hidden);
    EXPECT_TRUE(p.Labels[1].Hidden);
    // An explicit count holds even when there are no captions to count.
    EXPECT_EQ(d.Query.Controls[1].Picture.Column_Count, 8);
    EXPECT_THROW(Read_Pair_Declaration(R"({"Query": {"Id": "Q_T", "ROForm_Id": "R_T",
        "Controls": [{"Id": "P", "Kind": "report_image", "Rows": [{"Type": "footer"}]}]}})"),
                 Error);
}

// The texts go from one that is not JSON, through JSON of the wrong shape, to problems deeper
// inside, such as a base that is not declared. EXPECT_THROW does not end the test, so every text
// is tried, and a failing one is printed.
TEST(Pair_Declarations, RefusesWhatIsNoDeclaration) {
    for (const char* text : {
             "not json",
             "[]",
             R"({"Report": {}})",
             R"({"Query": {"Id": "Q_T"}})",
             R"({"Query": {"Id": "Q_T", "ROForm_Id": "R_T", "Extends": "Q_NONE"}})",
             R"({"Query": {"Id": "Q_T", "ROForm_Id": "R_T", "Controls": [{"Kind": "slider"}]}})",
             R"({"Query": {"Id": "Q_T", "ROForm_Id": "R_T"},
                 "Report": {"Tables": [{"Columns": [{"Id": "X"}]}]}})",
         })
        EXPECT_THROW(Read_Pair_Declaration(text), Error) << text;
}

// The daily sales pairs are compiled in; their columns stand in print order with their
// captions as the report prints them, blanks kept.
TEST(Pair_Declarations, CompiledDailySalesPairs) {
    // The id is given in lower case on purpose: the lookup ignores case.
    const T_Pair_Declaration* daily = Find_Pair_Declaration("q_ds_daily_sales");
    // The lookup returns a pointer that may be null, so the test must stop here before using it.
    ASSERT_NE(daily, nullptr);
    EXPECT_EQ(daily->Report.Id, "R_DS_DAILY_SALES");
    EXPECT_EQ(daily->Report.Width, 1200);
    std::vector<std::string> ids;
    // Using at makes a report without tables throw instead of reading past the end.
    for (const T_Pair_Column& c : daily->Report.Tables.at(0).Columns) ids.push_back(c.Id);
    EXPECT_EQ(ids, (std::vector<std::string>{
                       "DATE", "DAY_NAME", "DAY_SALES", "DAY_RET_SALES", "PREV_DAY_RET_SALES",
                       "NET_SALES", "DISTR_MEMBER_SALES", "DISTR_MEMBER_RET_SALES",
                       "NET_DISTR_MEMBER_SALES", "OTHER_SALES", "OTHER_RET_SALES",
                       "NET_OTHER_SALES", "NET_DAY_SALES"}));
    // Column 4 is PREV_DAY_RET_SALES, counting from 0. The blank at the end belongs to the
    // caption, so trimming captions while reading would break this.
    EXPECT_EQ(daily->Report.Tables[0].Columns[4].Caption.A, "مرتجعات يوم سابق ");

    const T_Pair_Declaration* ship = Find_Pair_Declaration("Q_DS_SHIPMENT_DAILY_SALES");
    ASSERT_NE(ship, nullptr);
    EXPECT_EQ(ship->Report.Width, 1500);
    const std::vector<T_Pair_Column>& columns = ship->Report.Tables.at(0).Columns;
    // The checks below reach index 15, so the count has to hold first.
    ASSERT_EQ(columns.size(), 18u);
    EXPECT_EQ(columns[6].Caption.L, "Day Ship. Membership Sales ");
    EXPECT_EQ(columns[9].Caption.L, "Day Ship. Day Ret. Sales  Non Stock");
    EXPECT_EQ(columns[15].Id, "NET_PREV_SHIP");
    EXPECT_FALSE(columns[15].Summed);
    EXPECT_EQ(columns[15].Decimals, 0);
    // An unknown id gives null and does not throw; a caller has to test for it.
    EXPECT_EQ(Find_Pair_Declaration("Q_NOT_DECLARED"), nullptr);
}

// A derived form takes its base's query form (through a base of the base), a control of its
// own with a base control's id in that control's place; a base needs no report form; a form
// that would extend itself is refused.
TEST(Pair_Declarations, DerivedFormsInheritTheirBases) {
    // The child stands before its base, and that base before its own, so bases must be resolved
    // after all the texts are read, whatever their order. The results keep the order of the texts.
    const std::vector<T_Pair_Declaration> read = Read_Pair_Declarations({
        R"({"Query": {"Id": "Q_CHILD", "ROForm_Id": "R_CHILD", "Extends": "q_middle",
                      "Controls": [{"Id": "B", "Kind": "code", "Dict_Id": "ST_ITEM"},
                                   {"Id": "D", "Kind": "check"}],
                      "Field_Sets": [{"Dict_Id": "ST_ITEM", "Alias": "I"}]}})",
        R"({"Query": {"Id": "Q_MIDDLE", "Base": true, "Extends": "Q_TOP", "Width": 500,
                      "Controls": [{"Id": "C", "Kind": "text"}]}})",
        R"({"Query": {"Id": "Q_TOP", "Base": true, "Caption": ["أ", "Top"], "Height": 333,
                      "Menu_Entry": "TOP_ENTRY",
                      "Controls": [{"Id": "A", "Kind": "radio", "Items": ["x", "y"]},
                                   {"Id": "b", "Kind": "text", "Mode": "displayed"}],
                      "Field_Sets": [{"Dict_Id": "AR_CASH_INV", "Alias": "A"}]}})",
    });
    ASSERT_EQ(read.size(), 3u);
    const T_Pair_Query_Form& child = read[0].Query;
    EXPECT_FALSE(child.Is_Base);
    // The base id keeps the spelling of the text, although it was matched to Q_MIDDLE without
    // regard to case.
    EXPECT_EQ(child.Base_Id, "q_middle");
    // The menu entry is not inherited: TOP_ENTRY stays with the top form, and the child falls back
    // to its own id.
    EXPECT_EQ(child.Menu_Entry, "Q_CHILD");
    EXPECT_EQ(child.Caption.L, "Top");
    // The width comes from the middle form, the height and caption from the top one, since the
    // nearer forms leave those out.
    EXPECT_EQ(child.Width, 500);
    EXPECT_EQ(child.Height, 333);
    std::vector<std::string> ids;
    for (const T_Pair_Control& c : child.Controls) ids.push_back(c.Id);
    // The top form gives A and b, and the middle one appends C. The child's B then takes the place
    // of b, matched without regard to case, and D goes to the end.
    EXPECT_EQ(ids, (std::vector<std::string>{"A", "B", "C", "D"}));
    EXPECT_EQ(child.Controls[0].Items.size(), 2u);
    EXPECT_EQ(child.Controls[1].Kind, pckCode);
    // A replacing control is taken whole, not merged: b was displayed, but the child's B gives no
    // mode and so gets the default, edit.
    EXPECT_EQ(child.Controls[1].Mode, "edit");
    ASSERT_EQ(child.Field_Sets.size(), 2u);
    // Field sets add up, the base's first and the form's own after them.
    EXPECT_EQ(child.Field_Sets[0].Dict_Id, "AR_CASH_INV");
    EXPECT_EQ(child.Field_Sets[1].Alias, "I");
    EXPECT_EQ(read[0].Report.Id, "R_CHILD");
    EXPECT_TRUE(read[1].Query.Is_Base);
    // The middle form is resolved as well: A and b from the top form, then its own C.
    EXPECT_EQ(read[1].Query.Controls.size(), 3u);
    EXPECT_EQ(read[1].Query.ROForm_Id, "");
    EXPECT_TRUE(read[2].Query.Is_Base);

    // Two forms that extend each other have no end to their chain, so the reader has to notice the
    // circle and throw.
    EXPECT_THROW(Read_Pair_Declarations({
                     R"({"Query": {"Id": "Q_A", "Base": true, "Extends": "Q_B"}})",
                     R"({"Query": {"Id": "Q_B", "Base": true, "Extends": "Q_A"}})",
                 }),
                 Error);
    // The same for a form naming itself; the different case must not hide it.
    EXPECT_THROW(
        Read_Pair_Declaration(R"({"Query": {"Id": "Q_A", "Base": true, "Extends": "q_a"}})"),
        Error);
}

// A twin is the declared pair under its own ids: its own keys and controls over the query
// form, the same report under its report form id, right after the declared one.
TEST(Pair_Declarations, TwinsRepeatThePairUnderTheirIds) {
    // Two texts give three declarations, because the twin takes a position of its own between
    // them.
    const std::vector<T_Pair_Declaration> read = Read_Pair_Declarations({
        R"({"Query": {"Id": "Q_ONE", "ROForm_Id": "R_ONE", "Caption": ["أ", "One"],
                      "Menu_Entry": "ONE_ENTRY",
                      "Controls": [{"Id": "KIND", "Kind": "text", "Default": "A"},
                                   {"Id": "FROM_DATE", "Kind": "date_range"}]},
            "Twins": [{"Id": "Q_TWO", "ROForm_Id": "R_TWO", "Caption": ["ب", "Two"],
                       "Controls": [{"Id": "kind", "Kind": "text", "Default": "B"}]}],
            "Report": {"Width": 640, "Tables": [{"Id": "T", "SQL": ["Select 1"]}]}})",
        R"({"Query": {"Id": "Q_THREE", "ROForm_Id": "R_THREE"}})",
    });
    ASSERT_EQ(read.size(), 3u);
    const T_Pair_Declaration& twin = read[1];
    EXPECT_EQ(twin.Query.Id, "Q_TWO");
    EXPECT_EQ(twin.Query.ROForm_Id, "R_TWO");
    // The twin does not share ONE_ENTRY; without an entry of its own it uses its id, as a derived
    // form does.
    EXPECT_EQ(twin.Query.Menu_Entry, "Q_TWO");
    EXPECT_EQ(twin.Query.Caption.L, "Two");
    ASSERT_EQ(twin.Query.Controls.size(), 2u);
    // The twin's kind replaces KIND in its place, and the date range it does not mention is
    // carried over.
    EXPECT_EQ(twin.Query.Controls[0].Default, "B");
    EXPECT_EQ(twin.Query.Controls[1].Id, "FROM_DATE");
    EXPECT_EQ(twin.Report.Id, "R_TWO");
    EXPECT_EQ(twin.Report.Width, 640);
    ASSERT_EQ(twin.Report.Tables.size(), 1u);
    // The twin's changes go to a copy, so the declared pair keeps its default A.
    EXPECT_EQ(read[0].Query.Controls[0].Default, "A");
    EXPECT_EQ(read[0].Query.Menu_Entry, "ONE_ENTRY");
    EXPECT_EQ(read[2].Query.Id, "Q_THREE");
    // The compiled other-branch pairs are one declaration and its twin.
    const T_Pair_Declaration* issues = Find_Pair_Declaration("Q_DS_ISSUE_OTHER_BRANCH");
    ASSERT_NE(issues, nullptr);
    EXPECT_EQ(issues->Report.Id, "R_DS_ISSUE_OTHER_BRANCH");
}

// The sales voucher base form stands compiled in: its selection switch, voucher and date
// ranges, and the four voucher kinds' field sets over the invoice header "A".
TEST(Pair_Declarations, CompiledSalesVoucherBase) {
    const T_Pair_Declaration* base = Find_Pair_Declaration("TEMPLET_QUERY_FORM");
    // Bases can be looked up like ordinary forms, so a caller that wants a form to open has to
    // check Is_Base.
    ASSERT_NE(base, nullptr);
    EXPECT_TRUE(base->Query.Is_Base);
    EXPECT_EQ(base->Query.Caption.A, "نموزج طلب تقرير");
    std::vector<std::string> ids;
    for (const T_Pair_Control& c : base->Query.Controls) ids.push_back(c.Id);
    EXPECT_EQ(ids,
              (std::vector<std::string>{"SELECTION_OPTION", "FROM_VOUCHER_NO", "TO_VOUCHER_NO",
                                        "REPORT_DATE", "FROM_DATE", "TO_DATE", "REPORT_IMAGE"}));
    EXPECT_EQ(base->Query.Controls[0].Items.at(1).L, "Voucher No.");
    // REPORT_DATE refers to FROM_DATE, which stands after it in the list, so an id may point to a
    // later control.
    EXPECT_EQ(base->Query.Controls[3].From_Id, "FROM_DATE");
    std::vector<std::string> sets;
    for (const T_Pair_Field_Set& s : base->Query.Field_Sets) {
        sets.push_back(s.Dict_Id);
        // The four sets share one alias, so their dictionaries describe the same table of the
        // query.
        EXPECT_EQ(s.Alias, "A");
    }
    EXPECT_EQ(sets, (std::vector<std::string>{"AR_CASH_INV", "AR_RET_CASH", "AR_CREDIT_INV",
                                              "AR_RET_CREDIT"}));
}

}  // namespace
}  // namespace qzv
