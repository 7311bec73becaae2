// Dictionary entries: O_Dict, one dictionary (accounts, items, distributors ...) with its id,
// company, code format, the columns that hold its code and its key fields, and the SQL filter
// that its key values and prefix dictionary put on a table.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "core/code_formats.h"
#include "core/field_records.h"
#include "core/object.h"
#include "core/text_search.h"

namespace qzv {

class O_Table_Info;

class O_Dict : public Object {
public:
    O_Dict();
    ~O_Dict() override;
    O_Dict(const O_Dict&) = delete;
    O_Dict& operator=(const O_Dict&) = delete;

    // F_raw_Id := the id upper-cased; FId := its name text.
    void SetId(std::string_view id);
    // Copies every property of the other entry and marks this one module-assigned.
    void Assign(const O_Dict& other);
    // Copies the level field name, date field name and further extra-data text.
    void Assign_extra_data_from(const O_Dict& other);

    // The registry entry of the entry's master table, or none.
    O_Table_Info* Table_Info() const;
    // The last name of the field-name list: the column that holds the entry's code.
    std::string AFld_Name() const;
    // The column that carries this dictionary's code in other tables.
    const std::string& Distr_Fld_name() const { return F_Distr_Fld_Name; }
    // A new field list of the key fields, named by the field-name list; the last takes the given
    // text, and the leading ones the initial value's parts when it has one part fewer than the
    // list has names.
    std::unique_ptr<O_Flds> Key_Flds(std::string_view last_text) const;
    // The entry's SQL filter for a table alias (see dictionary_entries.cpp); empty when no
    // condition applies.
    void Dict_Filter(std::string_view alias, T_Logic disable_prefix, std::string& text) const;

    T_Logic is_module_assigned() const { return Bool_To_Logic(f_module_assigned); }
    T_Logic is_load_from_disk() const { return Bool_To_Logic(f_load_from_disk); }
    void set_load_from_disk(bool on) { f_load_from_disk = on; }
    // '1' when the id begins with "DICT_".
    T_Logic Is_Dict_User_Defined() const;

    O_Format& Format() { return *F_Format; }
    const O_Format& Format() const { return *F_Format; }

    std::string FId;
    std::string F_raw_Id;
    std::string F_Comp_Id;
    std::string f_session_id;
    std::string F_Master_Dict_Id;
    std::string F_Table_Name;  // logical name of the master table
    Text_Lines F_Fld_Names;    // the key columns, the code column last
    Text_Lines F_Init_Value;   // parts of the initial value of the leading key fields
    std::string F_Distr_Fld_Name;
    std::string F_Extra_Filter;  // SQL condition added to every filter of the entry
    std::string F_Level_Fld_Name;
    std::string F_Date_Fld_Name;
    std::string F_Extra_Data;
    T_Logic f_is_distr = Logic_False;  // open to distributors (client sessions mark it)
    O_Dict* F_Prefix_Dict = nullptr;   // not owned

private:
    std::unique_ptr<O_Format> F_Format;
    bool f_module_assigned = false;
    bool f_load_from_disk = false;
};

}  // namespace qzv
