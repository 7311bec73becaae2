// The status of a distributor.
#include "directsales/kernel/distr_status.h"

#include <array>

#include "core/text_basics.h"

namespace qzv {

namespace {

struct T_Distr_Status_Entry {
    T_Distr_Status Status;
    char Letter;
    std::string_view AText;
    std::string_view LText;
};

// Both directions of the conversion and the texts read this one table, so a new status needs its
// row here and a letter no other row uses.
constexpr std::array<T_Distr_Status_Entry, 6> Distr_Status_Entries{{
    {dsNewRecruit, 'N', "جديد", "New Recruit"},
    {dsNewActiveRecruit, 'C', "جديد نشط", "New Recruit Active"},
    {dsNewActive, 'R', "نشط قديم", "New Active"},
    {dsActive, 'A', "نشط", "Active"},
    {dsInActive, 'I', "غير نشط", "Inactive"},
    {dsTerminated, 'T', "موقوف", "Terminated"},
}};

// The pointer leads into the constant table, so it stays valid; callers must handle null.
const T_Distr_Status_Entry* Distr_Status_Entry(T_Distr_Status status) {
    for (const T_Distr_Status_Entry& entry : Distr_Status_Entries)
        if (entry.Status == status) return &entry;
    return nullptr;
}

}  // namespace

// A value outside the table is stored as "A" and therefore reads back as dsActive, not as a new
// recruit.
char Distr_Status_Char(T_Distr_Status status) {
    const T_Distr_Status_Entry* entry = Distr_Status_Entry(status);
    return entry != nullptr ? entry->Letter : 'A';
}

// Only the first character after trimming counts: " Active" gives dsActive, while "a" matches no
// row.
T_Distr_Status Distr_Status_Of_Char(std::string_view text) {
    const std::string_view trimmed = Trim_View(text);
    if (trimmed.empty()) return dsNewRecruit;
    for (const T_Distr_Status_Entry& entry : Distr_Status_Entries)
        if (entry.Letter == trimmed.front()) return entry.Status;
    return dsNewRecruit;
}

std::string Distr_Status_Text(T_Distr_Status status, T_Language language) {
    const T_Distr_Status_Entry* entry = Distr_Status_Entry(status);
    if (entry == nullptr) return {};
    return std::string(language == ARABIC ? entry->AText : entry->LText);
}

}  // namespace qzv
