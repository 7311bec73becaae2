// Field records: the named, typed field (O_Fld), the record image as a list of fields (O_Flds)
// and the list of such records (O_Flds_list), with the lookups, typed access, the "S_PARAM"
// parameter fallback, copying, comparing and the record status checks built on them.
//
// Name lookup: Fld_index, Fld_Is_Exist and everything built on them compare names trimmed and
// upper-cased; Fld_By_Name, the Name_As* readers and Delete_Fld_By_name upper-case only. The
// Add operations never change an existing field; put, add_forced and Update overwrite.
// Lists own their entries; an entry may be empty (null), and every lookup skips it.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "core/bilingual_texts.h"
#include "core/enumerations.h"
#include "core/object_lists.h"
#include "core/text_search.h"
#include "core/typed_values.h"

namespace qzv {

struct T_Sql_Fragment;  // core/field_sql.h
struct T_Sql_Text;      // core/field_sql.h

class O_Fld : public Object {
public:
    // A new empty field; IS_UNKNOWN becomes IS_TEXT. The field enters the registry of live
    // field records and leaves it when destroyed.
    O_Fld(std::string_view name, T_Data_Type data_type);
    ~O_Fld() override;
    O_Fld(const O_Fld&) = delete;
    O_Fld& operator=(const O_Fld&) = delete;

    static std::unique_ptr<O_Fld> Create(std::string_view name, T_Data_Type data_type);
    static std::unique_ptr<O_Fld> Create_Text(std::string_view name, std::string_view text);
    static std::unique_ptr<O_Fld> Create_Num(std::string_view name, long double number);
    static std::unique_ptr<O_Fld> Create_Date(std::string_view name, std::string_view date);
    static std::unique_ptr<O_Fld> Create_Logic(std::string_view name, T_Logic logic);

    // Copies the other's value (type and content), size and decimals; name, required flag and
    // update operator stay. Nothing when other is null.
    void Assign(const O_Fld* other);

    const std::string& Fld_Name() const { return f_Fld_Name; }
    void set_Fld_Name(std::string_view name) { f_Fld_Name = std::string(name); }
    O_Value& Buffer() { return f_value; }
    const O_Value& Buffer() const { return f_value; }

    T_Data_Type Data_Type() const { return f_value.Data_Type(); }
    void set_Data_Type(T_Data_Type type) { f_value.set_Data_Type(type); }
    std::string AsText() const { return f_value.AsText(); }
    void set_AsText(std::string_view text) { f_value.set_AsText(text); }
    std::string AsText_trim() const;
    void set_AsText_trim(std::string_view text);
    long double AsNum() const { return f_value.AsNum(); }
    void set_AsNum(long double number) { f_value.set_AsNum(number); }
    int AsInt() const { return f_value.AsInt(); }
    void set_AsInt(int number) { f_value.set_AsInt(number); }
    T_Logic AsLogic() const { return f_value.AsLogic(); }
    void set_AsLogic(T_Logic logic) { f_value.set_AsLogic(logic); }
    bool Asboolean() const { return f_value.Asboolean(); }
    void set_Asboolean(bool b) { f_value.set_Asboolean(b); }
    std::string AsDate() const { return f_value.AsDate(); }
    void set_AsDate(std::string_view date) { f_value.set_AsDate(date); }
    Object* Asobject() const { return f_value.object(); }
    void set_Asobject(Object* obj) { f_value.set_object(obj); }
    // The stored text without type conversion.
    const std::string& Raw_Text() const { return f_value.Text(); }

    // Parameters held as name=value lines in the field's text.
    bool has_param(std::string_view id) const;
    bool is_s_param_fld() const;
    std::string Get_AsText_from_param(std::string_view id) const;
    void Put_AsText2param(std::string_view id, std::string_view text);
    long double Get_Asnum_from_param(std::string_view id) const;
    void Put_Asnum2param(std::string_view id, long double number);
    int Get_Asint_from_param(std::string_view id) const;
    void Put_Asint2param(std::string_view id, int number);
    T_Logic Get_Aslogic_from_param(std::string_view id) const;
    void Put_Aslogic2param(std::string_view id, T_Logic logic);
    bool Get_Asboolean_from_param(std::string_view id) const;
    void Put_Asboolean2param(std::string_view id, bool b);
    std::string Get_Asdate_from_param(std::string_view id) const;
    void Put_Asdate2param(std::string_view id, std::string_view date);

    // Comparisons by this field's data type; '0' when other is null.
    T_Logic Equal(const O_Fld* other) const;
    T_Logic Greater(const O_Fld* other) const;
    T_Logic Less(const O_Fld* other) const;
    T_Logic Equal_Greater(const O_Fld* other) const;
    T_Logic Equal_Less(const O_Fld* other) const;
    T_Logic Is_Between(const O_Fld* first, const O_Fld* last) const;
    T_Logic Equal_Nearest(const O_Fld* other) const;

    std::string f_Fld_Name;
    int FSize = 0;
    unsigned FDec = 0;
    T_Logic FRequired = Logic_False;
    T_Update_State FUpdate_Op = usReplace;
    // '1' marks the field's text as the name of a parameter that the statement's runner binds:
    // the SQL builders then write ":" + that name. Only this mark makes a parameter reference;
    // a value that merely begins with ":" is a value like any other.
    T_Logic FParam_Ref = Logic_False;

    // The SQL fragment the program marked this field as (O_Flds::Put_Sql_Fragment_Fld), as long
    // as the field still holds that fragment's text; null for every other field. Only a marked
    // field may be pasted into SQL text (the "~" of query field substitution).
    const T_Sql_Fragment* Sql_Fragment() const;

private:
    friend class O_Flds;
    friend void Register_Fld(O_Fld* fld);
    friend void Register_New_Fld(O_Fld* fld, void (*destroyer)(O_Fld*));
    friend void Unregister_Fld(O_Fld* fld);
    O_Value f_value;  // kept inside the field: one allocation per field
    std::shared_ptr<const T_Sql_Fragment> f_sql_fragment;
    // The field's place in Fld_Registry, kept by the registry so that entering and leaving it
    // take constant time; meaningful only while the registry holds the field at that place.
    std::size_t f_registry_index = 0;
};

// A field with its bilingual display name and its dictionary id.
class O_Disp_Fld : public O_Fld {
public:
    O_Disp_Fld(std::string_view name, T_Data_Type data_type) : O_Fld(name, data_type) {}
    static std::unique_ptr<O_Disp_Fld> Create(std::string_view name, T_Data_Type data_type) {
        return std::make_unique<O_Disp_Fld>(name, data_type);
    }

    O_Text& Logical_Name() { return F_Logical_Name; }
    const O_Text& Logical_Name() const { return F_Logical_Name; }
    std::string F_Dict_Id;

private:
    O_Text F_Logical_Name;
};

// Readers of a field that may be absent: the neutral values IS_UNKNOWN, "", 0, 0, '0', false,
// "0000-00-00", none.
T_Data_Type Fld_Type(const O_Fld* fld);
std::string Fld_Text(const O_Fld* fld);
long double Fld_Num(const O_Fld* fld);
int Fld_Int(const O_Fld* fld);
T_Logic Fld_Logic(const O_Fld* fld);
bool Fld_Boolean(const O_Fld* fld);
std::string Fld_Date(const O_Fld* fld);
Object* Fld_Object(const O_Fld* fld);

class O_Flds : public O_Owning_List<O_Fld> {
public:
    O_Flds() = default;
    void create() override;

    std::string f_id;
    std::string F_Table_Name;

    O_Fld* Get(int i) const { return static_cast<O_Fld*>(get_obj(i)); }

    // Lookup.
    int Fld_index(std::string_view name) const;
    O_Fld* Fld_Is_Exist(std::string_view name) const;
    O_Fld* Fld_By_Name(std::string_view name) const;

    std::string get_text(std::string_view name) const;
    long double get_num(std::string_view name) const;
    int get_int(std::string_view name) const;
    std::string get_date(std::string_view name) const;
    T_Logic get_logic(std::string_view name) const;
    bool get_boolean(std::string_view name) const;
    O_Fld* put_text(std::string_view name, std::string_view text);
    O_Fld* put_num(std::string_view name, long double number);
    O_Fld* put_int(std::string_view name, int number);
    O_Fld* put_date(std::string_view name, std::string_view date);
    O_Fld* put_logic(std::string_view name, T_Logic logic);
    O_Fld* put_boolean(std::string_view name, bool b);

    // AsText has no fallback; the others fall back on the parameter `name` of "S_PARAM".
    std::string AsText(std::string_view name) const;
    long double AsNum(std::string_view name) const;
    int AsInt(std::string_view name) const;
    std::string AsDate(std::string_view name) const;
    bool Asboolean(std::string_view name) const;
    T_Logic AsLogic(std::string_view name) const;
    Text_Lines AsMemo(std::string_view name) const;

    std::string Fld_AsText(int i) const { return Fld_Text(Get(i)); }
    long double Fld_AsNum(int i) const { return Fld_Num(Get(i)); }
    std::string Fld_AsDate(int i) const { return Fld_Date(Get(i)); }
    T_Logic Fld_AsLogic(int i) const { return Fld_Logic(Get(i)); }

    std::string Name_AsText(std::string_view name) const;
    long double Name_AsNum(std::string_view name) const;
    int Name_AsInt(std::string_view name) const;
    std::string Name_AsDate(std::string_view name) const;
    T_Logic Name_AsLogic(std::string_view name) const;
    std::string Name_AsText_trim(std::string_view name) const;
    std::string Name_AbsText(std::string_view name) const;
    Text_Lines Name_AsMemo(std::string_view name) const;

    std::string get_text_param(std::string_view name, std::string_view id) const;
    long double get_num_param(std::string_view name, std::string_view id) const;
    int get_int_param(std::string_view name, std::string_view id) const;
    std::string get_date_param(std::string_view name, std::string_view id) const;
    T_Logic get_logic_param(std::string_view name, std::string_view id) const;
    bool get_boolean_param(std::string_view name, std::string_view id) const;
    void put_text_param(std::string_view name, std::string_view id, std::string_view text);
    void put_num_param(std::string_view name, std::string_view id, long double number);
    void put_int_param(std::string_view name, std::string_view id, int number);
    void put_date_param(std::string_view name, std::string_view id, std::string_view date);
    void put_logic_param(std::string_view name, std::string_view id, T_Logic logic);
    void put_boolean_param(std::string_view name, std::string_view id, bool b);

    // Adding. Add takes `fld` (leaving the pointer empty) when no field of its name exists and
    // answers it; otherwise it answers the existing field and `fld` stays with the caller. An
    // empty `fld` appends an empty entry and answers null.
    O_Fld* Add(std::unique_ptr<O_Fld>& fld);
    O_Fld* Add_Force(std::unique_ptr<O_Fld> fld);
    O_Fld* Add_Fld(std::string_view name, const O_Value* value);
    O_Fld* Add_Fld_forced(std::string_view name, const O_Value* value);
    O_Fld* add_forced_Fld_Data(std::string_view name, const O_Value* value);
    O_Fld* Update_Fld_Data(std::string_view name, const O_Value* value);
    O_Fld* Add_empty_Fld(std::string_view name, T_Data_Type data_type);
    O_Fld* Add_Text_Fld(std::string_view name, std::string_view text);
    O_Fld* Add_Num_Fld(std::string_view name, long double number);
    O_Fld* Add_Logic_Fld(std::string_view name, T_Logic logic);
    O_Fld* Add_Date_Fld(std::string_view name, std::string_view date);
    O_Fld* Add_Num_Fld_Op(std::string_view name, T_Update_State op, long double number);
    O_Fld* Add_Text_Fld_op(std::string_view name, std::string_view text, T_Update_State op);
    O_Fld* Add_table_Fld(std::string_view name, std::string_view text);
    O_Fld* Add_object_Fld(std::string_view name, Object* obj);
    O_Fld* Add_Memo_Fld(std::string_view name, const Text_Lines* lines);
    O_Fld* Add_Memo_text_Fld(std::string_view name, std::string_view text);
    // A text field marked as a reference to the bound parameter `param_name` (see FParam_Ref).
    O_Fld* Add_Param_Ref_Fld(std::string_view name, std::string_view param_name);
    // A text field holding an SQL fragment that the program wrote (never typed text), marked so
    // that "~" substitution may paste it; the values of its placeholders travel with it. A
    // field of that name is replaced. The lines of a T_Sql_Text are joined with blanks.
    O_Fld* Put_Sql_Fragment_Fld(std::string_view name, const T_Sql_Fragment& fragment);
    O_Fld* Put_Sql_Fragment_Fld(std::string_view name, const T_Sql_Text& fragment);
    O_Fld* put_Text_Fld(std::string_view name, std::string_view text);
    O_Fld* put_Num_Fld(std::string_view name, long double number);
    O_Fld* put_Logic_Fld(std::string_view name, T_Logic logic);
    O_Fld* put_Date_Fld(std::string_view name, std::string_view date);
    O_Fld* add_forced_text_Fld(std::string_view name, std::string_view text);
    O_Fld* add_forced_num_Fld(std::string_view name, long double number);
    O_Fld* add_forced_date_Fld(std::string_view name, std::string_view date);
    O_Fld* add_forced_logic_Fld(std::string_view name, T_Logic logic);
    // A new empty field offered through Add; destroyed when the name exists.
    O_Fld* Add_Fld_Struct(std::string_view name, T_Data_Type data_type, unsigned decimals, int size,
                          T_Logic required);
    T_Logic rename_fld(std::string_view old_name, std::string_view new_name);

    // Inserting, removing, copying.
    int Insert_Fld(int order, std::string_view name, const O_Value* value);
    int Insert_text_Fld(int order, std::string_view name, std::string_view text);
    int Insert_num_Fld(int order, std::string_view name, long double number);
    int Insert_logic_Fld(int order, std::string_view name, T_Logic logic);
    int Insert_date_Fld(int order, std::string_view name, std::string_view date);
    void Insert_Fld_in_Order(std::unique_ptr<O_Fld> fld, int order);
    void Insert_Flds(int index, const O_Flds& flds);
    void Optimize() { pack(); }
    void remove_empty_flds();
    void Delete_Fld_By_Index(int i) { delete_free(i); }
    int Delete_Fld_By_name(std::string_view name);
    void Assign(const O_Flds& flds);
    void Add_Flds(const O_Flds& flds);
    void Add_Flds_forced(const O_Flds& flds);
    void Copy_Flds_Data(const O_Flds& flds);
    void Put_Flds_Data(const O_Flds& flds);

    // Comparisons.
    T_Logic Is_Equal(const O_Flds& flds) const;
    T_Logic Fld_Matched(const O_Fld* fld) const;
    T_Logic Fld_Matched_Nearest(const O_Fld* fld) const;
    T_Logic Flds_Matched(const O_Flds& flds) const;
    bool Fld_is_equal(const O_Fld* fld) const;
    bool Flds_are_equal(const O_Flds& flds) const;

private:
    std::string s_param_text(std::string_view name) const;
    O_Fld* append(std::unique_ptr<O_Fld> fld);
    // Puts a new field at `order` (0 when negative; after empty entries up to it when past the
    // end).
    int place(int order, std::unique_ptr<O_Fld> fld);
    template <typename Init>
    O_Fld* add_new(std::string_view name, T_Data_Type type, Init init);
};

// Record status checks.
T_Logic Flds_Is_Detailed(const O_Flds& flds);
T_Logic Flds_Not_Held(const O_Flds& flds);
// "REC_OWNER": "S" -1164, "O" -1167, "C" -1161, anything else 0.
int Check_Rec_Owner(const O_Flds& flds);
// -1125 when "POSTED" is '1'.
int Check_Not_Posted(const O_Flds& flds);

// A list of records that owns its rows.
class O_Flds_list : public O_Owning_List<O_Flds> {
public:
    O_Flds_list() = default;
    void create() override;

    O_Flds* Get(int i) const { return static_cast<O_Flds*>(get_obj(i)); }
    O_Flds* Add(std::unique_ptr<O_Flds> flds);
    O_Flds* Get_Flds_By_id(std::string_view id) const;
    O_Flds* Get_add_Flds_By_id(std::string_view id);
    O_Flds* Add_Flds_with_id(std::string_view id, const O_Flds& flds);
    O_Flds* Add_Flds(const O_Flds& flds);
    void add_Flds_List(const O_Flds_list& list);
    void Move_Flds_List(O_Flds_list& list);
    void Swap(int i, int j);
    void Sort(std::string_view name);

    O_Fld* Get_Fld_By_Fld_name(std::string_view name) const;
    O_Flds* Get_Flds_By_Fld_name(std::string_view name, std::string_view value) const;
    std::string Get_Fld_By_Fld_name_astext(std::string_view name) const;
    long double Get_Fld_By_Fld_name_asnum(std::string_view name) const;
    int Get_Fld_By_Fld_name_asint(std::string_view name) const;
    std::string Name_AsText(std::string_view name) const;
    long double Name_AsNum(std::string_view name) const;
    int Name_AsInt(std::string_view name) const;
    std::string Name_AsDate(std::string_view name) const;
    T_Logic Name_AsLogic(std::string_view name) const;
    std::string get_astext(std::string_view name) const;
    long double get_asnum(std::string_view name) const;
    int get_asint(std::string_view name) const;
    std::string get_asdate(std::string_view name) const;
    T_Logic get_aslogic(std::string_view name) const;
    bool get_asboolean(std::string_view name) const;
    void set_astext(std::string_view name, std::string_view text);
    void set_asnum(std::string_view name, long double number);
    void set_asint(std::string_view name, int number);
    void set_asdate(std::string_view name, std::string_view date);
    void set_aslogic(std::string_view name, T_Logic logic);
    void set_asboolean(std::string_view name, bool b);

    O_Fld* Add_table_Fld(std::string_view id, std::string_view name, std::string_view text);
    O_Fld* Add_object_Fld(std::string_view id, std::string_view name, Object* obj);
    O_Fld* Add_Text_Fld(std::string_view id, std::string_view name, std::string_view text);
    O_Fld* Add_Num_Fld(std::string_view id, std::string_view name, long double number);
    O_Fld* Add_Logic_Fld(std::string_view id, std::string_view name, T_Logic logic);
    O_Fld* Add_Date_Fld(std::string_view id, std::string_view name, std::string_view date);
    int remove_fld(std::string_view name);
    int remove_fld_from_flds(std::string_view id, std::string_view name);
};

// Field lists from and to name lists.
int Fill_Flds_By_Names(std::string_view names, std::string_view separator, O_Flds& flds);
std::unique_ptr<O_Flds> Create_Flds_By_Names(std::string_view names);
std::unique_ptr<O_Flds> Fld_Names_To_Flds(std::string_view names);
std::unique_ptr<O_Flds> Create_Flds_With_Values(std::string_view names, std::string_view values);
std::string Flds_Names_Text(const O_Flds* flds);
std::string Flds_Names_Comma_Text(const O_Flds* flds);
std::string Flds_Names_Joined_Text(const O_Flds* flds, char separator);
Text_Lines Flds_Names_List(const O_Flds* flds);

}  // namespace qzv
