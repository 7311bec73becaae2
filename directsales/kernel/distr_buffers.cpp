// The records of the monthly bonus run.
#include "directsales/kernel/distr_buffers.h"

#include <memory>

namespace qzv {

namespace {

// Holds the bonus run's single list of distributor records and finds records by id. The list sits
// in a function-local static that starts out null, so Init_DS_Calc_Lists must run before
// DS_Distr_Buffer_List has a list to give.
std::unique_ptr<c_distr_buffer_owning_list>& Run_Buffer_List() {
    static std::unique_ptr<c_distr_buffer_owning_list> list;
    return list;
}

}  // namespace

C_Distr_Buffer* c_distr_buffer_list::get_item(int index) const {
    return static_cast<C_Distr_Buffer*>(get_obj(index));
}

C_Distr_Buffer* c_distr_buffer_list::get_distr(std::string_view id) const {
    for (int i = 0; i < count(); ++i) {
        C_Distr_Buffer* record = get_item(i);
        // Null entries are passed over, and the id must match exactly, spaces included.
        if (record != nullptr && record->Distr_Id == id) return record;
    }
    return nullptr;
}

C_Distr_Buffer* Find_Distr_Buffer(std::string_view id, const c_distr_buffer_list* list) {
    return list != nullptr ? list->get_distr(id) : nullptr;
}

c_distr_buffer_owning_list* DS_Distr_Buffer_List() { return Run_Buffer_List().get(); }

void Init_DS_Calc_Lists() {
    // A repeated call keeps the existing list with its records.
    if (!Run_Buffer_List()) Run_Buffer_List() = std::make_unique<c_distr_buffer_owning_list>();
}

void Clear_DS_Calc_Lists() {
    // Record pointers taken earlier, Sponsor and Sons entries among them, dangle after this; the
    // list pointer stays valid.
    if (Run_Buffer_List()) Run_Buffer_List()->clear_data();
}

void Free_DS_Calc_Lists() {
    Clear_DS_Calc_Lists();
    Run_Buffer_List().reset();
}

}  // namespace qzv
