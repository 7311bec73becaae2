// Field records: fields, records and lists of records.
#include "core/field_records.h"

#include <algorithm>

#include "core/field_sql.h"
#include "core/main_settings.h"
#include "core/numbers.h"
#include "core/param_lists.h"

namespace qzv {

namespace {

// The date that Fld_Date answers for a null field. O_Flds::get_date and O_Flds_list::get_asdate
// answer an empty text for a missing field instead, so the two ways of reading are not
// interchangeable.
const std::string Empty_Date = "0000-00-00";

// Any logic other than Logic_True, whatever it holds, is written as '0'.
std::string Logic_Text(T_Logic logic) { return std::string(1, logic == Logic_True ? '1' : '0'); }

// A text whose empty value (blanks, '-', '.', '/', '0', backslashes) counts as the empty text.
std::string Compared_Value(std::string_view text) {
    return Is_Empty_Value(text) ? std::string() : Upper_Text(text);
}

void Destroy_Fld(O_Fld* fld) { delete fld; }

// a to z upper-cased, as Same_Text compares.
char Upper_Char(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

// A new field owned by the caller, with the type and value of the given value, or an empty text
// field when the value is null. Only name, type and value come along: a field copied this way does
// not bring its size, decimals, required mark or SQL fragment with it.
std::unique_ptr<O_Fld> Copy_Of(std::string_view name, const O_Value* value) {
    auto fld = O_Fld::Create(name, value != nullptr ? value->Data_Type() : IS_TEXT);
    if (value != nullptr) fld->Buffer().Assign(value);
    return fld;
}

}  // namespace

// ---- O_Fld

O_Fld::O_Fld(std::string_view name, T_Data_Type data_type)
    : f_Fld_Name(name), f_value(data_type == IS_UNKNOWN ? IS_TEXT : data_type) {
    // The new field announces itself with a function that can destroy it, and the destructor takes
    // the announcement back. The two calls belong together: without the second, a pointer to a
    // destroyed field would stay registered.
    Register_New_Fld(this, &Destroy_Fld);
}

O_Fld::~O_Fld() { Unregister_Fld(this); }

std::unique_ptr<O_Fld> O_Fld::Create(std::string_view name, T_Data_Type data_type) {
    return std::make_unique<O_Fld>(name, data_type);
}

std::unique_ptr<O_Fld> O_Fld::Create_Text(std::string_view name, std::string_view text) {
    auto fld = Create(name, IS_TEXT);
    fld->set_AsText(text);
    return fld;
}

std::unique_ptr<O_Fld> O_Fld::Create_Num(std::string_view name, long double number) {
    auto fld = Create(name, IS_NUMBER);
    fld->set_AsNum(number);
    return fld;
}

std::unique_ptr<O_Fld> O_Fld::Create_Date(std::string_view name, std::string_view date) {
    auto fld = Create(name, IS_DATE);
    fld->set_AsDate(date);
    return fld;
}

std::unique_ptr<O_Fld> O_Fld::Create_Logic(std::string_view name, T_Logic logic) {
    auto fld = Create(name, IS_LOGIC);
    fld->set_AsLogic(logic);
    return fld;
}

// Takes over value, size and decimals; the field keeps its own name, and its other marks stay as
// they were. Null and the field itself change nothing.
void O_Fld::Assign(const O_Fld* other) {
    if (other == nullptr || other == this) return;
    f_value.Assign(&other->f_value);
    FSize = other->FSize;
    FDec = other->FDec;
}

const T_Sql_Fragment* O_Fld::Sql_Fragment() const {
    // The fragment counts only while the field is still a text field holding exactly the
    // fragment's SQL. Nothing has to drop the fragment when the text changes: after set_AsText
    // with another text the comparison fails and the answer is null.
    if (!f_sql_fragment || Data_Type() != IS_TEXT || Raw_Text() != f_sql_fragment->sql)
        return nullptr;
    return f_sql_fragment.get();
}

std::string O_Fld::AsText_trim() const { return Trim_Text(AsText()); }
void O_Fld::set_AsText_trim(std::string_view text) { set_AsText(Trim_Text(text)); }

// A plain text search, so it is also true where the id merely turns up inside another name or a
// value. It spares Get_AsText_from_param the parsing when the id occurs nowhere; the parsed list
// gives the real answer.
bool O_Fld::has_param(std::string_view id) const { return Pos_Text(id, AsText()) > 0; }
bool O_Fld::is_s_param_fld() const { return Same_Text(f_Fld_Name, "S_PARAM"); }

std::string O_Fld::Get_AsText_from_param(std::string_view id) const {
    if (!has_param(id)) return {};
    o_param_list params;
    params.set_text(AsText());
    return params.get_param_text(id);
}

// The whole text is parsed as a parameter list, changed and written back, so the field's value
// must be such a list. The typed Put methods below turn their value into text and end here, just
// as the typed Get methods convert what Get_AsText_from_param returns.
void O_Fld::Put_AsText2param(std::string_view id, std::string_view text) {
    o_param_list params;
    params.set_text(Raw_Text());
    params.add_param_text(id, text);
    f_value.set_Text(params.text());
}

long double O_Fld::Get_Asnum_from_param(std::string_view id) const {
    return Text_To_Num(Get_AsText_from_param(id));
}
void O_Fld::Put_Asnum2param(std::string_view id, long double number) {
    Put_AsText2param(id, Num_To_Str(number));
}
int O_Fld::Get_Asint_from_param(std::string_view id) const {
    return Text_To_Int(Get_AsText_from_param(id));
}
void O_Fld::Put_Asint2param(std::string_view id, int number) {
    Put_AsText2param(id, std::to_string(number));
}
T_Logic O_Fld::Get_Aslogic_from_param(std::string_view id) const {
    return Text_To_Logic(Get_AsText_from_param(id));
}
void O_Fld::Put_Aslogic2param(std::string_view id, T_Logic logic) {
    Put_AsText2param(id, Logic_Text(logic));
}
bool O_Fld::Get_Asboolean_from_param(std::string_view id) const {
    return Is_True_Text(Get_AsText_from_param(id));
}
void O_Fld::Put_Asboolean2param(std::string_view id, bool b) {
    Put_AsText2param(id, b ? "1" : "0");
}
std::string O_Fld::Get_Asdate_from_param(std::string_view id) const {
    return Get_AsText_from_param(id);
}
void O_Fld::Put_Asdate2param(std::string_view id, std::string_view date) {
    Put_AsText2param(id, date);
}

// A null other field makes this and the comparisons below false instead of failing. Equal_Greater
// and Equal_Less are therefore false too, and Is_Between is false when either bound is null.
T_Logic O_Fld::Equal(const O_Fld* other) const {
    return other == nullptr ? Logic_False : f_value.Is_Equal(&other->f_value);
}
T_Logic O_Fld::Greater(const O_Fld* other) const {
    return other == nullptr ? Logic_False : f_value.Is_Greater(&other->f_value);
}
T_Logic O_Fld::Less(const O_Fld* other) const {
    return other == nullptr ? Logic_False : f_value.Is_Less(&other->f_value);
}
T_Logic O_Fld::Equal_Greater(const O_Fld* other) const {
    return Logic_Or(Greater(other), Equal(other));
}
T_Logic O_Fld::Equal_Less(const O_Fld* other) const { return Logic_Or(Less(other), Equal(other)); }
// Both bounds belong to the range: for 5 between 5 and 9, Greater(5) is false but Equal(5) is
// true, and Less(9) is true, so the answer is true.
T_Logic O_Fld::Is_Between(const O_Fld* first, const O_Fld* last) const {
    return Logic_And(Equal_Greater(first), Equal_Less(last));
}
T_Logic O_Fld::Equal_Nearest(const O_Fld* other) const {
    if (other == nullptr) return Logic_False;
    // Tried in both directions, so the answer does not depend on which of the two fields is asked.
    if (f_value.Is_Equal_Nearest(&other->f_value) == Logic_True) return Logic_True;
    return other->f_value.Is_Equal_Nearest(&f_value);
}

// These readers accept null, which lets a lookup be passed straight in, as in
// Fld_Text(Fld_Is_Exist(name)); a missing field then reads as the neutral value of the type.
T_Data_Type Fld_Type(const O_Fld* fld) { return fld ? fld->Data_Type() : IS_UNKNOWN; }
std::string Fld_Text(const O_Fld* fld) { return fld ? fld->AsText() : std::string(); }
long double Fld_Num(const O_Fld* fld) { return fld ? fld->AsNum() : 0; }
int Fld_Int(const O_Fld* fld) { return fld ? fld->AsInt() : 0; }
T_Logic Fld_Logic(const O_Fld* fld) { return fld ? fld->AsLogic() : Logic_False; }
bool Fld_Boolean(const O_Fld* fld) { return fld ? fld->Asboolean() : false; }
std::string Fld_Date(const O_Fld* fld) { return fld ? fld->AsDate() : Empty_Date; }
Object* Fld_Object(const O_Fld* fld) { return fld ? fld->Asobject() : nullptr; }

// ---- O_Flds: lookup and access

void O_Flds::create() { O_List::create(); }

// The index of the first field with this name, or -1. Null slots are skipped but still count as
// positions, so the index can be used directly with Get and delete_free.
int O_Flds::Fld_index(std::string_view name) const {
    // Names compared trimmed and upper-cased, without copies: this runs for every field added.
    // A name shorter than the key cannot match; one of the key's length matches only as it
    // stands (the key has no blanks at its ends); only a longer one needs trimming.
    // A name of the key's length whose first letter differs is passed over without a call.
    const std::string_view key = Trim_View(name);
    // The blank only stands in so that key[0] is not read on an empty key; the test for an empty
    // key further down keeps it from deciding anything.
    const char first = Upper_Char(key.empty() ? ' ' : key[0]);
    for (int i = 0; i < count(); ++i) {
        const O_Fld* fld = Get(i);
        if (fld == nullptr) continue;
        const std::string_view own = fld->Fld_Name();
        if (own.size() < key.size()) continue;
        // With the key "QTY", a field "qty" matches here at equal length, " QTY " goes on to the
        // trimming branch, and "QTY2" is longer but has no blank at either end, so it is passed
        // over without a comparison.
        if (own.size() == key.size()) {
            if (!key.empty() && Upper_Char(own[0]) != first) continue;
            if (Same_Text(own, key)) return i;
        } else if ((own.front() <= ' ' || own.back() <= ' ') && Same_Text(Trim_View(own), key)) {
            // Only a longer name with a blank, tab or line break at an end can trim to the key.
            return i;
        }
    }
    return -1;
}

// The list keeps ownership; the pointer is valid only as long as the field stays in the list.
O_Fld* O_Flds::Fld_Is_Exist(std::string_view name) const {
    int i = Fld_index(name);
    return i < 0 ? nullptr : Get(i);
}

// Compares the names as they stand, without trimming: a field named " QTY" is found by
// Fld_Is_Exist("QTY") but not here. The Name_ readers go through this lookup, the get_ and As
// readers through Fld_Is_Exist.
O_Fld* O_Flds::Fld_By_Name(std::string_view name) const {
    for (int i = 0; i < count(); ++i) {
        O_Fld* fld = Get(i);
        if (fld != nullptr && Same_Text(fld->Fld_Name(), name)) return fld;
    }
    return nullptr;
}

std::string O_Flds::get_text(std::string_view name) const { return Fld_Text(Fld_Is_Exist(name)); }
long double O_Flds::get_num(std::string_view name) const { return Fld_Num(Fld_Is_Exist(name)); }
int O_Flds::get_int(std::string_view name) const { return Fld_Int(Fld_Is_Exist(name)); }
// A missing field gives an empty text here, whereas Name_AsDate gives "0000-00-00".
std::string O_Flds::get_date(std::string_view name) const {
    const O_Fld* fld = Fld_Is_Exist(name);
    return fld ? fld->AsDate() : std::string();
}
T_Logic O_Flds::get_logic(std::string_view name) const { return Fld_Logic(Fld_Is_Exist(name)); }
bool O_Flds::get_boolean(std::string_view name) const { return Fld_Boolean(Fld_Is_Exist(name)); }

// The put_ methods change the field if it exists and otherwise add one of the matching type; they
// pass through add_forced_ to the put_..._Fld methods, where this is decided.
O_Fld* O_Flds::put_text(std::string_view name, std::string_view text) {
    return add_forced_text_Fld(name, text);
}
O_Fld* O_Flds::put_num(std::string_view name, long double number) {
    return add_forced_num_Fld(name, number);
}
O_Fld* O_Flds::put_int(std::string_view name, int number) {
    return add_forced_num_Fld(name, number);
}
O_Fld* O_Flds::put_date(std::string_view name, std::string_view date) {
    return add_forced_date_Fld(name, date);
}
O_Fld* O_Flds::put_logic(std::string_view name, T_Logic logic) {
    return add_forced_logic_Fld(name, logic);
}
O_Fld* O_Flds::put_boolean(std::string_view name, bool b) {
    return add_forced_logic_Fld(name, b ? Logic_True : Logic_False);
}

// The fallback behind AsNum, AsInt, AsDate, Asboolean, AsLogic and AsMemo: a name without a field
// of its own is looked up as an entry of the S_PARAM field. AsText and the get_ readers do not
// consult it.
std::string O_Flds::s_param_text(std::string_view name) const {
    const O_Fld* params = Fld_Is_Exist("S_PARAM");
    if (params == nullptr) return {};
    return params->Get_AsText_from_param(name);
}

std::string O_Flds::AsText(std::string_view name) const { return Fld_Text(Fld_Is_Exist(name)); }

// An existing field decides even when its value is empty; S_PARAM is asked only when no field has
// the name. The typed readers below follow the same order.
long double O_Flds::AsNum(std::string_view name) const {
    const O_Fld* fld = Fld_Is_Exist(name);
    return fld ? fld->AsNum() : Text_To_Num(s_param_text(name));
}
int O_Flds::AsInt(std::string_view name) const {
    const O_Fld* fld = Fld_Is_Exist(name);
    return fld ? fld->AsInt() : Text_To_Int(s_param_text(name));
}
std::string O_Flds::AsDate(std::string_view name) const {
    const O_Fld* fld = Fld_Is_Exist(name);
    return fld ? fld->AsDate() : s_param_text(name);
}
bool O_Flds::Asboolean(std::string_view name) const {
    const O_Fld* fld = Fld_Is_Exist(name);
    return fld ? fld->Asboolean() : Is_True_Text(s_param_text(name));
}
T_Logic O_Flds::AsLogic(std::string_view name) const {
    const O_Fld* fld = Fld_Is_Exist(name);
    return fld ? fld->AsLogic() : Text_To_Logic(s_param_text(name));
}
// Splits the field's raw text into lines, not the text AsText gives.
Text_Lines O_Flds::AsMemo(std::string_view name) const {
    const O_Fld* fld = Fld_Is_Exist(name);
    Text_Lines lines;
    lines.set_text(fld ? fld->Raw_Text() : s_param_text(name));
    return lines;
}

std::string O_Flds::Name_AsText(std::string_view name) const { return Fld_Text(Fld_By_Name(name)); }
long double O_Flds::Name_AsNum(std::string_view name) const { return Fld_Num(Fld_By_Name(name)); }
int O_Flds::Name_AsInt(std::string_view name) const { return Fld_Int(Fld_By_Name(name)); }
std::string O_Flds::Name_AsDate(std::string_view name) const { return Fld_Date(Fld_By_Name(name)); }
T_Logic O_Flds::Name_AsLogic(std::string_view name) const { return Fld_Logic(Fld_By_Name(name)); }
std::string O_Flds::Name_AsText_trim(std::string_view name) const {
    return Trim_Text(Name_AsText(name));
}
std::string O_Flds::Name_AbsText(std::string_view name) const {
    std::string text = Name_AsText_trim(name);
    // A value that counts as empty becomes the empty text, so a field holding " 0 " or "-" reads
    // the same as a missing one.
    return Is_Empty_Value(text) ? std::string() : text;
}
Text_Lines O_Flds::Name_AsMemo(std::string_view name) const {
    const O_Fld* fld = Fld_By_Name(name);
    Text_Lines lines;
    if (fld != nullptr) lines.set_text(fld->Raw_Text());
    return lines;
}

std::string O_Flds::get_text_param(std::string_view name, std::string_view id) const {
    const O_Fld* fld = Fld_Is_Exist(name);
    return fld ? fld->Get_AsText_from_param(id) : std::string();
}
long double O_Flds::get_num_param(std::string_view name, std::string_view id) const {
    return Text_To_Num(get_text_param(name, id));
}
int O_Flds::get_int_param(std::string_view name, std::string_view id) const {
    return Text_To_Int(get_text_param(name, id));
}
std::string O_Flds::get_date_param(std::string_view name, std::string_view id) const {
    return get_text_param(name, id);
}
T_Logic O_Flds::get_logic_param(std::string_view name, std::string_view id) const {
    return Text_To_Logic(get_text_param(name, id));
}
bool O_Flds::get_boolean_param(std::string_view name, std::string_view id) const {
    return Is_True_Text(get_text_param(name, id));
}

void O_Flds::put_text_param(std::string_view name, std::string_view id, std::string_view text) {
    O_Fld* fld = Fld_Is_Exist(name);
    // A missing field is created as a memo to hold the parameter list. The typed variants below
    // convert their value to text and end here, so they create the field in the same way.
    if (fld == nullptr) fld = append(O_Fld::Create(name, IS_MEMO));
    fld->Put_AsText2param(id, text);
}
void O_Flds::put_num_param(std::string_view name, std::string_view id, long double number) {
    put_text_param(name, id, Num_To_Str(number));
}
void O_Flds::put_int_param(std::string_view name, std::string_view id, int number) {
    put_text_param(name, id, std::to_string(number));
}
void O_Flds::put_date_param(std::string_view name, std::string_view id, std::string_view date) {
    put_text_param(name, id, date);
}
void O_Flds::put_logic_param(std::string_view name, std::string_view id, T_Logic logic) {
    put_text_param(name, id, Logic_Text(logic));
}
void O_Flds::put_boolean_param(std::string_view name, std::string_view id, bool b) {
    put_text_param(name, id, b ? "1" : "0");
}

// ---- O_Flds: adding and changing

O_Fld* O_Flds::append(std::unique_ptr<O_Fld> fld) { return Add_Owned(std::move(fld)); }

// The common path of the Add_ methods: an existing field is returned unchanged and init does not
// run, so adding never overwrites a value. Otherwise init fills the new field before it enters the
// list. Callers that need to overwrite use the put_ methods.
template <typename Init>
O_Fld* O_Flds::add_new(std::string_view name, T_Data_Type type, Init init) {
    if (O_Fld* existing = Fld_Is_Exist(name)) return existing;
    auto fld = O_Fld::Create(name, type);
    init(*fld);
    return append(std::move(fld));
}

// The caller's pointer shows what happened: it is emptied when the list took the field, and still
// owns the field when the name was already there. A null pointer adds an empty slot, which is why
// loops over the fields test for null.
O_Fld* O_Flds::Add(std::unique_ptr<O_Fld>& fld) {
    if (!fld) {
        add(nullptr);
        return nullptr;
    }
    if (O_Fld* existing = Fld_Is_Exist(fld->Fld_Name())) return existing;
    return append(std::move(fld));
}

// The name is not checked, so two fields may bear the same one; Fld_index then finds the first.
O_Fld* O_Flds::Add_Force(std::unique_ptr<O_Fld> fld) { return append(std::move(fld)); }

O_Fld* O_Flds::Add_Fld(std::string_view name, const O_Value* value) {
    if (O_Fld* existing = Fld_Is_Exist(name)) return existing;
    return append(Copy_Of(name, value));
}

// Overwrites the value of an existing field, where Add_Fld leaves it alone. A null value changes
// nothing on an existing field but still adds an empty text field when there is none.
O_Fld* O_Flds::Add_Fld_forced(std::string_view name, const O_Value* value) {
    O_Fld* existing = Fld_Is_Exist(name);
    if (existing == nullptr) return append(Copy_Of(name, value));
    if (value != nullptr) existing->Buffer().Assign(value);
    return existing;
}

O_Fld* O_Flds::add_forced_Fld_Data(std::string_view name, const O_Value* value) {
    return Add_Fld_forced(name, value);
}

// Changes only a field that is already there and never adds one; null tells the caller that the
// name is missing.
O_Fld* O_Flds::Update_Fld_Data(std::string_view name, const O_Value* value) {
    O_Fld* existing = Fld_Is_Exist(name);
    if (existing != nullptr && value != nullptr) existing->Buffer().Assign(value);
    return existing;
}

O_Fld* O_Flds::Add_empty_Fld(std::string_view name, T_Data_Type data_type) {
    return add_new(name, data_type, [](O_Fld&) {});
}
O_Fld* O_Flds::Add_Text_Fld(std::string_view name, std::string_view text) {
    return add_new(name, IS_TEXT, [&](O_Fld& f) { f.set_AsText(text); });
}
O_Fld* O_Flds::Add_Num_Fld(std::string_view name, long double number) {
    return add_new(name, IS_NUMBER, [&](O_Fld& f) { f.set_AsNum(number); });
}
O_Fld* O_Flds::Add_Logic_Fld(std::string_view name, T_Logic logic) {
    return add_new(name, IS_LOGIC, [&](O_Fld& f) { f.set_AsLogic(logic); });
}
O_Fld* O_Flds::Add_Date_Fld(std::string_view name, std::string_view date) {
    return add_new(name, IS_DATE, [&](O_Fld& f) { f.set_AsDate(date); });
}
// The operation is set together with the number, so it reaches a new field only; an existing field
// keeps both its number and its operation.
O_Fld* O_Flds::Add_Num_Fld_Op(std::string_view name, T_Update_State op, long double number) {
    return add_new(name, IS_NUMBER, [&](O_Fld& f) {
        f.set_AsNum(number);
        f.FUpdate_Op = op;
    });
}
O_Fld* O_Flds::Add_Text_Fld_op(std::string_view name, std::string_view text, T_Update_State op) {
    O_Fld* fld = Add_Text_Fld(name, text);
    // Set on whatever field Add_Text_Fld returned: an existing field keeps its text but takes the
    // new operation.
    fld->FUpdate_Op = op;
    return fld;
}
O_Fld* O_Flds::Add_table_Fld(std::string_view name, std::string_view text) {
    return add_new(name, IS_TABLE, [&](O_Fld& f) { f.set_AsText(text); });
}
O_Fld* O_Flds::Add_object_Fld(std::string_view name, Object* obj) {
    return add_new(name, IS_OBJECT, [&](O_Fld& f) { f.set_Asobject(obj); });
}
O_Fld* O_Flds::Add_Memo_Fld(std::string_view name, const Text_Lines* lines) {
    return add_new(name, IS_MEMO, [&](O_Fld& f) {
        if (lines != nullptr) f.Buffer().set_AsMemo(*lines);
    });
}
O_Fld* O_Flds::Add_Memo_text_Fld(std::string_view name, std::string_view text) {
    return add_new(name, IS_MEMO, [&](O_Fld& f) { f.Buffer().set_Text(text); });
}
// The text holds the name of a parameter, not a value; FParam_Ref is the mark by which the two can
// be told apart.
O_Fld* O_Flds::Add_Param_Ref_Fld(std::string_view name, std::string_view param_name) {
    return add_new(name, IS_TEXT, [&](O_Fld& f) {
        f.set_AsText(param_name);
        f.FParam_Ref = Logic_True;
    });
}

O_Fld* O_Flds::Put_Sql_Fragment_Fld(std::string_view name, const T_Sql_Fragment& fragment) {
    // The old field has to go first, because add_new would return it unchanged, without the
    // fragment. The replacement is appended, so the field moves to the end of the list.
    if (const int i = Fld_index(name); i >= 0) delete_free(i);
    return add_new(name, IS_TEXT, [&](O_Fld& f) {
        // The text must equal the fragment's SQL, or Sql_Fragment would answer null.
        f.set_AsText(fragment.sql);
        f.f_sql_fragment = std::make_shared<const T_Sql_Fragment>(fragment);
    });
}

// Joins the lines with one blank each, so that words at the line breaks do not run together:
// "SELECT A" and "FROM T" become "SELECT A FROM T". Empty lines at the start add no blank. The
// parameters are passed on in their order.
O_Fld* O_Flds::Put_Sql_Fragment_Fld(std::string_view name, const T_Sql_Text& fragment) {
    T_Sql_Fragment joined;
    for (const Text_Line& line : fragment.sql) {
        if (!joined.sql.empty()) joined.sql += ' ';
        joined.sql += line.text;
    }
    joined.params = fragment.params;
    return Put_Sql_Fragment_Fld(name, joined);
}

// An existing field keeps its place in the list and only has its value set; a missing one is
// appended with the type of the method. The other put_..._Fld methods work the same way.
O_Fld* O_Flds::put_Text_Fld(std::string_view name, std::string_view text) {
    O_Fld* fld = Fld_Is_Exist(name);
    if (fld == nullptr) return Add_Text_Fld(name, text);
    fld->set_AsText(text);
    return fld;
}
O_Fld* O_Flds::put_Num_Fld(std::string_view name, long double number) {
    O_Fld* fld = Fld_Is_Exist(name);
    if (fld == nullptr) return Add_Num_Fld(name, number);
    fld->set_AsNum(number);
    return fld;
}
O_Fld* O_Flds::put_Logic_Fld(std::string_view name, T_Logic logic) {
    O_Fld* fld = Fld_Is_Exist(name);
    if (fld == nullptr) return Add_Logic_Fld(name, logic);
    fld->set_AsLogic(logic);
    return fld;
}
O_Fld* O_Flds::put_Date_Fld(std::string_view name, std::string_view date) {
    O_Fld* fld = Fld_Is_Exist(name);
    if (fld == nullptr) return Add_Date_Fld(name, date);
    fld->set_AsDate(date);
    return fld;
}
O_Fld* O_Flds::add_forced_text_Fld(std::string_view name, std::string_view text) {
    return put_Text_Fld(name, text);
}
O_Fld* O_Flds::add_forced_num_Fld(std::string_view name, long double number) {
    return put_Num_Fld(name, number);
}
O_Fld* O_Flds::add_forced_date_Fld(std::string_view name, std::string_view date) {
    return put_Date_Fld(name, date);
}
O_Fld* O_Flds::add_forced_logic_Fld(std::string_view name, T_Logic logic) {
    return put_Logic_Fld(name, logic);
}

// Describes a field without giving it a value. When the name exists, the existing field is
// returned with its own type, size and decimals, and the ones passed in have no effect.
O_Fld* O_Flds::Add_Fld_Struct(std::string_view name, T_Data_Type data_type, unsigned decimals,
                              int size, T_Logic required) {
    auto fld = O_Fld::Create(name, data_type);
    fld->FDec = decimals;
    fld->FSize = size;
    fld->FRequired = required;
    return Add(fld);  // a field refused because the name exists is destroyed here
}

// The new name is taken as given and not compared with the other fields; if another field already
// bears it, lookups find whichever comes first.
T_Logic O_Flds::rename_fld(std::string_view old_name, std::string_view new_name) {
    O_Fld* fld = Fld_Is_Exist(old_name);
    if (fld == nullptr) return Logic_False;
    fld->set_Fld_Name(new_name);
    return Logic_True;
}

// ---- O_Flds: inserting, removing, copying

int O_Flds::Insert_Fld(int order, std::string_view name, const O_Value* value) {
    // The result is 1 when the field was placed and 0 when the name already exists and nothing
    // changed.
    if (Fld_index(name) >= 0) return 0;
    return place(order, Copy_Of(name, value));
}

// A negative order counts as 0. An order beyond the end is reached by filling up with null slots:
// with 2 fields and order 5, slots 2 to 4 become null and the field lands at 5. With order equal
// to the count it is simply appended.
int O_Flds::place(int order, std::unique_ptr<O_Fld> fld) {
    if (order < 0) order = 0;
    if (order >= count()) {
        while (count() < order) add(nullptr);
        append(std::move(fld));
    } else {
        Insert_Owned(order, std::move(fld));
    }
    return 1;
}

int O_Flds::Insert_text_Fld(int order, std::string_view name, std::string_view text) {
    if (Fld_index(name) >= 0) return 0;
    return place(order, O_Fld::Create_Text(name, text));
}
int O_Flds::Insert_num_Fld(int order, std::string_view name, long double number) {
    auto value = O_Value::Create_Text(Num_To_Str(number));
    return Insert_Fld(order, name, value.get());
}
int O_Flds::Insert_logic_Fld(int order, std::string_view name, T_Logic logic) {
    auto value = O_Value::Create_Logic(logic);
    return Insert_Fld(order, name, value.get());
}
int O_Flds::Insert_date_Fld(int order, std::string_view name, std::string_view date) {
    auto value = O_Value::Create_Date(date);
    return Insert_Fld(order, name, value.get());
}

// Places the field without looking at its name, so unlike Insert_Fld it can add a second field of
// the same name. Null slots fill the gap up to the order first.
void O_Flds::Insert_Fld_in_Order(std::unique_ptr<O_Fld> fld, int order) {
    if (order < 0) order = 0;
    while (count() < order) add(nullptr);
    Insert_Owned(order, std::move(fld));
}

void O_Flds::Insert_Flds(int index, const O_Flds& flds) {
    for (int i = 0; i < flds.count(); ++i) {
        const O_Fld* fld = flds.Get(i);
        // Each field aims at its own position in the source, and a skipped one does not pull the
        // later ones forward: inserting A, null, C at 0 into X, Y gives A, X, Y and then A, X, C,
        // Y. Names already present are refused by Insert_Fld.
        if (fld != nullptr) Insert_Fld(index + i, fld->Fld_Name(), &fld->Buffer());
    }
}

void O_Flds::remove_empty_flds() {
    // Runs backwards so that a removal shifts only slots already visited. Null slots are left in
    // place.
    for (int i = count() - 1; i >= 0; --i) {
        const O_Fld* fld = Get(i);
        if (fld != nullptr && fld->Buffer().value_is_empty()) delete_free(i);
    }
}

// Removes the last field whose name matches as it stands, untrimmed, while Fld_index finds the
// first and trims. The result is 0 when a field was removed and -1 when none matched.
int O_Flds::Delete_Fld_By_name(std::string_view name) {
    for (int i = count() - 1; i >= 0; --i) {
        const O_Fld* fld = Get(i);
        if (fld != nullptr && Same_Text(fld->Fld_Name(), name)) {
            delete_free(i);
            return 0;
        }
    }
    return -1;
}

void O_Flds::Assign(const O_Flds& flds) {
    // Without this test, assigning a list to itself would clear the source before it is copied.
    if (&flds == this) return;
    clear_data();
    // The copy need not match the source slot by slot: Add_Flds skips null slots and drops a later
    // field whose name is already there.
    Add_Flds(flds);
}

// The bulk copies differ in what they do with names on both sides. With A=1 here and A=2, B=3 in
// the source, Add_Flds gives A=1, B=3; Add_Flds_forced and Put_Flds_Data give A=2, B=3;
// Copy_Flds_Data gives A=2 and adds no B.
void O_Flds::Add_Flds(const O_Flds& flds) {
    for (int i = 0; i < flds.count(); ++i)
        if (const O_Fld* fld = flds.Get(i)) Add_Fld(fld->Fld_Name(), &fld->Buffer());
}
void O_Flds::Add_Flds_forced(const O_Flds& flds) {
    for (int i = 0; i < flds.count(); ++i)
        if (const O_Fld* fld = flds.Get(i)) Add_Fld_forced(fld->Fld_Name(), &fld->Buffer());
}
void O_Flds::Copy_Flds_Data(const O_Flds& flds) {
    for (int i = 0; i < flds.count(); ++i)
        if (const O_Fld* fld = flds.Get(i)) Update_Fld_Data(fld->Fld_Name(), &fld->Buffer());
}
void O_Flds::Put_Flds_Data(const O_Flds& flds) {
    for (int i = 0; i < flds.count(); ++i)
        if (const O_Fld* fld = flds.Get(i)) add_forced_Fld_Data(fld->Fld_Name(), &fld->Buffer());
}

// ---- O_Flds: comparisons

T_Logic O_Flds::Is_Equal(const O_Flds& flds) const {
    // The strictest comparison: the same number of slots, in the same order, with names equal to
    // the letter, case included. Fld_Matched and Fld_is_equal look fields up by name instead, so
    // order does not matter to them.
    if (count() != flds.count()) return Logic_False;
    for (int i = 0; i < count(); ++i) {
        const O_Fld* a = Get(i);
        const O_Fld* b = flds.Get(i);
        if (a == nullptr || b == nullptr) {
            // At least one side is null here, so the pointers differ exactly when only one of them
            // is; two null slots count as equal.
            if (a != b) return Logic_False;
            continue;
        }
        if (a->Fld_Name() != b->Fld_Name()) return Logic_False;
        if (a->Buffer().Is_Equal(&b->Buffer()) != Logic_True) return Logic_False;
    }
    return Logic_True;
}

T_Logic O_Flds::Fld_Matched(const O_Fld* fld) const {
    if (fld == nullptr) return Logic_False;
    const O_Fld* own = Fld_Is_Exist(fld->Fld_Name());
    return own == nullptr ? Logic_False : own->Equal(fld);
}

T_Logic O_Flds::Fld_Matched_Nearest(const O_Fld* fld) const {
    if (fld == nullptr) return Logic_False;
    const O_Fld* own = Fld_Is_Exist(fld->Fld_Name());
    return own == nullptr ? Logic_False : own->Equal_Nearest(fld);
}

// True when every field of the given list has an equal partner here. Further fields of this list
// are ignored, null slots in the given one are skipped, and an empty given list matches.
T_Logic O_Flds::Flds_Matched(const O_Flds& flds) const {
    for (int i = 0; i < flds.count(); ++i)
        if (const O_Fld* fld = flds.Get(i); fld && Fld_Matched(fld) != Logic_True)
            return Logic_False;
    return Logic_True;
}

bool O_Flds::Fld_is_equal(const O_Fld* fld) const {
    if (fld == nullptr) return false;
    const O_Fld* own = Fld_Is_Exist(fld->Fld_Name());
    if (own == nullptr) return false;
    // Looser than Fld_Matched: case does not matter, and values that count as empty are all equal.
    // "0" and "-" both become the empty text and so match, as do "abc" and "ABC". A missing field
    // is still unequal, even to an empty value.
    return Compared_Value(own->AsText()) == Compared_Value(fld->AsText());
}

bool O_Flds::Flds_are_equal(const O_Flds& flds) const {
    for (int i = 0; i < flds.count(); ++i)
        if (const O_Fld* fld = flds.Get(i); fld && !Fld_is_equal(fld)) return false;
    return true;
}

// ---- Record status checks

T_Logic Flds_Is_Detailed(const O_Flds& flds) {
    // A record without the field counts as detailed; only a field that is present can say
    // otherwise.
    return flds.Fld_Is_Exist("DETAILED") ? flds.AsLogic("DETAILED") : Logic_True;
}

T_Logic Flds_Not_Held(const O_Flds& flds) {
    // A record without the field reads as Logic_False and so counts as not held.
    return flds.get_logic("HELD") == Logic_True ? Logic_False : Logic_True;
}

// Each of the three owner letters has its own negative code; any other text, and a record without
// the field, gives 0. The letters are compared exactly, including case.
int Check_Rec_Owner(const O_Flds& flds) {
    const std::string owner = flds.get_text("REC_OWNER");
    if (owner == "S") return -1164;
    if (owner == "O") return -1167;
    if (owner == "C") return -1161;
    return 0;
}

int Check_Not_Posted(const O_Flds& flds) {
    // A record without the field counts as not posted and gives 0.
    return flds.get_logic("POSTED") == Logic_True ? -1125 : 0;
}

// ---- O_Flds_list

void O_Flds_list::create() { O_List::create(); }

O_Flds* O_Flds_list::Add(std::unique_ptr<O_Flds> flds) { return Add_Owned(std::move(flds)); }

O_Flds* O_Flds_list::Get_Flds_By_id(std::string_view id) const {
    for (int i = 0; i < count(); ++i)
        if (O_Flds* row = Get(i); row && Same_Text(row->f_id, id)) return row;
    return nullptr;
}

// Answers the row with this id, creating an empty one when there is none, so the result can be
// used without a null test, as the Add_ methods with an id do.
O_Flds* O_Flds_list::Get_add_Flds_By_id(std::string_view id) {
    if (O_Flds* row = Get_Flds_By_id(id)) return row;
    auto row = std::make_unique<O_Flds>();
    row->f_id = std::string(id);
    return Add(std::move(row));
}

O_Flds* O_Flds_list::Add_Flds_with_id(std::string_view id, const O_Flds& flds) {
    O_Flds* row = Get_add_Flds_By_id(id);
    // The given record may be the very row that was found, and then there is nothing to merge.
    if (row != &flds) row->Add_Flds(flds);
    return row;
}

// Records are merged by id, not appended: a record whose id is already in the list adds only its
// missing fields to that row, and the fields already there keep their values. Two records that
// both have an empty id end up in one row as well.
O_Flds* O_Flds_list::Add_Flds(const O_Flds& flds) { return Add_Flds_with_id(flds.f_id, flds); }

void O_Flds_list::add_Flds_List(const O_Flds_list& list) {
    if (&list == this) return;
    for (int i = 0; i < list.count(); ++i)
        if (const O_Flds* row = list.Get(i)) Add_Flds(*row);
}

void O_Flds_list::Move_Flds_List(O_Flds_list& list) {
    if (&list == this) return;
    // The rows themselves change lists, null slots included, with no merging by id as in
    // add_Flds_List. The source is emptied afterwards, since otherwise both lists would hold the
    // same rows; this has to wait until the loop has read them.
    for (int i = 0; i < list.count(); ++i) add(list.get_obj(i));
    list.clear();
}

void O_Flds_list::Swap(int i, int j) {
    // Kept aside because the next line overwrites slot i. Only the pointers change places, so
    // pointers to the rows held elsewhere still point to the same records.
    Object* a = get_obj(i);
    set_obj(i, get_obj(j));
    set_obj(j, a);
}

void O_Flds_list::Sort(std::string_view name) {
    // The first row decides whether and how to sort: if it is null or lacks the field, the order
    // stays as it is.
    if (count() == 0 || Get(0) == nullptr) return;
    const O_Fld* key_fld = Get(0)->Fld_Is_Exist(name);
    if (key_fld == nullptr) return;
    // The type found in the first row holds for all rows. Any type other than a number is compared
    // as text, character by character, so "10" comes before "9".
    const bool numeric = key_fld->Data_Type() == IS_NUMBER;
    auto less = [&](const O_Flds* a, const O_Flds* b) {
        // A null row or one without the field compares as 0 or as the empty text, so in a text
        // sort such rows come first.
        const O_Fld* fa = a ? a->Fld_Is_Exist(name) : nullptr;
        const O_Fld* fb = b ? b->Fld_Is_Exist(name) : nullptr;
        if (numeric) return Fld_Num(fa) < Fld_Num(fb);
        return Fld_Text(fa) < Fld_Text(fb);
    };
    // Picks the smallest remaining row for each place and swaps it in. Rows with equal keys can
    // change their order: 2a, 2b, 1 becomes 1, 2b, 2a. The number of comparisons grows with the
    // square of the row count, and each one looks the field up by name in both rows.
    for (int i = 0; i < count(); ++i) {
        int smallest = i;
        for (int j = i + 1; j < count(); ++j)
            if (less(Get(j), Get(smallest))) smallest = j;
        if (smallest != i) Swap(i, smallest);
    }
}

// The first row that has the field decides, even if the value there is empty; later rows are not
// asked. The readers and setters by name below all work on this one field.
O_Fld* O_Flds_list::Get_Fld_By_Fld_name(std::string_view name) const {
    for (int i = 0; i < count(); ++i)
        if (const O_Flds* row = Get(i))
            if (O_Fld* fld = row->Fld_Is_Exist(name)) return fld;
    return nullptr;
}

// The value must equal the field's text exactly, case included, whereas Get_Flds_By_id compares
// ids without regard to case. Rows lacking the field are passed over.
O_Flds* O_Flds_list::Get_Flds_By_Fld_name(std::string_view name, std::string_view value) const {
    for (int i = 0; i < count(); ++i)
        if (O_Flds* row = Get(i))
            if (const O_Fld* fld = row->Fld_Is_Exist(name); fld && fld->AsText() == value)
                return row;
    return nullptr;
}

std::string O_Flds_list::Get_Fld_By_Fld_name_astext(std::string_view name) const {
    return Fld_Text(Get_Fld_By_Fld_name(name));
}
long double O_Flds_list::Get_Fld_By_Fld_name_asnum(std::string_view name) const {
    return Fld_Num(Get_Fld_By_Fld_name(name));
}
int O_Flds_list::Get_Fld_By_Fld_name_asint(std::string_view name) const {
    return Fld_Int(Get_Fld_By_Fld_name(name));
}
std::string O_Flds_list::Name_AsText(std::string_view name) const {
    return Get_Fld_By_Fld_name_astext(name);
}
long double O_Flds_list::Name_AsNum(std::string_view name) const {
    return Get_Fld_By_Fld_name_asnum(name);
}
// Truncates the number read from the field, while get_asint asks the field itself for its whole
// number.
int O_Flds_list::Name_AsInt(std::string_view name) const { return Trunc_To_Int(Name_AsNum(name)); }
std::string O_Flds_list::Name_AsDate(std::string_view name) const { return get_asdate(name); }
T_Logic O_Flds_list::Name_AsLogic(std::string_view name) const { return get_aslogic(name); }
std::string O_Flds_list::get_astext(std::string_view name) const {
    return Get_Fld_By_Fld_name_astext(name);
}
long double O_Flds_list::get_asnum(std::string_view name) const {
    return Get_Fld_By_Fld_name_asnum(name);
}
int O_Flds_list::get_asint(std::string_view name) const { return Get_Fld_By_Fld_name_asint(name); }
std::string O_Flds_list::get_asdate(std::string_view name) const {
    const O_Fld* fld = Get_Fld_By_Fld_name(name);
    return fld ? fld->AsDate() : std::string();
}
T_Logic O_Flds_list::get_aslogic(std::string_view name) const {
    return Fld_Logic(Get_Fld_By_Fld_name(name));
}
bool O_Flds_list::get_asboolean(std::string_view name) const {
    return Fld_Boolean(Get_Fld_By_Fld_name(name));
}
// Changes the field only in the first row that has it. When no row has it, nothing happens and the
// caller is not told; the Add_ methods with an id are the ones that create fields.
void O_Flds_list::set_astext(std::string_view name, std::string_view text) {
    if (O_Fld* fld = Get_Fld_By_Fld_name(name)) fld->set_AsText(text);
}
void O_Flds_list::set_asnum(std::string_view name, long double number) {
    if (O_Fld* fld = Get_Fld_By_Fld_name(name)) fld->set_AsNum(number);
}
void O_Flds_list::set_asint(std::string_view name, int number) {
    if (O_Fld* fld = Get_Fld_By_Fld_name(name)) fld->set_AsInt(number);
}
void O_Flds_list::set_asdate(std::string_view name, std::string_view date) {
    if (O_Fld* fld = Get_Fld_By_Fld_name(name)) fld->set_AsDate(date);
}
void O_Flds_list::set_aslogic(std::string_view name, T_Logic logic) {
    if (O_Fld* fld = Get_Fld_By_Fld_name(name)) fld->set_AsLogic(logic);
}
void O_Flds_list::set_asboolean(std::string_view name, bool b) {
    if (O_Fld* fld = Get_Fld_By_Fld_name(name)) fld->set_Asboolean(b);
}

O_Fld* O_Flds_list::Add_table_Fld(std::string_view id, std::string_view name,
                                  std::string_view text) {
    // The row is created when the id is new. Within the row the rule of O_Flds applies: a field
    // that already exists is returned unchanged.
    return Get_add_Flds_By_id(id)->Add_table_Fld(name, text);
}
O_Fld* O_Flds_list::Add_object_Fld(std::string_view id, std::string_view name, Object* obj) {
    return Get_add_Flds_By_id(id)->Add_object_Fld(name, obj);
}
O_Fld* O_Flds_list::Add_Text_Fld(std::string_view id, std::string_view name,
                                 std::string_view text) {
    return Get_add_Flds_By_id(id)->Add_Text_Fld(name, text);
}
O_Fld* O_Flds_list::Add_Num_Fld(std::string_view id, std::string_view name, long double number) {
    return Get_add_Flds_By_id(id)->Add_Num_Fld(name, number);
}
O_Fld* O_Flds_list::Add_Logic_Fld(std::string_view id, std::string_view name, T_Logic logic) {
    return Get_add_Flds_By_id(id)->Add_Logic_Fld(name, logic);
}
O_Fld* O_Flds_list::Add_Date_Fld(std::string_view id, std::string_view name,
                                 std::string_view date) {
    return Get_add_Flds_By_id(id)->Add_Date_Fld(name, date);
}

int O_Flds_list::remove_fld(std::string_view name) {
    for (int i = 0; i < count(); ++i)
        if (O_Flds* row = Get(i)) {
            int index = row->Fld_index(name);
            if (index >= 0) {
                // Only the first row that has the field loses it; the break leaves fields of the
                // same name in later rows alone.
                row->Delete_Fld_By_Index(index);
                break;
            }
        }
    return -1;
}

int O_Flds_list::remove_fld_from_flds(std::string_view id, std::string_view name) {
    // A blank id means no particular row, so the field is looked for in all of them. With an id,
    // only that row is searched, and an unknown id gives -1.
    if (Is_Empty_Text(id)) return remove_fld(name);
    O_Flds* row = Get_Flds_By_id(id);
    return row == nullptr ? -1 : row->Delete_Fld_By_name(name);
}

// ---- Field lists from and to name lists

int Fill_Flds_By_Names(std::string_view names, std::string_view separator, O_Flds& flds) {
    // Earlier fields are discarded first. A repeated name adds no second field, so "A;B;a" with
    // ";" leaves A and B, and the list can be shorter than the number of names.
    flds.clear_data();
    Text_Lines parts = Split_Text_By(names, separator);
    for (const Text_Line& part : parts) flds.Add_Text_Fld(part.text, "");
    return 0;
}

std::unique_ptr<O_Flds> Create_Flds_By_Names(std::string_view names) {
    auto flds = std::make_unique<O_Flds>();
    Fill_Flds_By_Names(names, ";", *flds);
    return flds;
}

std::unique_ptr<O_Flds> Fld_Names_To_Flds(std::string_view names) {
    return Create_Flds_By_Names(names);
}

std::unique_ptr<O_Flds> Create_Flds_With_Values(std::string_view names, std::string_view values) {
    auto flds = Create_Flds_By_Names(names);
    Text_Lines parts = Split_Semicolon_Text(values);
    // Values go to the fields by position, surplus values are ignored, and fields without a value
    // stay empty. The names should be distinct, because a repeated one makes no field and shifts
    // the rest: "A;A;B" with "1;2;3" gives A=1 and B=2.
    for (int i = 0; i < flds->count() && i < parts.count(); ++i)
        if (O_Fld* fld = flds->Get(i)) fld->set_AsText(parts[i]);
    return flds;
}

namespace {

std::string Joined_Names(const O_Flds* flds, char separator) {
    if (flds == nullptr) return {};
    std::string out;
    // A flag instead of a test for empty output, because a first field with an empty name would
    // otherwise lose the separator after it. Null slots leave no separator behind.
    bool first = true;
    for (int i = 0; i < flds->count(); ++i) {
        const O_Fld* fld = flds->Get(i);
        if (fld == nullptr) continue;
        if (!first) out += separator;
        out += fld->Fld_Name();
        first = false;
    }
    return out;
}

}  // namespace

std::string Flds_Names_Text(const O_Flds* flds) { return Upper_Text(Joined_Names(flds, ',')); }

std::string Flds_Names_Comma_Text(const O_Flds* flds) { return Flds_Names_Text(flds); }

std::string Flds_Names_Joined_Text(const O_Flds* flds, char separator) {
    // Blanks are removed from the joined text, so they vanish inside names too: "Unit Price"
    // becomes "UNITPRICE". The separator is already in the text at that point, so a blank would
    // not survive as one.
    return Upper_Text(Remove_Spaces(Joined_Names(flds, separator)));
}

Text_Lines Flds_Names_List(const O_Flds* flds) {
    return Split_Text_By(Flds_Names_Joined_Text(flds, ';'), ";");
}

}  // namespace qzv
