// The query and report pairs of the catalogue declared as data: a pair's query form (its id,
// report form id, captions and criteria controls) and its report form (size, switches, header
// items, tables with their SQL, typed columns and groups), one JSON text per pair compiled into
// the program from reports/catalogue/pairs/. The forms of reports/catalogue/desktop/ build
// themselves from a declaration.
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/text_search.h"

namespace qzv {

// An Arabic and a Latin text.
struct T_Pair_Text {
    std::string A;
    std::string L;
};

// The kinds of criteria controls a declaration may hold.
enum T_Pair_Control_Kind : int {
    pckText,         // a text edit
    pckCode,         // a code edit bound to a dictionary
    pckNumber,       // a number edit
    pckDate,         // a date edit
    pckDateRange,    // a date edit of a from/to pair
    pckDateCombo,    // the relative-period combo filling two date-range edits
    pckCheck,        // a check box, "1" or "0"
    pckRadio,        // a radio group; its value is the checked item's index
    pckCombo,        // a drop-down list whose entries the pair's hook fills
    pckFragment,     // hidden: an SQL fragment the pair's hook writes before the run
    pckList,         // a list box whose items the pair's hook fills
    pckButton,       // a button whose click the pair's hook gives
    pckOrderPanel,   // two lists, the offered items and the chosen ones in order, with the buttons
                     // that copy, remove and move them (found through Part)
    pckSelectPanel,  // a grid of codes of one dictionary picked by the user (found through Part)
    pckMonth,        // a month edit setting its two linked date edits to the month's first and
                     // last day
    pckPeriod,       // the fiscal periods of the company; its value the period number in three
                     // digits, the last period chosen at start
    pckReportImage,  // the report's preview picture (Picture), with its labels
};

// A sample row of a report picture: its type ("DATA", "GROUP" or "TOTAL") and its cells'
// texts, separated by ";", in each language.
struct T_Pair_Picture_Row {
    std::string Type = "DATA";
    T_Pair_Text Text;
};

// A label drawn over a report picture, at its place inside the picture; the query form's hooks
// find it by its id and show, hide or caption it.
struct T_Pair_Picture_Label {
    std::string Id;
    T_Pair_Text Caption;
    int Left = 0;
    int Top = 0;
    bool Hidden = false;
};

// What a report picture draws: its table's place and columns, the sample rows and the row
// orders the hooks choose among (each a ";" list of the rows' positions, 0 for a row not drawn).
struct T_Pair_Picture {
    int Table_Top = 0;
    int Table_Width = 0;
    // The columns' number; that of the captions when not given.
    int Column_Count = 0;
    std::vector<T_Pair_Text> Columns;
    // The columns' widths; a missing or non-positive one shares the free width.
    std::vector<int> Cols_Width;
    int Header_Height = 25;
    int Row_Height = 20;
    std::vector<T_Pair_Picture_Row> Rows;
    std::vector<std::string> Rows_Order;
    std::vector<T_Pair_Picture_Label> Labels;
};

struct T_Pair_Control {
    std::string Id;
    T_Pair_Control_Kind Kind = pckText;
    T_Pair_Text Caption;
    int Left = 16;
    int Top = 0;
    int Width = 200;
    int Height = 22;
    std::string Dict_Id;
    std::string Default;
    // "edit" (the default), "displayed" or "hidden".
    std::string Mode;
    // A radio group's items; a date combo's or a month edit's linked edits.
    std::vector<T_Pair_Text> Items;
    std::string From_Id;
    std::string To_Id;
    // A code edit's range check: "first", "first_exist" or "last" (an empty edit takes the
    // first or last code); none by default.
    std::string Valid;
    // A name edit: the code edit it follows and the Arabic and Latin fields of that code's
    // row it shows.
    std::string Master_Id;
    T_Pair_Text Master_Fields;
    // A report picture's table, rows and labels.
    T_Pair_Picture Picture;
};

// A dictionary field set offered as added report columns and as the extra filter.
struct T_Pair_Field_Set {
    std::string Dict_Id;
    std::string Alias;
};

struct T_Pair_Query_Form {
    std::string Id;
    // A base form stands on no menu and has no report form; other declarations extend it.
    bool Is_Base = false;
    // The query form id of the base this form extends; empty for none.
    std::string Base_Id;
    std::string ROForm_Id;
    std::string Menu_Entry;
    T_Pair_Text Caption;
    int Width = 420;
    int Height = 260;
    std::vector<T_Pair_Control> Controls;
    std::vector<T_Pair_Field_Set> Field_Sets;
};

enum T_Pair_Column_Kind : int { pcoText, pcoCode, pcoNumber, pcoDate };

// A header or footer item: a label whose caption is given, or followed by the text of a query
// control; the title item shows the report's caption, or the text of its query control in each
// language when it names one. An item of a value kind (code, text,
// number, date: "Kind") shows its caption beside the field of the report's driving query.
struct T_Pair_Header_Item {
    std::string Id;
    bool Title = false;
    T_Pair_Text Caption;
    std::string Ctrl;
    int Left = 0;
    int Top = 0;
    int Width = 200;
    bool Is_Value = false;
    T_Pair_Column_Kind Kind = pcoText;
    std::string Field;
    std::string Latin_Field;
    std::string Dict_Id;
    int Decimals = 0;
};

struct T_Pair_Column {
    std::string Id;
    T_Pair_Column_Kind Kind = pcoText;
    T_Pair_Text Caption;
    int Order = 0;
    int Width = 80;
    std::string Dict_Id;
    int Decimals = 0;
    bool Summed = false;
    // The query's field; none for a value the pair's hook gives.
    std::string Field;
    std::string Latin_Field;
    // "visible" (the default), "hidden" (shown by the pair's hook when it needs the column) or
    // "always_hidden".
    std::string Mode;
};

struct T_Pair_Group {
    std::string Id;
    std::string Field;
    T_Pair_Text Caption;
    int Level = 1;
    std::string Dict_Id;
    // A hidden group takes no part until the pair's hooks show it.
    bool Hidden = false;
    // The Arabic and Latin name fields shown after the code; none when empty.
    T_Pair_Text Name_Fields;
    // The group breaks when this field of the rows changes, whatever it shows; empty: when
    // what it shows changes.
    std::string Break_Field;
};

// A named query of the report form: the driving query, or one a table or the hooks choose.
struct T_Pair_Query {
    std::string Id;
    Text_Lines SQL;
};

// A label printed in a row above a table's column captions, spanning the columns it stands
// over (its own width beside the other labels when it names none).
struct T_Pair_Table_Label {
    std::string Id;
    T_Pair_Text Caption;
    int Width = 200;
    std::vector<std::string> Over;
};

struct T_Pair_Table {
    std::string Id;
    // The table's report query; none for a table whose rows the hook gives.
    Text_Lines SQL;
    // Else the id of one of the report form's named queries.
    std::string Query_Id;
    // Parameters of the table's query bound from the current row of the report's driving query
    // each time the table runs: the parameter's name and the row's field ("Header_Params").
    std::vector<std::pair<std::string, std::string>> Header_Params;
    std::vector<T_Pair_Column> Columns;
    std::vector<T_Pair_Group> Groups;
    std::vector<T_Pair_Table_Label> Labels;
};

struct T_Pair_Report_Form {
    std::string Id;
    // The id the form keeps of its own when it is not Id (the query form replaces it).
    std::string Stored_Id;
    int Width = 900;
    int Height = 1100;
    bool Print_Date = true;
    bool Print_Page_No = true;
    std::vector<T_Pair_Header_Item> Header;
    std::vector<T_Pair_Header_Item> Footer;
    std::vector<T_Pair_Table> Tables;
    std::vector<T_Pair_Query> Queries;
    // The id of the named query that drives the report: each of its records prints the page
    // header and footer with its fields and the tables again (each on new pages with
    // Separate_Pages). None: the report prints once.
    std::string Query_Id;
    bool Separate_Pages = true;
};

struct T_Pair_Declaration {
    T_Pair_Query_Form Query;
    T_Pair_Report_Form Report;
};

// The declaration of a JSON text; throws qzv::Error naming what is wrong when the text is not a
// declaration (no query id, no report form id of a form that is no base, an unknown control or
// column kind, a base that is not declared).
T_Pair_Declaration Read_Pair_Declaration(std::string_view json_text);
// The declarations of several texts, in their order. A query form that extends a base (its
// "Extends" names the base's query form id, itself perhaps extending another) inherits the base's
// query form: what it does not give, the base's controls (one of its own with a base control's id
// takes that control's place) and the base's field sets before its own. Each entry of a text's
// "Twins" adds, right after it, the same pair under the entry's ids: the entry's query form keys
// and controls over the declared query form in the same way, the report form the same.
std::vector<T_Pair_Declaration> Read_Pair_Declarations(const std::vector<std::string_view>& texts);

// The declarations compiled into the program, read once, in file-name order.
const std::vector<T_Pair_Declaration>& Pair_Declarations();
// The declaration of a query form id, ignoring case; none when it is not declared.
const T_Pair_Declaration* Find_Pair_Declaration(std::string_view query_form_id);

// The JSON texts of reports/catalogue/pairs/ (generated by the folder's CMakeLists.txt).
std::vector<std::string_view> Pair_Declaration_Texts();

}  // namespace qzv
