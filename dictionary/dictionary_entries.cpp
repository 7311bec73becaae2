// Dictionary entries: ids, copying, key fields and the SQL filter of an entry.
#include "dictionary/dictionary_entries.h"

#include "core/sql_pieces.h"
#include "data/table_registry.h"

namespace qzv {

namespace {

// a and b joined with the word, or whichever is not empty.
std::string Join_Condition(const std::string& a, std::string_view word, const std::string& b) {
    if (a.empty()) return b;
    if (b.empty()) return a;
    return a + std::string(word) + b;
}

}  // namespace

O_Dict::O_Dict() : F_Format(std::make_unique<O_Format>()) {}

O_Dict::~O_Dict() = default;

void O_Dict::SetId(std::string_view id) {
    F_raw_Id = Upper_Text(id);
    FId = To_Name_Text(F_raw_Id);
}

void O_Dict::Assign(const O_Dict& other) {
    if (&other == this) return;
    FId = other.FId;
    F_raw_Id = other.F_raw_Id;
    F_Comp_Id = other.F_Comp_Id;
    f_session_id = other.f_session_id;
    F_Master_Dict_Id = other.F_Master_Dict_Id;
    F_Table_Name = other.F_Table_Name;
    F_Fld_Names = other.F_Fld_Names;
    F_Init_Value = other.F_Init_Value;
    F_Distr_Fld_Name = other.F_Distr_Fld_Name;
    F_Extra_Filter = other.F_Extra_Filter;
    F_Prefix_Dict = other.F_Prefix_Dict;
    F_Format->Assign(*other.F_Format);
    F_Format->set_Data_Type(other.F_Format->Data_Type());
    Assign_extra_data_from(other);
    f_load_from_disk = other.f_load_from_disk;
    f_module_assigned = true;
}

void O_Dict::Assign_extra_data_from(const O_Dict& other) {
    F_Level_Fld_Name = other.F_Level_Fld_Name;
    F_Date_Fld_Name = other.F_Date_Fld_Name;
    F_Extra_Data = other.F_Extra_Data;
}

O_Table_Info* O_Dict::Table_Info() const {
    return F_Table_Name.empty() ? nullptr : Table_Info_By_Name(F_Table_Name);
}

std::string O_Dict::AFld_Name() const {
    return F_Fld_Names.empty() ? std::string() : F_Fld_Names[F_Fld_Names.count() - 1];
}

std::unique_ptr<O_Flds> O_Dict::Key_Flds(std::string_view last_text) const {
    auto flds = std::make_unique<O_Flds>();
    const int names = F_Fld_Names.count();
    const bool leading = names > 0 && F_Init_Value.count() == names - 1;
    for (int i = 0; i < names; ++i) {
        std::string value;
        if (i == names - 1)
            value = std::string(last_text);
        else if (leading)
            value = F_Init_Value[i];
        flds->Add_Text_Fld(F_Fld_Names[i], value);
    }
    return flds;
}

void O_Dict::Dict_Filter(std::string_view alias, T_Logic disable_prefix, std::string& text) const {
    const std::string prefix = Add_Dot(alias);
    std::unique_ptr<O_Flds> keys = Key_Flds("");
    text.clear();
    for (int i = 0; i + 1 < keys->count(); ++i) {
        const O_Fld* key = keys->Get(i);
        const std::string value = key->AsText();
        if (value.empty()) continue;
        text = Join_Condition(text, " AND ",
                              prefix + key->Fld_Name() + " = " + Sql_Text_Literal(value));
    }
    if (disable_prefix != Logic_True && F_Prefix_Dict && F_Prefix_Dict != this) {
        std::string prefix_filter;
        F_Prefix_Dict->Dict_Filter(alias, Logic_False, prefix_filter);
        text = Join_Condition(text, " And ", prefix_filter);
    }
    if (!text.empty()) text = "(" + Join_Condition(text, " and ", F_Extra_Filter) + ")";
}

T_Logic O_Dict::Is_Dict_User_Defined() const { return Bool_To_Logic(FId.rfind("DICT_", 0) == 0); }

}  // namespace qzv
