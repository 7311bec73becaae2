// The bonus plan caches.
#include "bonus/bonus_plan_caches.h"

#include "core/data_table.h"
#include "core/sql_pieces.h"
#include "data/record_reads.h"
#include "directsales/kernel/offer_list.h"

namespace qzv {

namespace {

// The ids of the table's rows not held, in the order given.
int Read_Plan_Ids(std::string_view session_id, std::string_view table, std::string_view id_column,
                  std::string_view order, O_Data_Table& rows) {
    // The table and column names go in as plain text, not as literals, so only names fixed in the
    // code should be passed.
    const Text_Lines lines{"Select " + std::string(id_column), "From &" + std::string(table),
                           "Where " + Plan_Not_Held_Condition(), "Order By " + std::string(order)};
    return Sql_Lines_To_Data_Table(session_id, lines, rows);
}

}  // namespace

std::string Plan_Not_Held_Condition() {
    // NULL equals nothing in SQL, so it needs its own test. The brackets keep the three cases
    // together when a caller adds an AND.
    return "(HELD =" + Sql_Text_Literal("0") + " Or HELD =" + Sql_Text_Literal("") +
           " Or HELD Is Null)";
}

template <class T_Entry>
T_Entry* C_DS_Keyed_Plan_Cache<T_Entry>::Entry_By_Id(std::string_view id) const {
    for (int i = this->GetCount() - 1; i >= 0; --i)
        if (this->Entry(i)->ID_Prop->AsText() == id) return this->Entry(i);
    return nullptr;
}

template <class T_Entry>
T_Entry* C_DS_Keyed_Plan_Cache<T_Entry>::Load_Entry(std::string_view id) {
    // The list owns the entry, so the pointer is good only until the cache is cleared. A missing
    // or held id is not remembered and is read again at the next call.
    if (T_Entry* cached = Entry_By_Id(id)) return cached;
    std::unique_ptr<T_Entry> entry = New_Offer<T_Entry>(this->session_id);
    entry->ID_Prop->set_AsText(std::string(id));
    if (entry->Disk2Class_By_Key() != Logic_True) return nullptr;
    // Load has filtered these out already, but this method is also called directly with an id,
    // which may belong to a held entry.
    if (entry->Get_Prop("HELD")->AsLogic() != Logic_False) return nullptr;
    return this->List.Add_Owned(std::move(entry));
}

template <class T_Entry>
int C_DS_Keyed_Plan_Cache<T_Entry>::Load() {
    this->Clear();
    O_Data_Table rows;
    if (const int result = Read_Plan_Ids(this->session_id, Table(), Id_Column(), Id_Column(), rows);
        result != 0)
        return result;
    for (int row = 0; row < rows.Rows_Count(); ++row)
        Load_Entry(rows.Get_Cell_AsText(std::string(Id_Column()), row));
    return 0;
}

// The template bodies are in this file, so a cache for a new entry type needs its own line here or
// it won't link.
template class C_DS_Keyed_Plan_Cache<TC_DS_QUAL_UNIT>;
template class C_DS_Keyed_Plan_Cache<TC_DS_QUAL_GRP>;
template class C_DS_Keyed_Plan_Cache<TC_DS_BONUS_UNIT>;
template class C_DS_Keyed_Plan_Cache<TC_DS_BONUS_GRP>;

TC_DS_Distr_Type* C_DS_Distr_Types::Get_Distr_By_Id(std::string_view id) const {
    for (int i = 0; i < GetCount(); ++i)
        if (Entry(i)->ID_Prop->AsText() == id) return Entry(i);
    return nullptr;
}

// Sorted by DISTR_LEVEL instead of by id, because callers walk the types in list order by index.
int C_DS_Distr_Types::Load() {
    Clear();
    O_Data_Table rows;
    if (const int result =
            Read_Plan_Ids(session_id, "DS_DISTR_TYPE_TBL", "DISTR_TYPE_ID", "DISTR_LEVEL", rows);
        result != 0)
        return result;
    for (int row = 0; row < rows.Rows_Count(); ++row) {
        std::unique_ptr<TC_DS_Distr_Type> type = New_Offer<TC_DS_Distr_Type>(session_id);
        // The key must be set before the read, which finds its row by it.
        type->ID_Prop->set_AsText(rows.Get_Cell_AsText("DISTR_TYPE_ID", row));
        type->Disk2Class_By_Key();
        List.Add_Owned(std::move(type));
    }
    return 0;
}

}  // namespace qzv
