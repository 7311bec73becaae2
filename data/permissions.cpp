// Permission flags, their letter and digit texts, and the menu permissions of modules.
#include "data/permissions.h"

#include <vector>

#include "core/field_records.h"

namespace qzv {

namespace {

// The flag at each position of the digit form, per access type.
std::vector<T_Perm_Type> Digit_Positions(T_Access_Type access) {
    // The order of each list is the format: the character at index i of a digit text decides the
    // flag at index i. "10010" under READ_WRITE_ACCESS means add and print, while a report text
    // has print at index 1.
    switch (access) {
        case READ_WRITE_ACCESS:
        case SECURITY_ACCESS:
            return {ptADD_PERM, ptUPD_PERM, ptDEL_PERM, ptPRN_PERM, ptACCESS_PERM};
        case REPORT_ACCESS:
            return {ptDISP_PERM, ptPRN_PERM, ptCustomize_Report_Perm, ptACCESS_PERM};
        case PROCESS_ACCESS:
            return {ptACCESS_PERM};
        case ALL_ACCESS:
            return {ptADD_PERM,   ptUPD_PERM, ptDEL_PERM, ptPRN_PERM, ptCustomize_Report_Perm,
                    ptACCESS_PERM};
        case NO_ACCESS:
            break;
    }
    return {};
}

}  // namespace

std::unique_ptr<O_Perms> O_Perms::CreateNormal(T_Access_Type AType) {
    auto perms = std::make_unique<O_Perms>();
    perms->FAccess = AType;
    return perms;
}

std::unique_ptr<O_Perms> O_Perms::CreateSuper(T_Access_Type AType) {
    auto perms = CreateNormal(AType);
    perms->Set_Full_Permission();
    return perms;
}

std::unique_ptr<O_Perms> O_Perms::CreateInput() {
    auto perms = CreateNormal(READ_WRITE_ACCESS);
    perms->f_perm_type_set = {ptADD_PERM, ptUPD_PERM, ptDEL_PERM, ptPRN_PERM};
    return perms;
}

std::unique_ptr<O_Perms> O_Perms::CreateOutput() {
    auto perms = CreateNormal(REPORT_ACCESS);
    perms->f_perm_type_set = {ptDISP_PERM, ptPRN_PERM, ptACCESS_PERM, ptCustomize_Report_Perm};
    return perms;
}

void O_Perms::changed() {
    if (f_change_event) f_change_event(this);
}

void O_Perms::SetAccess_Type(T_Access_Type Value) {
    if (Value == FAccess) return;
    FAccess = Value;
    f_old_format = false;
    changed();
}

std::string O_Perms::Getastext() const { return Perm_Set_To_Text(f_perm_type_set); }

void O_Perms::Setastext(std::string_view text) {
    if (text.find_first_of("01") != std::string_view::npos) {
        f_old_format = true;
        // Digit_Positions is empty for this type, so the loop below does nothing and flags other
        // than ptVOID_PERM stay as they were.
        if (FAccess == NO_ACCESS) f_perm_type_set.Exclude(ptVOID_PERM);
        const std::vector<T_Perm_Type> positions = Digit_Positions(FAccess);
        for (std::size_t i = 0; i < positions.size(); ++i) {
            // A text shorter than the list counts as off for the rest, and extra characters are
            // ignored: "101" under READ_WRITE_ACCESS sets add and delete and clears update, print
            // and access. A flag without a position here, such as ptDISP_PERM, keeps its earlier
            // value.
            const bool on = i < text.size() && Is_True_Text(text.substr(i, 1));
            if (on)
                f_perm_type_set.Include(positions[i]);
            else
                f_perm_type_set.Exclude(positions[i]);
        }
    } else {
        f_old_format = false;
        // Unlike the digit form, the letter form replaces the whole set; an empty text comes here
        // too.
        f_perm_type_set = Text_To_Perm_Set(text);
    }
    changed();
}

T_Logic O_Perms::Get_Logic(T_Perm_Type AType) const {
    return Bool_To_Logic(f_perm_type_set.Has(AType));
}

void O_Perms::Put(T_Perm_Type AType, T_Logic Perm) {
    if (Perm == Logic_True)
        f_perm_type_set.Include(AType);
    else
        f_perm_type_set.Exclude(AType);
    changed();
}

T_Logic O_Perms::Has_One_True() const { return Bool_To_Logic(!f_perm_type_set.Is_Empty()); }

void O_Perms::Set_no_Permission() {
    f_perm_type_set = {};
    changed();
}

void O_Perms::Set_Full_Permission() {
    // Written directly and not through SetAccess_Type, so one event covers both changes and the
    // old-format flag survives.
    FAccess = ALL_ACCESS;
    f_perm_type_set = Full_Perm_Set();
    changed();
}

void O_Perms::Assign(const O_Perms& P) {
    if (&P == this) return;
    // Getastext yields letters, so Setastext replaces all flags and resets the old-format flag,
    // which is why that flag is copied afterwards. The event fires twice, or three times when the
    // access type differs; at the first of three the old flags are still in place.
    SetAccess_Type(P.FAccess);
    Setastext(P.Getastext());
    f_old_format = P.f_old_format;
    changed();
}

void O_Perms::Add_Or(const O_Perms& P) {
    f_old_format = P.f_old_format;
    f_perm_type_set = f_perm_type_set + P.f_perm_type_set;
    changed();
}

void O_Perms::Add_perm_from_flds(const O_Flds& flds) {
    // The temporary row starts without flags, so a digit text cannot leave earlier flags of this
    // object standing; Assign then replaces type and flags, with no union.
    O_Menu_Item_Perm row(Text_To_Access_Type(flds.get_text("ACCESSTYPE")));
    row.Load_From_Flds(flds);
    Assign(*row.Perm);
}

// ---- Menu permissions

O_Menu_Item_Perm::O_Menu_Item_Perm(T_Access_Type AType) : Perm(O_Perms::CreateNormal(AType)) {}

void O_Menu_Item_Perm::Load_From_Flds(const O_Flds& Flds) {
    menu_Id = Flds.get_text("MENU_ID");
    Perm->set_astext(Flds.get_text("PERMISSION"));
}

O_Menu_Item_Perm* O_main_Menu_Perm::Get(std::string_view Menu_id) const {
    const std::string wanted = Trim_Upper(Menu_id);
    for (int i = 0; i < count(); ++i) {
        O_Menu_Item_Perm* item = get_item(i);
        if (item && Trim_Upper(item->menu_Id) == wanted) return item;
    }
    return nullptr;
}

O_Menu_Item_Perm* O_main_Menu_Perm::Add(std::unique_ptr<O_Menu_Item_Perm> Menu_Perm) {
    if (!Menu_Perm) return nullptr;
    // Pointers to the replaced entry become invalid, and the new one stands at the end of the
    // list, not in the old place.
    if (O_Menu_Item_Perm* old = Get(Menu_Perm->menu_Id)) delete_free(indexof(old));
    return Add_Owned(std::move(Menu_Perm));
}

void O_main_Menu_Perm::merge_perm_from(const O_main_Menu_Perm& perm) {
    if (&perm == this) return;
    for (int i = 0; i < perm.count(); ++i) {
        const O_Menu_Item_Perm* other = perm.get_item(i);
        if (!other) continue;
        O_Menu_Item_Perm* mine = Get(other->menu_Id);
        if (!mine) {
            // A new entry starts with no flags, so the OR below gives it exactly the other's
            // flags. An entry already present keeps its own access type.
            auto made = std::make_unique<O_Menu_Item_Perm>(other->Perm->Access_Type());
            made->menu_Id = other->menu_Id;
            mine = Add(std::move(made));
        }
        mine->Add_Or(*other);
    }
}

void O_main_Menu_Perm::Add_perm_from_flds(const O_Flds& flds) {
    auto entry =
        std::make_unique<O_Menu_Item_Perm>(Text_To_Access_Type(flds.get_text("ACCESSTYPE")));
    entry->Load_From_Flds(flds);
    // Rows do not accumulate: a later row for the same menu id replaces the earlier one, whereas
    // merge_perm_from unites the flags.
    Add(std::move(entry));
}

O_main_Menu_Perm* O_Main_Menu_Perm_list::Get_by_module_id(std::string_view module_Id) const {
    const std::string wanted = Trim_Upper(module_Id);
    for (int i = 0; i < count(); ++i) {
        O_main_Menu_Perm* item = Get_Item(i);
        // Only the wanted id is normalised here, so F_module_Id has to be stored trimmed and
        // upper-cased to be found.
        if (item && item->F_module_Id == wanted) return item;
    }
    return nullptr;
}

}  // namespace qzv
