// The "for" choice of a declared query form with its grouping order: a combo of dictionaries
// the report is run for, whose chosen one the code range edits take, an object list of
// dictionaries and an order list of at most five of them that the report's groups follow. While
// a dictionary is chosen "for", its entry stands in the order list and cannot be taken back;
// choosing another gives the former one back to the object list.
//
// The pairs that use it differ in their settings: the dictionaries, the module whose
// distribution dictionaries follow them, a "None" entry, whether the first entry is chosen at
// start, the field an entry stores, and their own steps after each change of the "for" entry.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "core/enumerations.h"
#include "reports/catalogue/order_entries.h"

namespace qzv {

class O_ComboBox;
class O_Control;
class O_ListBox;
class O_Dict;
class O_Rep_Label_Item;
class TQ_Declared_Pair;
class TR_Declared_Pair;
class o_panel_order_list;
class o_rep_table;

struct T_For_Order_Settings {
    // The controls' ids on the form.
    std::string For_Combo = "REP_TYPE";
    std::string From_Code = "FROM_ID";
    std::string To_Code = "TO_ID";
    std::string From_Name = "FROM_ID_NAME";
    std::string To_Name = "TO_ID_NAME";
    std::string Obj_List = "OBJ_LIST";
    std::string Order_List = "ORDER_LIST";
    std::string Sel_Btn = "Sel_Btn";
    std::string Sel_All_Btn = "Sel_All_Btn";
    std::string Un_Sel_Btn = "Un_Sel_Btn";
    std::string Un_Sel_All_Btn = "Un_Sel_All_Btn";
    std::string Up_Btn = "Up_Btn";
    std::string Down_Btn = "Down_Btn";
    // An order-list panel (its id) in place of the two lists and their buttons: its available
    // list offers the dictionaries, which stay there when chosen, and its chosen list is the
    // order; the "for" entry is copied to it and the panel's delete button refuses to drop it.
    // Empty for the two lists.
    std::string Order_Panel;
    // The most entries the order list holds; 0 for no limit.
    int Max_Order = 5;
    // The dictionaries of the "for" combo and of the object list, in order; an id the session
    // does not know is left out.
    std::vector<std::string> Dicts;
    // The dictionaries of the object list when they are not those of the combo.
    std::vector<std::string> Obj_Dicts;
    // The module whose distribution dictionaries follow them (their field the distribution
    // field); empty for none.
    std::string Distr_Module;
    // A last "for" entry "بدون" / "None" with no dictionary.
    bool None_Entry = false;
    // The chosen "for" entry stands in the order list; off, it stays out of it (and Sel passes
    // over it in the object list).
    bool For_In_Order = true;
    // The first "for" entry is chosen at start, so that a run never reads an empty choice.
    bool Choose_First = false;
    // The field an entry of a plain dictionary stores; the dictionary's Arabic field name when
    // not given.
    std::function<std::string(const O_Dict& dict)> Entry_Field;
    // The pair's own steps after the "for" entry changed (the range edits already follow it);
    // none chosen, or "None", gives an entry with an empty id.
    std::function<void(const T_Order_Entry& chosen)> On_For_Change;
    // Called when Sel or Sel_All is refused because no "for" dictionary is chosen yet.
    std::function<void()> On_No_For_Choice;
};

class T_For_Order_Lists {
public:
    explicit T_For_Order_Lists(T_For_Order_Settings settings);

    // Binds the form's controls (the combo's change, the buttons, the range checks), fills the
    // combo and the object list, and places and applies the "for" entry.
    void Start(TQ_Declared_Pair& form);

    // ---- What the pair reads.
    const T_For_Order_Settings& Settings() const { return F_Settings; }
    // The chosen "for" entry; none while no entry is chosen.
    const T_Order_Entry* Chosen() const;
    int Chosen_Index() const;
    // The entries of the order list, in its order.
    std::vector<T_Order_Entry> Order_Entries() const;
    // The dictionary of the range edits, and the code field they read in it.
    std::string Range_Dict() const;
    std::string Range_Field() const;
    // The code field the range edits read for the chosen entry (the range field, else the
    // entry's own field); empty while no entry with a dictionary is chosen.
    std::string Chosen_Field() const;
    // The bound range condition of FROM_ID / TO_ID on the chosen entry's dictionary and field;
    // empty while none is chosen.
    T_Sql_Fragment Chosen_Range_Filter(const TQ_Declared_Pair& form) const;
    O_ComboBox* For_Combo() const { return F_Combo; }
    O_ListBox* Obj_List() const { return F_Obj_List; }
    O_ListBox* Order_List() const { return F_Order_List; }

    // ---- The actions of the combo and the buttons.
    void For_Change();
    void Sel();
    void Sel_All();
    void Un_Sel();
    void Un_Sel_All();
    void Up();
    void Down();

private:
    void Fill_Entries();
    T_Order_Entry Entry_Of(const O_Dict& dict) const;
    void Add_Entry(const O_Dict& dict, std::string field);
    void Add_Obj_Item(const T_Order_Entry& entry);
    // The panel's delete refused for the "for" entry.
    void Bind_Panel();
    // The former "for" entry back to the object list, the chosen one to the end of the order
    // list.
    void Place_For_Entry();
    // Entry i of the order list back to the object list; the chosen "for" entry stays and the
    // selection passes to the next entry. Whether it moved.
    bool Take_Back(int index);
    bool Range_Has_Dict() const;
    // Whether an entry may move into the order list now; tells the pair when not.
    bool May_Select() const;
    void Rebind_Range(const std::string& dict_id);
    static int Index_Of(const O_ListBox& list, const std::string& dict_id);

    T_For_Order_Settings F_Settings;
    TQ_Declared_Pair* F_Form = nullptr;  // the form that owns the controls
    o_panel_order_list* F_Panel = nullptr;
    O_ComboBox* F_Combo = nullptr;
    O_ListBox* F_Obj_List = nullptr;
    O_ListBox* F_Order_List = nullptr;
    O_Control* F_From = nullptr;
    O_Control* F_To = nullptr;
    std::vector<T_Order_Entry> F_Entries;  // the combo's entries, in its order
    std::string F_Last_Rep_Type;           // the dictionary last placed for the "for" entry
};

// The code edit bound to the dictionary (its fields reloaded from it) and emptied: editable, or
// displayed only without a dictionary.
void Rebind_Code_Edit(O_Control& edit, const std::string& dict_id);
// The range edits' checks (an empty first edit takes the first code, an empty last one the last)
// and the names of their codes shown in the name displays beside them (none for an empty name
// id); an edit without a dictionary is not checked.
void Bind_Code_Range_Names(TQ_Declared_Pair& form, const std::string& from_code,
                           const std::string& to_code, const std::string& from_name,
                           const std::string& to_name);
// A code edit that is no range (no first/last check; an empty edit stays empty) showing its
// code's names in the name display beside it.
void Bind_Code_Name(TQ_Declared_Pair& form, const std::string& code_id, const std::string& name_id);

// ---- The report side.

// The ids of the groups of the grouping entries, one per entry in order: GROUP_00 .. GROUP_04.
const std::vector<std::string>& Order_Group_Ids();

// The start of a run of a report chosen "for" a dictionary: REPORT_TITLE takes the two texts of
// the query form's REP_TITLE, FROM_ID is captioned by the code range (Caption_Code_Range), and
// the engine adds no advanced conditions of its own, since the pair's fragments hold them.
void Start_For_Report(TR_Declared_Pair& report, const TQ_Declared_Pair& form);

// The query form's REP_TITLE takes the two texts.
void Set_Report_Title(TQ_Declared_Pair& form, const T_Pair_Text& title);

// The groups of the grouping entries (Order_Group_Ids): each shown group takes its entry's
// dictionary as master dictionary, footers are drawn (Draw_Order_Group_Footers) and the groups
// bound (Bind_Order_Groups).
void Bind_Entry_Groups(o_rep_table& table, const std::string& none_group,
                       const std::vector<T_Order_Entry>& entries,
                       std::function<std::string(int index)> key_of,
                       std::function<std::string(int index, T_Language side)> caption_of);

// Shows the groups of the ids, one per order entry in order, and hides the rest; the group
// none_group (when given) shows when there is no entry. Group i breaks on key_of(i) and its
// header reads caption_of(i, side).
void Bind_Order_Groups(o_rep_table& table, const std::vector<std::string>& group_ids,
                       const std::string& none_group, int entries,
                       std::function<std::string(int index)> key_of,
                       std::function<std::string(int index, T_Language side)> caption_of);

// Group footers drawn with the totals of the summed columns; the group none_group (the one of no
// order entry) draws its footer only.
void Draw_Order_Group_Footers(o_rep_table& table, const std::string& none_group);

// The header item of a code range captioned "For Id." / "لرقم" when both codes are the same, else
// "From Id." / "من رقم", followed by " : " and the from code.
void Caption_Code_Range(O_Rep_Label_Item& item, const std::string& from, const std::string& to);

}  // namespace qzv
