// The shape the offer kinds share: a list of offers loaded for a date and the pieces of the
// loaders' queries. An offer list owns its offers: Clear frees them, and so does the list's end.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "core/object_lists.h"
#include "core/text_search.h"
#include "dictionary/business_objects.h"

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

// The conditions of an offer valid on the date (both days included) on the columns of the alias
// ("A." or empty): "<lead> <a>FROM_DATE <=<date>", "And <a>TO_DATE >=<date>"; lead is "Where"
// or "And".
void Add_Offer_Date_Lines(Text_Lines& lines, std::string_view lead, std::string_view alias,
                          std::string_view date);
// "And (<a>HELD <'1' OR <a>HELD IS NULL)": an offer that is not held, a NULL counting as not.
std::string Offer_Not_Held_Line(std::string_view alias);

}  // namespace qzv
