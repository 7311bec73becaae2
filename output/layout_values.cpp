// The values of print-layout items: the value chain (function kind, control, another item, a
// form parameter, the fixed text), the function kinds, the number and date forms, queries and
// lookups through the data layer, dictionary notes and pictures.
#include "output/layout_values.h"

#include <cmath>

#include "core/basic_sessions.h"
#include "core/dates.h"
#include "core/dir_files.h"
#include "core/main_settings.h"
#include "core/numbers.h"
#include "core/text_search.h"
#include "core/unique_ids.h"
#include "data/dict_images.h"
#include "data/file_helpers.h"
#include "data/params_table.h"
#include "data/query.h"
#include "data/text_files.h"
#include "dictionary/dictionary_entries.h"
#include "dictionary/session_dictionaries.h"
#include "output/amount_words.h"
#include "output/layout_items.h"

namespace qzv {

namespace {

// Pairs the format word written in a layout with the date format it selects. The word must match
// exactly, case included.
struct Date_Form {
    std::string_view Name;
    T_Date_Format Format;
};
constexpr Date_Form Date_Forms[] = {
    {"DD_MM_YY", DD_MM_YY},
    {"MM_DD_YY", MM_DD_YY},
    {"DD_MONTH_YY", DD_MONTH_YY},
    {"MONTH_DD_YY", MONTH_DD_YY},
    {"DAY_DD_MONTH_YY", DAY_DD_MONTH_YY},
    {"DAY_DD_MM_YY", DAY_DD_MM_YY},
};

// The result points into the constant table, so it stays valid for the whole run; null means that
// the word names no date form.
const Date_Form* Find_Date_Form(std::string_view format) {
    for (const Date_Form& f : Date_Forms)
        if (f.Name == format) return &f;
    return nullptr;
}

// A field name written in a layout goes into SQL text: only letters, digits and "_".
bool Plain_Name(std::string_view name) {
    if (name.empty()) return false;
    // The cast is needed because isalnum is undefined for negative values, which bytes above 127
    // can be as plain char.
    for (char c : name)
        if (!(std::isalnum(static_cast<unsigned char>(c)) || c == '_')) return false;
    return true;
}

// Opens a read-only select of the lines with the fields bound; true when it has a row.
bool Open_First_Row(O_Query& q, std::string_view session_id, const Text_Lines& lines,
                    const O_Flds* flds) {
    // The text and the bound fields must be set before Open_Query, which reports success as 0. An
    // opened query without rows counts as failure too, so callers can read the first row without a
    // further test.
    q.set_SQL(lines);
    q.set_Query_Flds(flds);
    q.set_read_only_select(true);
    return q.Open_Query(session_id) == 0 && !q.Eof();
}

// Follows one item's value chain; an item met again on the way gives no value.
class Chain_Step {
public:
    // The insert itself tells whether the item is new to the chain. If A refers to B and B back to
    // A, the second step for A is not entered and yields an empty value instead of endless
    // recursion.
    Chain_Step(std::set<const O_Ini_Data*>& in_chain, const O_Ini_Data& item)
        : in_chain_(in_chain), item_(item), entered_(in_chain.insert(&item).second) {}
    ~Chain_Step() {
        // Only the step that entered the item removes it. Otherwise the refused inner step would
        // take away the mark the outer one still relies on.
        if (entered_) in_chain_.erase(&item_);
    }
    bool Entered() const { return entered_; }

private:
    std::set<const O_Ini_Data*>& in_chain_;
    const O_Ini_Data& item_;
    bool entered_;
};

}  // namespace

bool Is_Layout_Date_Format(std::string_view format) { return Find_Date_Form(format) != nullptr; }

// A negative number of decimals counts as 0. The words INT and FRAC work only when int_frac is
// set, and they come before the comma style.
std::string Layout_Number_Text(long double x, int dec, std::string_view format, int num_sep,
                               bool rounded, bool int_frac) {
    if (dec < 0) dec = 0;
    // Rounding comes before the split so that the INT and FRAC parts of one amount agree: 2.999 at
    // 2 decimals becomes 3.00 and INT gives 3, where the unrounded number would give 2.
    if (rounded) x = Round_Num(dec, x);
    if (int_frac && format == "INT") return Num_To_Text(std::trunc(x));
    if (int_frac && format == "FRAC") return Decimals_Digits_Text(dec, x);
    if (num_sep == 1) return Format_Num_With_Commas(dec, false, x);
    return Num_To_Fixed_Text(dec, x);
}

std::string Layout_Text_Decimals(std::string_view text, int dec) {
    if (dec <= 0) return std::string(text);
    // A blank text counts as 0, so the decimals are still printed.
    return Fix_Decimals_Text(Trim_Text(text).empty() ? std::string_view("0") : text, dec);
}

// Text comes back unchanged when the format is no date form or the text is no valid date. Callers
// rely on this and pass in any text without checking first.
std::string Layout_Date_Text(std::string_view text, std::string_view format, T_Language language) {
    const Date_Form* form = Find_Date_Form(format);
    if (!form) return std::string(text);
    O_Date date(Main_Data().Date_Type);
    if (date.Valid(text) != Logic_True) return std::string(text);
    date.set_Date_Buffer(text);
    return date.Get_OStr(form->Format, language);
}

// Each source is asked only while the value is still empty, so an empty result from a function
// kind or a control falls through to the next source. The result is also stored on the item, where
// NUM_EXP finds it. The early returns leave the stored value as it was.
std::string O_Ini_Form_Data::Item_Value(O_Ini_Data& item, Layout_Control* control_out) {
    Chain_Step step(f_in_chain, item);
    if (!step.Entered()) return {};
    const std::string kind = item.Kind();
    std::string value;
    if (!kind.empty()) value = Function_Value(item);
    if (value.empty()) {
        const std::string text = Trim_Upper(item.F_Text);
        // The mark is an instruction to draw and not a text; without this test it would come out
        // as the fixed text at the end.
        if (kind.empty() && (text == "_FRAME" || text == "_FRAME_GRID")) return {};
        Layout_Control control = Find_Control(item);
        if (control.Found) {
            if (control.Grid) {
                // A grid has no single value. The caller gets the control without a text, so
                // Print_Item can tell a grid from an item with nothing found.
                if (control_out) *control_out = control;
                return {};
            }
            value = Control_Value(item, control);
            // The control is moved away only now, after Control_Value has read it.
            if (control_out) *control_out = std::move(control);
        }
        // An item that names itself is skipped here. The other item runs its own full chain, and
        // longer loops are stopped by the step above.
        if (value.empty() && !item.F_Ctrl_Name.empty() &&
            Upper_Text(item.F_Ctrl_Name) != item.F_Name) {
            if (O_Ini_Data* other = get_ini_data_by_name(item.F_Ctrl_Name))
                value = Item_Value(*other);
        }
        if (value.empty() && F_Form)
            F_Form->Param(item.F_Ctrl_Name.empty() ? item.F_Name : item.F_Ctrl_Name, value);
        if (value.empty()) value = item.F_Text;
    }
    item.f_ini_value = value;
    item.f_has_value = !value.empty();
    return value;
}

// Decimals of -1 mean that the layout sets none, so the control's are taken and stay on the item.
// A choice is tested before a number because its shown text is wanted, not the number behind it.
std::string O_Ini_Form_Data::Control_Value(O_Ini_Data& item, const Layout_Control& c) {
    if (c.Is_Picture) return {};
    if (item.F_Decimals == -1) item.F_Decimals = c.Decimals;
    if (c.Is_Choice) {
        if (c.Is_Numeric && item.F_Alignment == "C") item.F_Alignment = "R";
        return c.Text;
    }
    if (c.Is_Numeric) {
        if (item.F_Alignment == "C") item.F_Alignment = "R";
        return Layout_Number_Text(c.Number, item.F_Decimals, item.F_Format, item.F_Num_Separator,
                                  true, true);
    }
    if (c.Is_Date) return Layout_Date_Text(c.Text, item.F_Format, item.Language(F_language));
    return c.Text;
}

// The kinds down to TAFQEET work without a form; after the form test the rest give an empty text
// when there is none. An unknown kind, or a FLD_NAME or QUERY item tied to a grid, also ends
// empty.
std::string O_Ini_Form_Data::Function_Value(O_Ini_Data& item) {
    const std::string kind = item.Kind();
    const T_Language lang = item.Language(F_language);
    const bool second_language = F_language != Get_Lang1();
    if (kind == "TIME") return Time_To_Text(Now_Date_Time());
    if (kind == "DATE")
        return Layout_Date_Text(Today_Date_Text(),
                                Is_Layout_Date_Format(item.F_Format) ? item.F_Format : "DD_MM_YY",
                                lang);
    if (kind == "PAGE_NO")
        return (F_language == ARABIC ? " صفحة رقم :" : " Page No : ") + std::to_string(F_Page_No);
    if (kind == "CUST_NAME")
        return F_Form && second_language ? Get_Last_Session_Cust_LName()
                                         : Get_Last_Session_Cust_AName();
    if (kind == "TAFQEET") return Tafqeet_Value(item);
    if (!F_Form) return {};
    const std::string session = F_Form->Session_Id();
    if (kind == "SUM") {
        // The column alone finds its grid. Decimals of -1 are replaced by the column's, and the
        // sum is printed without rounding it first.
        Layout_Grid* grid = F_Form->Column_Grid(item.F_Ctrl_Name);
        if (!grid) return {};
        if (item.F_Decimals == -1) item.F_Decimals = grid->Column(item.F_Ctrl_Name, lang).Decimals;
        return Layout_Number_Text(grid->Column_Sum(item.F_Ctrl_Name), item.F_Decimals, "",
                                  item.F_Num_Separator, false, false);
    }
    if (kind == "PARAM") {
        std::string value;
        Get_Session_Param_Text(session, item.F_Ctrl_Name, value);
        return value;
    }
    if (kind == "USER") return Get_Session_User_Id(session);
    if (kind == "USER_NAME")
        return second_language ? Get_Session_User_LName(session) : Get_Session_User_AName(session);
    if (kind == "COMPANY_NAME") return Get_Session_Comp_AName(session);
    if (kind == "DATA_CHANGED") return F_Form->Data_Changed() ? item.F_Text : std::string();
    if (kind == "FLD_NAME" && item.F_Grid_Name.empty())
        return Layout_Date_Text(Lookup_Field_Value(item, 0), item.F_Format, lang);
    if (kind == "NUM_EXP") {
        // The expression sees only items whose value has already been stored, under their own
        // names. An item must therefore stand earlier in the layout than the expression that uses
        // it.
        O_Flds extra;
        for (int i = 0; i < count(); ++i)
            if (const O_Ini_Data* other = Get_Item(i); other->f_has_value)
                extra.put_text(other->F_Name, other->f_ini_value);
        return Layout_Number_Text(F_Form->Calc_Expression(item.F_Ctrl_Name, extra), item.F_Decimals,
                                  "", item.F_Num_Separator, false, false);
    }
    if (kind == "CELL") {
        Layout_Grid* grid = F_Form->Column_Grid(item.F_Ctrl_Name);
        // Rows count from 1, and a row past the last filled one gives an empty text.
        if (!grid || item.F_Cell_Row < 1 || item.F_Cell_Row > grid->Non_Empty_Row_Count())
            return {};
        const Layout_Column_Info col = grid->Column(item.F_Ctrl_Name, lang);
        if (item.F_Decimals == -1) item.F_Decimals = col.Decimals;
        if (col.Kind == Layout_Column_Kind::Number)
            return Layout_Number_Text(grid->Cell_Number(item.F_Ctrl_Name, item.F_Cell_Row),
                                      item.F_Decimals, item.F_Format, item.F_Num_Separator, true,
                                      true);
        const std::string text = grid->Cell_Text(item.F_Ctrl_Name, item.F_Cell_Row, lang);
        return col.Kind == Layout_Column_Kind::Date ? Layout_Date_Text(text, item.F_Format, lang)
                                                    : text;
    }
    if (kind == "QUERY" && item.F_Grid_Name.empty()) return Query_Value(item, 0);
    if (kind == "ID_MEMO") {
        std::string text;
        for (const std::string& line : Dict_Notes(item, 0))
            text += (text.empty() ? "" : "\n") + line;
        // Function_Value joins the notes with line ends, and Draw_Lines_Text later splits them
        // again at the same character.
        return text;
    }
    if (kind == "QR" || kind == "COMPLEX") {
        const std::vector<std::string> entries = Entry_Fields(item);
        if (entries.size() == 1) return entries[0];
        std::string text;
        for (const std::string& e : entries) text += e + "\n";
        return text;
    }
    return {};
}

// Reads the control name as a list: ";" parts the entries and "+" joins the pieces of one entry.
// "first+last;total" gives two entries, the first made of two values. Each piece is looked up as a
// control, then as another item, then as a parameter.
std::vector<std::string> O_Ini_Form_Data::Entry_Fields(O_Ini_Data& item) {
    std::vector<std::string> entries;
    if (!F_Form) return entries;
    const T_Language lang = item.Language(F_language);
    const Text_Lines list = Split_By_Char(item.F_Ctrl_Name, U';');
    for (int i = 0; i < list.count(); ++i) {
        std::string text;
        const Text_Lines parts = Split_By_Char(list[i], U'+');
        for (int k = 0; k < parts.count(); ++k) {
            const std::string name = Trim_Text(parts[k]);
            std::string part;
            if (Layout_Control c = F_Form->Control(name, "DATA", lang); c.Found && !c.Grid) {
                part = c.Text;
            } else if (O_Ini_Data* other = get_ini_data_by_name(name); other && other != &item) {
                part = Item_Value(*other);
            } else if (!F_Form->Param(name, part)) {
                // A piece that names nothing is literal text. It is taken untrimmed, so the spaces
                // in "first+ - +last" are kept.
                part = parts[k];
            }
            text += part;
        }
        entries.push_back(text);
    }
    return entries;
}

// Finds the amount and its decimals, then has it written in words. During a record print only the
// record is asked, and a missing field does not fall back to the form. Otherwise the control, a
// grid column's sum, another item and a parameter are tried in that order.
std::string O_Ini_Form_Data::Tafqeet_Value(O_Ini_Data& item) {
    const std::string& name = item.F_Ctrl_Name;
    long double amount = 0;
    int dec = -1;
    bool found = false;
    if (F_Flds) {
        if (O_Fld* fld = F_Flds->Fld_Is_Exist(name)) {
            amount = Fld_Num(fld);
            found = true;
        }
    } else if (F_Form) {
        const T_Language lang = item.Language(F_language);
        if (Layout_Control c = F_Form->Control(name, "DATA", lang); c.Found && !c.Grid) {
            amount = c.Is_Numeric ? c.Number : Text_To_Num(c.Text);
            dec = c.Decimals;
            found = true;
        } else if (Layout_Grid* grid = F_Form->Column_Grid(name)) {
            amount = grid->Column_Sum(name);
            dec = grid->Column(name, lang).Decimals;
            found = true;
        } else if (O_Ini_Data* other = get_ini_data_by_name(name); other && other != &item) {
            // Function_Value is called here directly, past the loop check in Item_Value, so this
            // step has to mark the item itself. Two such items that refer to each other would
            // otherwise recurse without end.
            Chain_Step step(f_in_chain, item);
            if (step.Entered()) {
                // The other item's text may carry thousands commas, which are taken out before it
                // is read: "1,250.50" becomes 1250.50.
                amount = Text_To_Num(Remove_Chars_In_Set(Function_Value(*other), ","));
                dec = other->F_Decimals;
                found = true;
            }
        } else {
            std::string text;
            if (F_Form->Param(name, text)) {
                amount = Text_To_Num(text);
                found = true;
            }
        }
    }
    // An amount that equals -99999 at two decimals is treated like one not found, and nothing is
    // printed.
    if (!found || Num_Equal_Round(2, amount, -99999)) return {};
    // Sources that know no decimals leave -1; the form's amount setting then applies, or 2 without
    // a form.
    if (dec == -1) dec = F_Form ? F_Form->Amount_Decimals() : 2;
    const bool arabic = item.Language(F_language) == ARABIC;
    return Tafqeet_Amount(arabic ? ARABIC : LATIN, dec,
                          arabic ? Main_Data().Curr_AName : Main_Data().Curr_LName, item.F_Text,
                          item.F_Text, amount);
}

// Runs the select held in a file and returns one value of its first row. The form's controls are
// offered as query fields, and a grid row adds its own when both the row and the grid name are
// given. A missing file, a failed query or an empty result all give an empty text.
std::string O_Ini_Form_Data::Query_Value(O_Ini_Data& item, int grid_row) {
    if (!F_Form) return {};
    const std::string path = Layout_File_Path(item.F_Path);
    item.F_Path = path;
    if (Is_File_Exist(path) != Logic_True) return {};
    Text_Lines lines = Read_Text_File_Lines(path);
    std::unique_ptr<O_Flds> flds = F_Form->Control_Fields();
    if (grid_row > 0 && !item.F_Grid_Name.empty()) {
        if (Layout_Grid* grid = F_Form->Grid(item.F_Grid_Name))
            if (std::unique_ptr<O_Flds> row = grid->Row_Fields(grid_row))
                for (int i = 0; i < row->count(); ++i)
                    flds->put_text(row->Get(i)->Fld_Name(), Fld_Text(row->Get(i)));
    }
    O_Query q;
    if (!Open_First_Row(q, F_Form->Session_Id(), lines, flds.get())) return {};
    // Without a field name the first column of the select counts.
    std::string text = item.F_AFld_Name.empty() ? q.AsText_At(0) : q.AsText(item.F_AFld_Name);
    // Decimals above 0 mark the value as a number; otherwise it may be a date, and other text
    // passes through unchanged.
    if (item.F_Decimals > 0) return Layout_Text_Decimals(text, item.F_Decimals);
    return Layout_Date_Text(text, item.F_Format, item.Language(F_language));
}

// Builds a select of one field from the item's keys. Control name "cust;branch" with key fields
// "id;br" gives "where A.id = ##K1" and "and A.br = ##K2". Values travel as bound fields, while
// names become part of the SQL text and must pass Plain_Name first.
std::string O_Ini_Form_Data::Lookup_Field_Value(O_Ini_Data& item, int grid_row) {
    if (item.F_Ctrl_Name.empty() || !F_Form) return {};
    const T_Language lang = item.Language(F_language);
    const Text_Lines keys = Split_By_Char(item.F_Ctrl_Name, U';');
    const Text_Lines key_fields = Split_By_Char(item.F_Ctrl_Fld_Name, U';');
    std::string table = item.F_Table_info_name;
    std::string dict_id = item.F_Dict_Id;
    O_Flds values;
    Text_Lines where;
    for (int i = 0; i < keys.count(); ++i) {
        const std::string key = Trim_Text(keys[i]);
        std::string field = i < key_fields.count() ? Trim_Text(key_fields[i]) : std::string();
        std::string value;
        bool found = false;
        if (Layout_Control c = F_Form->Control(key, "DATA", lang); c.Found && !c.Grid) {
            value = c.Text;
            // The control's dictionary is taken only for a single key, because with several keys
            // it would not be clear whose dictionary is meant.
            if (keys.count() == 1 && dict_id.empty()) dict_id = c.Dict_Id;
            if (field.empty()) field = c.Key_Field;
            found = true;
        } else if (Layout_Grid* grid = F_Form->Column_Grid(key); grid && grid_row > 0) {
            value = grid->Cell_Text(key, grid_row, lang);
            if (field.empty()) field = key;
            found = true;
        } else {
            if (field.empty()) field = key;
            found = F_Form->Param(key, value) && !Trim_Text(value).empty();
        }
        // A key without a source or a plain field name adds no condition. The parameter number
        // follows the key's position, so K2 stays K2 even when the first key was dropped.
        if (!found || !Plain_Name(field)) continue;
        const std::string param = "K" + std::to_string(i + 1);
        values.put_text(param, value);
        where.add(std::string(where.empty() ? "where " : "and ") + "A." + field + " = ##" + param);
    }
    // The dictionary's filter narrows the read; its table serves when none is named.
    std::string filter;
    if (const O_Dict* dict =
            dict_id.empty() ? nullptr : Get_Session_Dict(F_Form->Session_Id(), dict_id)) {
        filter = Trim_Text(dict->Dict_Filter("A", Logic_False));
        if (table.empty()) table = dict->master_Table_Info_Name();
    }
    const std::string field = lang == Get_Lang1() ? item.F_AFld_Name : item.F_LFld_Name;
    // The table is tested only now, because the dictionary may have supplied it above. Without any
    // condition there is no read, since the first row of a whole table would say nothing about
    // this item.
    if (!Plain_Name(table) || where.empty() || !Plain_Name(field)) return {};
    Text_Lines lines{"select A." + field, "from &" + table + " A"};
    for (int i = 0; i < where.count(); ++i) lines.add(where[i]);
    // The filter goes in as SQL text behind "and", which holds because at least one condition
    // stands before it.
    if (!filter.empty()) lines.add("and " + filter);
    O_Query q;
    if (!Open_First_Row(q, F_Form->Session_Id(), lines, &values)) return {};
    return q.AsText_At(0);
}

// Finds a dictionary and a key value, and returns the note kept for them line by line. The control
// named like the item comes first, then the one in its control name, and last the grid cell when a
// row is given. Without a dictionary the list is empty.
std::vector<std::string> O_Ini_Form_Data::Dict_Notes(O_Ini_Data& item, int grid_row) {
    std::vector<std::string> lines;
    if (!F_Form) return lines;
    const T_Language lang = item.Language(F_language);
    std::string dict_id, value;
    Layout_Control c = F_Form->Control(item.F_Name, "DATA", lang);
    if (!c.Found && !item.F_Ctrl_Name.empty()) c = F_Form->Control(item.F_Ctrl_Name, "DATA", lang);
    if (c.Found && !c.Grid) {
        dict_id = c.Dict_Id;
        value = c.Text;
    } else if (grid_row > 0 && !item.F_Ctrl_Name.empty()) {
        if (Layout_Grid* grid = F_Form->Column_Grid(item.F_Ctrl_Name)) {
            dict_id = grid->Column(item.F_Ctrl_Name, lang).Dict_Id;
            value = grid->Cell_Text(item.F_Ctrl_Name, grid_row, lang);
        }
    }
    if (dict_id.empty()) return lines;
    const std::string note =
        Read_Dict_Note(F_Form->Session_Id(), dict_id, value, lang == Get_Lang1());
    const Text_Lines split = Split_By_Char(Remove_Chars_In_Set(note, "\r"), U'\n');
    for (int i = 0; i < split.count(); ++i) lines.push_back(split[i]);
    // A note that ends in a line end leaves one empty piece after the split: "a\nb\n" gives "a",
    // "b" and "". Only that last piece is dropped; blank lines inside the note stay.
    if (!lines.empty() && lines.back().empty()) lines.pop_back();
    return lines;
}

// Returns the picture's bytes for the key in a control or, with a row of 1 or more, in a grid
// cell. An empty result covers a missing form, name or dictionary alike, and Print_Item then draws
// nothing.
std::string O_Ini_Form_Data::Dict_Image(O_Ini_Data& item, int grid_row) {
    if (!F_Form || item.F_Ctrl_Name.empty()) return {};
    const T_Language lang = item.Language(F_language);
    std::string dict_id, value;
    if (Layout_Control c = F_Form->Control(item.F_Ctrl_Name, "DATA", lang); c.Found && !c.Grid) {
        dict_id = c.Dict_Id;
        value = c.Text;
    } else if (Layout_Grid* grid = F_Form->Column_Grid(item.F_Ctrl_Name); grid && grid_row > 0) {
        dict_id = grid->Column(item.F_Ctrl_Name, lang).Dict_Id;
        value = grid->Cell_Text(item.F_Ctrl_Name, grid_row, lang);
    }
    std::string bytes;
    if (!dict_id.empty()) Read_Dict_Picture(F_Form->Session_Id(), dict_id, value, 1, bytes);
    return bytes;
}

}  // namespace qzv
