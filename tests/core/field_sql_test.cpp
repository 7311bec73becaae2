// SQL text from field records: the worked examples with their bound values, quoting per kind,
// audit fields, site filters, and typed texts stored and read back unchanged on SQLite.
#include "core/field_sql.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "core/basic_sessions.h"
#include "core/main_settings.h"
#include "core/numbers.h"
#include "core/system_params.h"
#include "core/unique_ids.h"
#include "platform/db/db_connection.h"

using namespace qzv;

namespace {

using Lines = std::vector<std::string>;

// Reduces the lines to their plain texts, so a test can compare a whole statement with one list
// and see the order as well as the content.
Lines Line_Texts(const Text_Lines& lines) {
    Lines v;
    for (const Text_Line& l : lines) v.push_back(l.text);
    return v;
}

// The parts of a bound parameter that the tests compare: name, type and text. The order in the
// vector is the order of binding.
struct Bound {
    std::string name;
    T_Data_Type type;
    std::string text;
};

std::vector<Bound> Bound_Values(const T_Sql_Params& params) {
    std::vector<Bound> v;
    for (const T_Sql_Param& p : params.items()) v.push_back({p.name, p.data_type, p.text});
    return v;
}

// It stands in the same namespace as Bound so that comparing two vectors of Bound finds it by
// argument-dependent lookup.
bool operator==(const Bound& a, const Bound& b) {
    return a.name == b.name && a.type == b.type && a.text == b.text;
}

// The default session with a native driver, closed at the end.
class FieldSql : public ::testing::Test {
protected:
    // The builders are mostly called without a session, so they depend on this default one for the
    // driver, the user and the company. The audit test expects exactly the U1 and 007 set here.
    void SetUp() override {
        Default_Session_Id() = "SQLT";
        session = Open_Basic_Session("SQLT");
        session->session_native_driver = "MSSQL";
        session->User_Id = "U1";
        session->Comp_Id = "007";
    }
    // The settings are global to the process, so whatever a test switched on is put back here,
    // even when the test stopped early. The clock is not among them: a test that sets it must also
    // reset it.
    void TearDown() override {
        Close_Basic_Session("SQLT");
        Default_Session_Id().clear();
        Main_Sys_Params().set_Add_Site_Field(Logic_False);
        Main_Data().is_multi_account = false;
        Main_Data().User_Site_Show.clear();
    }
    // CODE (text A1), QTY (number 5), NOTES (memo), DOC_DATE (date), ACTIVE (logic '1').
    static void Fill_Example(O_Flds& flds) {
        flds.Add_Text_Fld("CODE", "A1");
        flds.Add_Num_Fld("QTY", 5);
        flds.Add_Memo_text_Fld("NOTES", "line 1\r\nline 2");
        flds.Add_Date_Fld("DOC_DATE", "2025-01-09");
        flds.Add_Logic_Fld("ACTIVE", '1');
    }
    // Points to the session opened in SetUp. The fixture does not delete it; it ends with
    // Close_Basic_Session and must not be used after that.
    o_basic_session* session = nullptr;
};

}  // namespace

// Numbers are written straight into the SQL, so QTY gives 5 and binds nothing. Text, date and
// logic values take the next :P number. A memo is bound under its own field name and uses up no
// number, which is why DOC_DATE after NOTES is :P2 and not :P3.
TEST_F(FieldSql, InsertWorkedExamplePerKind) {
    O_Flds flds;
    Fill_Example(flds);
    T_Sql_Text mssql = Flds_To_Insert_Text("MSSQL", flds);
    EXPECT_EQ(Line_Texts(mssql.sql),
              (Lines{"( CODE", ",QTY", ",NOTES", ",DOC_DATE", ",ACTIVE", ")", " Values ", "(",
                     ":P1", ",", "5", ",", ":NOTES", ",", ":P2", ",", ":P3", ")"}));
    EXPECT_EQ(Bound_Values(mssql.params),
              (std::vector<Bound>{{"P1", IS_TEXT, "A1"},
                                  {"NOTES", IS_MEMO, "line 1\r\nline 2"},
                                  {"P2", IS_DATE, "2025-01-09"},
                                  {"P3", IS_LOGIC, "1"}}));

    T_Sql_Text oracle = Flds_To_Insert_Text("ORACLE", flds);
    // Oracle binds a text under its field name instead of a number. Index 8 is the first value:
    // five column lines, the closing bracket, " Values " and the opening bracket come before it.
    EXPECT_EQ(oracle.sql[8], ":CODE");
    EXPECT_EQ(oracle.params.Find("CODE")->text, "A1");

    // MySQL puts backquotes around the column names; the placeholders and the bound values stay as
    // they are.
    T_Sql_Text mysql = Flds_To_Insert_Text("MYSQL", flds);
    EXPECT_EQ(Line_Texts(mysql.sql),
              (Lines{"( `CODE`", ",`QTY`", ",`NOTES`", ",`DOC_DATE`", ",`ACTIVE`", ")", " Values ",
                     "(", ":P1", ",", "5", ",", ":NOTES", ",", ":P2", ",", ":P3", ")"}));

    // The opening brackets come with the first field, so a record without fields gives the closing
    // ones and " Values " alone. The result is neither empty nor a usable statement, so callers
    // must have at least one field.
    O_Flds empty;
    EXPECT_EQ(Line_Texts(Flds_To_Insert_Text("MSSQL", empty).sql), (Lines{")", " Values ", ")"}));
}

// Oracle stores an empty text as NULL, so a blank text is bound as one blank. This form of the
// builder also writes that blank back into the record: the field held three blanks before the call
// and holds one after it.
TEST_F(FieldSql, OracleBlankTextIsBoundAsOneBlank) {
    O_Flds flds;
    O_Fld* code = flds.Add_Text_Fld("CODE", "   ");
    T_Sql_Text sql = Flds_To_Insert_Text("ORACLE", flds);
    EXPECT_EQ(sql.sql[4], ":CODE");
    EXPECT_EQ(code->AsText(), " ");
    EXPECT_EQ(sql.params.Find("CODE")->text, " ");
}

// Typed values reach the database as bound values and do not become part of the SQL. A value that
// starts with a colon is still ordinary text, and the two blanks in C are bound as an empty text
// on SQLite.
TEST_F(FieldSql, ValuesAreBoundExactlyAndColonIsNoReference) {
    O_Flds flds;
    flds.Add_Text_Fld("A", "O'Neil \"Jr\"");
    flds.Add_Text_Fld("B", " : 1); DELETE FROM T; --");
    flds.Add_Text_Fld("C", "  ");
    // A parameter reference puts :IMG into the statement but binds nothing, as the three bound
    // values below show. The caller has to supply IMG.
    flds.Add_Param_Ref_Fld("D", "IMG");
    T_Sql_Text sql = Flds_To_Insert_Text("SQLITE", flds);
    EXPECT_EQ(Line_Texts(sql.sql), (Lines{"( A", ",B", ",C", ",D", ")", " Values ", "(", ":P1", ",",
                                          ":P2", ",", ":P3", ",", ":IMG", ")"}));
    EXPECT_EQ(Bound_Values(sql.params),
              (std::vector<Bound>{{"P1", IS_TEXT, "O'Neil \"Jr\""},
                                  {"P2", IS_TEXT, " : 1); DELETE FROM T; --"},
                                  {"P3", IS_TEXT, ""}}));
    // None of the lines may contain any of the text typed into B.
    for (const Text_Line& line : sql.sql) EXPECT_EQ(line.text.find("DELETE"), std::string::npos);
}

// A field counts as SQL only when Put_Sql_Fragment_Fld has marked it. The fragment keeps its own
// parameters, so the placeholder :P1 in its text travels together with the value bound for it.
TEST_F(FieldSql, SqlFragmentMarksOnlyWhatTheProgramWrote) {
    O_Flds flds;
    flds.Add_Text_Fld("COND", "typed text");
    EXPECT_EQ(flds.Fld_Is_Exist("COND")->Sql_Fragment(), nullptr);
    T_Sql_Text where;
    where.sql = Text_Lines{"A.X = :P1", "And A.Y = 2"};
    where.params.Add(IS_TEXT, "v");
    O_Fld* cond = flds.Put_Sql_Fragment_Fld("COND", where);  // replaces the typed field
    EXPECT_EQ(flds.count(), 1);
    ASSERT_NE(cond->Sql_Fragment(), nullptr);
    // As text, the fragment's lines are joined by one blank.
    EXPECT_EQ(cond->AsText(), "A.X = :P1 And A.Y = 2");
    EXPECT_EQ(cond->Sql_Fragment()->params.Find("P1")->text, "v");

    O_Flds copy;
    copy.Assign(flds);  // a plain copy carries the text, never the mark
    EXPECT_EQ(copy.Fld_Is_Exist("COND")->Sql_Fragment(), nullptr);
    cond->set_AsText("1=1");  // written over: no fragment any more
    EXPECT_EQ(cond->Sql_Fragment(), nullptr);
}

// The operator shapes the SET line for numbers: usAdd gives QTY = QTY + 5, so the database works
// out the new value from the stored one. usNone leaves the field out, which is why GONE is
// missing. For the text CODE the operator usLess makes no difference. The separator stands at the
// start of each line after the first.
TEST_F(FieldSql, UpdateSetWorkedExampleAndOperators) {
    O_Flds flds;
    flds.Add_Text_Fld_op("CODE", "A1", usLess);
    flds.Add_Num_Fld_Op("QTY", usAdd, 5);
    flds.Add_Memo_text_Fld("NOTES", "n");
    flds.Add_Num_Fld_Op("GONE", usNone, 1);
    flds.Add_Num_Fld_Op("RATE", usDivid, 2.5L);
    flds.Add_Num_Fld_Op("M", usMultiply, 3);
    flds.Add_Num_Fld_Op("S", usSubtract, 4);
    flds.Add_Num_Fld("PRICE", 9);
    T_Sql_Text sql = Flds_To_Update_Set_Text("MSSQL", flds);
    EXPECT_EQ(Line_Texts(sql.sql),
              (Lines{"CODE = :P1", " , QTY = QTY + 5", " , NOTES = :NOTES", " , RATE = RATE / 2.5",
                     " , M = M * 3", " , S = S - 4", " , PRICE = 9"}));
    EXPECT_EQ(sql.params.Find("P1")->text, "A1");

    // Names are quoted for the kind given, whatever the session's driver.
    O_Flds two;
    two.Add_Num_Fld_Op("CA", usAdd, 5);
    two.Add_Text_Fld("X", "y");
    EXPECT_EQ(Line_Texts(Flds_To_Update_Set_Text("MYSQL", two).sql),
              (Lines{"`CA` = `CA` + 5", " , `X` = :P1"}));
    session->session_native_driver = "MYSQL";
    EXPECT_EQ(Line_Texts(Flds_To_Update_Set_Text("MSSQL", two).sql),
              (Lines{"CA = CA + 5", " , X = :P1"}));
}

// With the last argument true, numbers are bound too, and before the other values: QTY is P1 and
// the second CODE is P2 although the first column is CODE. A number with an operator such as ADDED
// stays in the text. The record itself is not changed, unlike in the form of the builder without
// this argument.
TEST_F(FieldSql, BoundNumbersComeFirstAndLeaveTheFieldsAlone) {
    O_Flds flds;
    O_Fld* blank = flds.Add_Text_Fld("CODE", " ");
    flds.Add_Num_Fld("QTY", 2.5L);
    flds.Add_Num_Fld_Op("ADDED", usAdd, 3);
    flds.Add_Param_Ref_Fld("IMG", "PIC");
    flds.Add_Force(O_Fld::Create_Num("CODE", 7));  // the name is taken: left out, still bound
    T_Sql_Params params;
    const Text_Lines insert = Flds_To_Insert_Text("ORACLE", flds, params, true);
    EXPECT_EQ(Line_Texts(insert), (Lines{"( CODE", ",QTY", ",ADDED", ",IMG", ")", " Values ", "(",
                                         ":CODE", ",", ":P1", ",", "3", ",", ":PIC", ")"}));
    EXPECT_EQ(Bound_Values(params),
              (std::vector<Bound>{
                  {"P1", IS_NUMBER, "2.5"}, {"P2", IS_NUMBER, "7"}, {"CODE", IS_TEXT, " "}}));
    EXPECT_EQ(blank->Raw_Text(), " ");
    // An empty text is also bound as one blank for Oracle, while the field keeps its empty value.
    // The repeated CODE is left out of the SET lines just as it was from the INSERT.
    blank->set_AsText("");
    T_Sql_Params set_params;
    EXPECT_EQ(Line_Texts(Flds_To_Update_Set_Text("ORACLE", flds, set_params, true)),
              (Lines{"CODE = :CODE", " , QTY = :P1", " , ADDED = ADDED + 3", " , IMG = :PIC"}));
    EXPECT_EQ(blank->Raw_Text(), "");
    EXPECT_EQ(set_params.Find("CODE")->text, " ");

    // A name bound by the caller is never given again.
    T_Sql_Params named;
    named.Add_Named("P2", IS_TEXT, "mine");
    // P1 is free and is given first; P2 belongs to the caller, so the next value gets P3. Asking
    // for "p3" then collides, since names ignore case, and yields :P4. Callers must therefore use
    // the placeholder returned, not the name they asked for.
    EXPECT_EQ(named.Add(IS_TEXT, "a"), ":P1");
    EXPECT_EQ(named.Add(IS_TEXT, "b"), ":P3");
    EXPECT_EQ(named.Add_Named("p3", IS_TEXT, "c"), ":P4");
}

// The same INSERT is built in two ways and must come out equal. One goes through a complete record
// and Flds_To_Insert_Text, which serves as the reference; the other goes through a list of columns
// and Add_Insert_Lines, without building that record.
TEST_F(FieldSql, InsertColumnsMatchTheRecordTheyStandFor) {
    // A fixed time gives both ways the same audit date and time, even when a second passes between
    // them.
    Set_Clock([] { return 45666.5L; });
    O_Flds keys;
    keys.Add_Text_Fld("CODE", "A1");
    keys.Add_Num_Fld_Op("QTY", usAdd, 5);  // a copy keeps the value only
    O_Flds set;
    set.Add_Text_Fld("code", "ignored: the key comes first");
    set.Add_Text_Fld("NAME", "  ");
    set.Add_Memo_text_Fld("NOTES", "a\r\nb");
    set.Add_Date_Fld("DOC_DATE", "2025-01-09");
    set.Add_Param_Ref_Fld("REF", "PIC");  // a copy is a plain text
    set.Add_Num_Fld("PRICE", 0);
    set.Add_Text_Fld("USER_ID", "given");
    // Twice round, so that the kept plans are found again after others.
    for (const char* kind : {"SQLITE", "ORACLE", "MYSQL", "SQLITE", "ORACLE", "MYSQL"}) {
        O_Flds record;
        record.Assign(keys);
        // Add_Flds does not replace what is already there, so CODE keeps "A1" from the keys and
        // the "code" of set is dropped. The audit fields likewise leave the given USER_ID alone,
        // and S_SERIAL is put in front at the end.
        record.Add_Flds(set);
        Add_Audit_Flds("", "M1", record);
        record.Insert_text_Fld(0, "S_SERIAL", "SER1");
        T_Sql_Params record_params;
        const Text_Lines expected = Flds_To_Insert_Text(kind, record, record_params, true);

        const T_Audit_Values audit("", "M1");
        // A column either points to a field or, with a null pointer, carries its own type and
        // text. The pointers lead into keys and set, which must outlive the list.
        std::vector<T_Insert_Column> columns{{"S_SERIAL", nullptr, IS_TEXT, "SER1"}};
        // The list is expected to be free of repeated names, so this loop leaves out the first
        // field of set, whose name the keys already have. The record did this by itself through
        // Add_Flds.
        for (const O_Flds* flds : {&keys, &set})
            for (int i = 0; i < flds->count(); ++i)
                if (flds != &set || i != 0)
                    columns.push_back({flds->Get(i)->Fld_Name(), flds->Get(i), IS_TEXT, {}});
        // Only the audit values wanted under the current settings are taken, in the order in which
        // Add_Audit_Flds adds them. USER_ID is skipped because set already supplies it.
        for (int a = 0; a < T_Audit_Values::count; ++a)
            if (audit[a].wanted && audit[a].name != "USER_ID")
                columns.push_back({audit[a].name, nullptr, audit[a].data_type, audit[a].text});
        T_Sql_Params params;
        // The first line stands for what a caller has already written. Add_Insert_Lines must
        // append after it, and the line is removed again before the comparison.
        Text_Lines lines{"Insert into &T"};
        Add_Insert_Lines(kind, columns, params, lines);
        EXPECT_EQ(lines[0], "Insert into &T");
        lines.delete_line(0);
        // The same text in three lines.
        std::string joined;
        for (const Text_Line& line : expected) joined += line.text;
        // The column builder writes the columns, " Values " and the values as one line each,
        // whereas the record's builder uses a line per piece. Hence the joined texts are compared
        // and not the lines.
        ASSERT_EQ(lines.count(), 3);
        EXPECT_EQ(lines[0] + lines[1] + lines[2], joined) << kind;
        EXPECT_EQ(lines[1], " Values ");
        EXPECT_EQ(Bound_Values(params), Bound_Values(record_params)) << kind;

        // Read from sources worked out once, row by row, the values a fresh list takes with
        // numbers bound as values.
        const std::vector<T_Insert_Value_Source> sources = Insert_Value_Sources(kind, columns);
        // The columns are captured by reference, so the second call sees the changed serial. A
        // failed ASSERT inside leaves the lambda and not the whole test.
        const auto same_as_bound = [&](const char* row) {
            T_Sql_Params as_values;
            Add_Insert_Values(kind, columns, as_values, true);
            ASSERT_EQ(sources.size(), as_values.items().size()) << kind << row;
            std::string as_text;
            bool any_number = false;
            for (std::size_t i = 0; i < sources.size(); ++i) {
                const T_Bound_Value v = Insert_Value(sources[i], columns, true, as_text);
                const T_Sql_Param& want = as_values.items()[i];
                EXPECT_EQ(v.name, want.name) << kind << row;
                EXPECT_EQ(v.data_type, want.data_type) << kind << row << want.name;
                EXPECT_EQ(v.text, want.text) << kind << row << want.name;
                EXPECT_EQ(v.has_number, want.has_number) << kind << row << want.name;
                EXPECT_EQ(v.number, want.number) << kind << row << want.name;
                any_number = any_number || v.has_number;
            }
            // Without at least one number among the columns, the comparisons of has_number and
            // number above would prove little.
            EXPECT_TRUE(any_number) << kind << row;
        };
        same_as_bound(" first row ");

        // The same columns again (the INSERT's plan is kept) with other values.
        columns[0].text = "SER2";
        T_Sql_Params again;
        Text_Lines again_lines;
        Add_Insert_Lines(kind, columns, again, again_lines);
        EXPECT_EQ(Line_Texts(again_lines), Line_Texts(lines)) << kind;
        std::vector<Bound> expected_again = Bound_Values(record_params);
        for (Bound& b : expected_again)
            if (b.text == "SER1") b.text = "SER2";
        EXPECT_EQ(Bound_Values(again), expected_again) << kind;
        same_as_bound(" next row ");

        // After values bound ahead (one under a caller's name), as the record's builder names.
        record.Get(0)->set_AsText("SER2");
        // Both lists start with the same values bound: "first" takes P1, and P3 and NOTES are
        // taken by name. The builders then have to skip P3 and find another name for the NOTES
        // memo, and must do so in the same way.
        T_Sql_Params ahead_record, ahead;
        for (T_Sql_Params* p : {&ahead_record, &ahead}) {
            p->Add(IS_TEXT, "first");
            p->Add_Named("P3", IS_TEXT, "mine");
            p->Add_Named("NOTES", IS_TEXT, "taken");
        }
        const Text_Lines ahead_expected = Flds_To_Insert_Text(kind, record, ahead_record, true);
        Text_Lines ahead_lines;
        Add_Insert_Lines(kind, columns, ahead, ahead_lines);
        joined.clear();
        for (const Text_Line& line : ahead_expected) joined += line.text;
        ASSERT_EQ(ahead_lines.count(), 3);
        EXPECT_EQ(ahead_lines[0] + ahead_lines[1] + ahead_lines[2], joined) << kind;
        EXPECT_EQ(Bound_Values(ahead), Bound_Values(ahead_record)) << kind;
        // One more value shows that both ways left the numbering at the same point, so code that
        // binds further values afterwards gets equal placeholders.
        EXPECT_EQ(ahead.Add(IS_TEXT, "next"), ahead_record.Add(IS_TEXT, "next")) << kind;
    }
    Set_Clock(nullptr);
}

// The WHERE lines continue the numbering of a parameter list that already holds values, so the
// first text here is :P2. With the flag true, the last field alone is compared with Like, and a %
// is added to its bound value, which makes it a search by beginning: ab" becomes ab"%.
TEST_F(FieldSql, WhereWorkedExampleSharesParamsWithSet) {
    O_Flds key;
    key.Add_Text_Fld("CODE", "A1");
    key.Add_Num_Fld("QTY", 5);
    key.Add_Text_Fld("NAME", "ab\"");
    T_Sql_Params params;
    params.Add(IS_TEXT, "from the SET lines");
    Text_Lines where = Flds_To_Where_Text("A", &key, true, params);
    EXPECT_EQ(Line_Texts(where),
              (Lines{"A.CODE = :P2", " And A.QTY = 5", " And A.NAME Like :P3 Escape '\x01'"}));
    EXPECT_EQ(params.Find("P2")->text, "A1");
    EXPECT_EQ(params.Find("P3")->text, "ab\"%");

    // Appended after lines of the caller: the first condition has no " And ".
    Text_Lines appended{"where"};
    Flds_To_Where_Text("", &key, false, params, appended);
    EXPECT_EQ(Line_Texts(appended),
              (Lines{"where", "CODE = :P4", " And QTY = 5", " And NAME = :P5"}));
    EXPECT_EQ(params.Find("P5")->text, "ab\"");

    O_Flds last_number;
    last_number.Add_Num_Fld("QTY", 5);
    // A number as the last field gets Like as well, but it stands in the text as it is, without a
    // % after it.
    EXPECT_EQ(Line_Texts(Flds_To_Where_Text("", &last_number, true).sql),
              (Lines{"QTY Like 5 Escape '\x01'"}));
    // A null key is allowed and gives no conditions, so the caller gets an unrestricted statement
    // unless it checks for this.
    EXPECT_TRUE(Flds_To_Where_Text("A", nullptr, false).sql.empty());

    session->session_native_driver = "MYSQL";
    // The alias and the column are quoted apart.
    EXPECT_EQ(Line_Texts(Flds_To_Where_Text("B.", &last_number, false).sql),
              (Lines{"`B`.`QTY` = 5"}));
    EXPECT_EQ(Line_Texts(Flds_To_Where_Text("B", &last_number, true).sql),
              (Lines{"`B`.`QTY` Like 5 Escape '\x01'"}));
}

// S_SERIAL comes first although the record does not contain it. Fields with a blank name are
// skipped, names are written in capitals and the values play no part.
TEST_F(FieldSql, SelectColumns) {
    O_Flds flds;
    flds.Add_Text_Fld("code", "");
    flds.Add_Text_Fld("  ", "");
    flds.Add_Num_Fld("Qty", 1);
    EXPECT_EQ(Line_Texts(Flds_To_Select_Columns(flds)), (Lines{"S_SERIAL", ",CODE", ",QTY"}));
}

// Existing fields keep their value, so LAST_DATE stays at 2020-01-01. An empty session id means
// the default session and an empty module id the main module. The count is 8: seven fields added
// to the one given.
TEST_F(FieldSql, AuditFieldsOnlyWhenMissing) {
    Set_Clock([] { return 45666.5L; });  // 2025-01-09 12:00:00
    O_Flds flds;
    flds.Add_Text_Fld("LAST_DATE", "2020-01-01");
    Add_Audit_Flds("", "", flds);
    EXPECT_EQ(flds.AsText("LAST_DATE"), "2020-01-01");
    EXPECT_EQ(flds.AsText("MODULE_ID"), Main_Data().main_module_id);
    EXPECT_EQ(flds.AsText("COMP_ID"), "007");
    EXPECT_EQ(flds.AsText("USER_ID"), "U1");
    EXPECT_EQ(flds.AsText("LAST_USER"), "U1");
    EXPECT_EQ(flds.Fld_Is_Exist("SENT")->Data_Type(), IS_LOGIC);
    EXPECT_EQ(flds.AsLogic("SENT"), '0');
    EXPECT_EQ(flds.AsText("ADD_TIME"), "12:00:00");
    EXPECT_EQ(flds.AsText("ADD_DATE"), "2025-01-09");
    EXPECT_EQ(flds.Fld_index("SITE_ID"), -1);
    EXPECT_EQ(flds.Fld_index("S_ACC_ID"), -1);
    EXPECT_EQ(flds.count(), 8);

    // The site and account fields depend on these two settings and come last, which raises the
    // number of audit fields from eight to ten.
    Main_Sys_Params().set_Add_Site_Field(Logic_True);
    Main_Data().is_multi_account = true;
    session->set_site_id_prefix("S2");
    session->set_account_id("ACC");
    O_Flds more;
    Add_Audit_Flds("", "M9", more);
    EXPECT_EQ(more.AsText("MODULE_ID"), "M9");
    EXPECT_EQ(more.AsText("SITE_ID"), "S2");
    EXPECT_EQ(more.AsText("S_ACC_ID"), "ACC");
    EXPECT_EQ(Flds_Names_Text(&more),
              "MODULE_ID,COMP_ID,LAST_DATE,USER_ID,LAST_USER,SENT,ADD_TIME,ADD_DATE,SITE_ID,"
              "S_ACC_ID");
    Set_Clock(nullptr);
}

// The list given is cleared first, so "old" is gone even when there is no filter to write.
TEST_F(FieldSql, SiteFilterLines) {
    Text_Lines lines{"old"};
    Main_Sys_Params().set_Add_Site_Field(Logic_True);
    Get_Site_Filter_Lines("", "A.", lines);
    EXPECT_TRUE(lines.empty());
    // With sites to show, the filter also accepts an empty or NULL SITE_ID, so records without a
    // site stay visible. The ids are written into the text in double quotes, and a quote inside an
    // id is doubled: 0"2 becomes "0""2". An empty alias is written as "A.".
    Main_Data().User_Site_Show = Text_Lines{"01", "0\"2"};
    Get_Site_Filter_Lines("", "", lines);
    EXPECT_EQ(Line_Texts(lines), (Lines{" (", "A.SITE_ID=\"01\" OR", "A.SITE_ID=\"0\"\"2\" OR",
                                        "A.SITE_ID=\"\"", "OR", "A.SITE_ID IS NULL", ")"}));
    // Switching the site field off wins over the list of sites, which is still set here.
    Main_Sys_Params().set_Add_Site_Field(Logic_False);
    Get_Site_Filter_Lines("", "A.", lines);
    EXPECT_TRUE(lines.empty());
}

namespace {

// Numbers are converted so that the database receives them as numeric values; the other types,
// dates included, go over as text. The names stay unchanged because the placeholders in the SQL
// refer to them.
plat::Db_Params To_Db_Params(const T_Sql_Params& params) {
    plat::Db_Params out;
    for (const T_Sql_Param& p : params.items()) {
        if (p.data_type == IS_NUMBER)
            out.push_back({p.name, plat::Db_Value(Text_To_Num(p.text))});
        else
            out.push_back({p.name, plat::Db_Value(p.text)});
    }
    return out;
}

// A line break follows each line, so words at the end of one line and the start of the next do not
// run together.
std::string Joined(const Text_Lines& lines) {
    std::string out;
    for (const Text_Line& l : lines) out += l.text + "\n";
    return out;
}

}  // namespace

// Runs the built statements against a real SQLite file, so the placeholders, the names and the
// order of the bound values are checked by the database and not just by comparing texts.
TEST_F(FieldSql, TypedTextsComeBackUnchangedFromSqlite) {
    session->session_native_driver = "SQLITE";
    namespace fs = std::filesystem;
    // The unique part of the name keeps runs at the same time from sharing a file.
    const fs::path file = fs::temp_directory_path() / ("qzv_field_sql_" + New_Unique_Id() + ".db");
    const std::vector<std::string> typed = {
        "O'Neil \"Jr\"", ": 1); DELETE FROM T_REC; --", " :X", "a;b", "\"", "''", "ع\"ربي"};
    {
        // The connection lives in an inner block so that it is closed and destroyed before the
        // file is removed; some platforms refuse to delete an open file.
        plat::Db_Connection db;
        plat::Db_Connect_Data data;
        data.driver = "SQLITE";
        data.database = file.string();
        db.open(data);
        db.execute("CREATE TABLE T_REC (ID REAL, CODE TEXT(60), NOTES TEXT, QTY REAL)");
        for (std::size_t i = 0; i < typed.size(); ++i) {
            O_Flds flds;
            // The index serves as the key, so ORDER BY ID returns the rows in the order of typed
            // and row n can be compared with typed[n].
            flds.Add_Num_Fld("ID", static_cast<long double>(i));
            flds.Add_Text_Fld("CODE", typed[i]);
            flds.Add_Memo_text_Fld("NOTES", typed[i] + "\r\n" + typed[i]);
            flds.Add_Num_Fld("QTY", 1);
            T_Sql_Text insert = Flds_To_Insert_Text("SQLITE", flds);
            db.execute("INSERT INTO T_REC\n" + Joined(insert.sql), To_Db_Params(insert.params));
        }
        // An update through the SET and WHERE builders sharing one parameter list.
        O_Flds set;
        set.Add_Num_Fld_Op("QTY", usAdd, 5);
        set.Add_Text_Fld("NOTES", "\"changed\" ; ok");
        O_Flds key;
        key.Add_Text_Fld("CODE", typed[1]);
        T_Sql_Text update = Flds_To_Update_Set_Text("SQLITE", set);
        Text_Lines where = Flds_To_Where_Text("", &key, false, update.params);
        // The result is the number of rows changed. Exactly one is expected, so the condition on
        // the typed CODE, which itself contains quote marks and SQL words, must match its own row
        // and no other.
        EXPECT_EQ(db.execute("UPDATE T_REC SET\n" + Joined(update.sql) + "WHERE\n" + Joined(where),
                             To_Db_Params(update.params)),
                  1);

        auto rows = db.open_query("SELECT ID, CODE, NOTES, QTY FROM T_REC ORDER BY ID");
        std::size_t n = 0;
        for (; !rows->eof(); rows->next(), ++n) {
            // Stops before typed is read past its end if the table returns more rows than were
            // inserted.
            ASSERT_LT(n, typed.size());
            EXPECT_EQ(rows->value("CODE").as_text(), typed[n]);
            // Row 1 is the updated one: its QTY went from 1 to 1 + 5 = 6 and its notes were
            // replaced. The remaining rows must still hold what was inserted.
            if (n == 1) {
                EXPECT_EQ(rows->value("NOTES").as_text(), "\"changed\" ; ok");
                EXPECT_EQ(rows->value("QTY").as_number(), 6);
            } else {
                EXPECT_EQ(rows->value("NOTES").as_text(), typed[n] + "\r\n" + typed[n]);
                EXPECT_EQ(rows->value("QTY").as_number(), 1);
            }
        }
        // An empty result would pass through the loop without a single check, so the number of
        // rows is compared as well.
        EXPECT_EQ(n, typed.size());
        db.close();
    }
    fs::remove(file);
}
