// The shape the offer kinds share: a list of offers loaded for a date and the pieces of the
// loaders' queries. An offer list owns its offers: Clear frees them, and so does the list's end.
#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "core/data_table.h"
#include "core/object_lists.h"
#include "core/text_search.h"
#include "data/record_reads.h"
#include "dictionary/master_objects.h"

namespace qzv {

template <class T>
class C_DS_Offer_List : public O_Owning_List<T> {
public:
    // Frees and removes every offer.
    void Clear() { this->clear_data(); }
    T* Add(std::unique_ptr<T> offer) { return this->Add_Owned(std::move(offer)); }
    T* Get_Item(int index) const { return this->Item(index); }
    int Count() const { return this->count(); }
    // The first offer whose id equals the id exactly; nil when none.
    T* Get_By_Id(std::string_view id) const {
        for (int i = 0; i < Count(); ++i)
            if (Get_Item(i)->ID_Prop->AsText() == id) return Get_Item(i);
        return nullptr;
    }
};

// A new offer of the class in the session, not yet loaded.
template <class T>
std::unique_ptr<T> New_Offer(std::string_view session_id) {
    return std::unique_ptr<T>(plat::Make<T>(nullptr, session_id));
}

// A header property of an offer, saved in the column of its name.
struct T_Offer_Prop {
    std::string_view name;
    T_Property_Type type;
};
// The offer's dictionary, table and header properties (logic ones '0', numbers 0); the first
// property is the key and the id, of the dictionary.
void Design_Offer_Header(TMaster_Class& offer, std::string_view dict_id, std::string_view table,
                         std::span<const T_Offer_Prop> props);
// The named header properties set from the row's columns of the same names.
void Set_Offer_Props_From_Row(TMaster_Class& offer, std::span<const std::string_view> names,
                              const O_Data_Table& rows, int row);
// The offer loaded by the id in the column of the first row the lines give; '0'
// without a row.
T_Logic Load_First_Offer(TMaster_Class& offer, const Text_Lines& lines, std::string_view id_col);
// Runs the lines and, for each row, appends an offer of the class with the id of the column,
// loaded by key whatever the load answers.
template <class T>
void Load_Offers_By_Id(std::string_view session_id, const Text_Lines& lines,
                       std::string_view id_col, C_DS_Offer_List<T>& list);

// The conditions of an offer valid on the date (both days included) on the columns of the alias
// ("A." or empty): "<lead> <a>FROM_DATE <=<date>", "And <a>TO_DATE >=<date>"; lead is "Where"
// or "And".
void Add_Offer_Date_Lines(Text_Lines& lines, std::string_view lead, std::string_view alias,
                          std::string_view date);
// "And (<a>HELD <'1' OR <a>HELD IS NULL)": an offer that is not held, a NULL counting as not.
std::string Offer_Not_Held_Line(std::string_view alias);

template <class T>
void Load_Offers_By_Id(std::string_view session_id, const Text_Lines& lines,
                       std::string_view id_col, C_DS_Offer_List<T>& list) {
    O_Data_Table rows;
    if (Sql_Lines_To_Data_Table(session_id, lines, rows) != 0) return;
    for (int row = 0; row < rows.Rows_Count(); ++row) {
        T* offer = list.Add(New_Offer<T>(session_id));
        offer->ID_Prop->set_AsText(rows.Get_Cell_AsText(id_col, row));
        offer->Disk2Class_By_Key();
    }
}

}  // namespace qzv
