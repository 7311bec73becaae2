// The dictionary-fields form: choosing and ordering the added report columns.
#include "reports/engine/desktop/dict_fields_form.h"

#include <algorithm>
#include <memory>

#include "core/sql_pieces.h"
#include "core/text_basics.h"
#include "dictionary/dictionary_entries.h"
#include "dictionary/dictionary_fields.h"
#include "dictionary/dictionary_lists.h"
#include "platform/gui/basic_controls.h"
#include "platform/gui/lists.h"
#include "reports/engine/dict_field_sets.h"

namespace qzv {

namespace {

plat::Button* Make_Fields_Button(plat::Form* form, const char* name, const char* caption, int left,
                                 int top, plat::Notify_Event on_click) {
    auto* button = plat::Make<plat::Button>(form);
    button->set_Name(name);
    button->set_Parent(form);
    button->set_Caption(caption);
    button->SetBounds(left, top, 60, 25);
    button->OnClick = std::move(on_click);
    return button;
}

plat::List_Box* Make_Fields_List(plat::Form* form, const char* name, int left) {
    auto* list = plat::Make<plat::List_Box>(form);
    list->set_Name(name);
    list->set_Parent(form);
    list->SetBounds(left, 50, 220, 300);
    return list;
}

// The parts are joined without escaping, and Process_BtnClick splits the key at ";" and reads the
// parts by position, so no part may itself contain a ";". Dictionary "CUST", grid alias "NO",
// alias "A" and field "NAME" give "CUST;NO;A;NAME".
std::string Dict_Field_Key(const std::string& dict_id, const std::string& grid_alias,
                           const std::string& alias, const std::string& fld) {
    return dict_id + ";" + grid_alias + ";" + alias + ";" + fld;
}

// Finds the field set a record points to, reading an empty grid alias as "NO". An unknown
// dictionary gives nullptr, which callers must test for.
const O_Dict_Fields* Dict_Set_Fields(std::string_view session_id, const T_Dict_Fields_Rec& rec) {
    O_Dict* dict = Get_Dict_By_Id(session_id, rec.Dict_Id);
    if (dict == nullptr) return nullptr;
    return dict->Dict_Fields_List().Get_By_Grid_Alias(rec.Grid_Alias.empty() ? "NO"
                                                                             : rec.Grid_Alias);
}

}  // namespace

// Builds the controls only; Start fills them, so it has to run before the form is shown. The lists
// span 10 to 230 and 320 to 540 of the 560 pixels, and the buttons stand in the gap between them,
// from 245 to 305.
void TO_Dict_Fields_Form::Create() {
    plat::Form::Create();
    set_Name("O_DICT_FIELDS_FORM");
    set_BorderStyle(plat::Border_Style::single);
    set_ClientWidth(560);
    set_ClientHeight(400);
    set_Position(plat::Form_Position::screen_center);
    DICT_LIST = plat::Make<plat::Combo_Box>(this);
    DICT_LIST->set_Name("DICT_LIST");
    DICT_LIST->set_Parent(this);
    DICT_LIST->set_Style(plat::Combo_Style::drop_down_list);
    DICT_LIST->SetBounds(10, 15, 220, 21);
    DICT_LIST->OnChange = [this](plat::Component*) { Dict_Changed(); };
    OBJ_LIST = Make_Fields_List(this, "OBJ_LIST", 10);
    SELECTED_LIST = Make_Fields_List(this, "SELECTED_LIST", 320);
    Sel_Btn = Make_Fields_Button(this, "Sel_Btn", ">", 245, 80,
                                 [this](plat::Component* s) { Sel_BtnClick(s); });
    Del_Selected_btn = Make_Fields_Button(this, "Del_Selected_btn", "&Delete", 245, 120,
                                          [this](plat::Component* s) { Del_Selected_btnClick(s); });
    Up_Btn = Make_Fields_Button(this, "Up_Btn", "Up", 245, 160,
                                [this](plat::Component* s) { Up_BtnClick(s); });
    Down_Btn = Make_Fields_Button(this, "Down_Btn", "Down", 245, 200,
                                  [this](plat::Component* s) { Down_BtnClick(s); });
    Process_Btn = Make_Fields_Button(this, "Process_Btn", "&Ok", 245, 360,
                                     [this](plat::Component* s) { Process_BtnClick(s); });
}

// An unknown dictionary is shown by its id instead of its caption, so the text before the dash
// still tells where the field comes from.
std::string TO_Dict_Fields_Form::shown_name(std::string_view dict_id, const std::string& a_caption,
                                            const std::string& l_caption) const {
    const O_Dict* dict = Get_Dict_By_Id(F_Session_Id, dict_id);
    const bool arabic = F_Language == ARABIC;
    const std::string dict_name =
        dict == nullptr ? std::string(dict_id)
                        : (arabic ? dict->Caption().AText() : dict->Caption().LText());
    return dict_name + "-" + (arabic ? a_caption : l_caption);
}

// The session id is copied because later clicks need it after the caller's view may be gone. The
// selection is kept by address and written only by Process_BtnClick, so it must outlive the form's
// use.
void TO_Dict_Fields_Form::Start(std::string_view session_id, const Text_Lines& set_texts,
                                O_Dict_Selected_Fields& selection, T_Language language) {
    F_Session_Id = std::string(session_id);
    F_Language = language;
    F_Selection = &selection;
    const bool arabic = language == ARABIC;
    set_BiDiMode(arabic ? plat::BiDi_Mode::right_to_left : plat::BiDi_Mode::left_to_right);
    set_Caption(arabic ? "تحديد خيارات التقرير" : "Report Selection");
    Del_Selected_btn->set_Caption(arabic ? "إلغ&اء" : "&Delete");
    DICT_LIST->Clear();
    F_Set_Texts.clear();
    for (int i = 0; i < set_texts.count(); ++i) {
        T_Dict_Fields_Rec rec;
        Text2Dict_Fields_Rec(set_texts[i], rec);
        const O_Dict* dict = Get_Dict_By_Id(session_id, rec.Dict_Id);
        // The skip comes before both the combo item and the stored text, which keeps their indexes
        // equal. With three sets of which the second is unknown, combo item 1 is the third set and
        // F_Set_Texts[1] holds its text.
        if (dict == nullptr) continue;
        DICT_LIST->Add_Item(arabic ? dict->Caption().AText() : dict->Caption().LText());
        F_Set_Texts.push_back(set_texts[i]);
    }
    SELECTED_LIST->Clear();
    F_Selected_Keys.clear();
    for (int i = 0; i < selection.count(); ++i) {
        const O_Dict_Field& field = *selection.Get_Index(i);
        // A field of an unknown dictionary gets neither a list item nor a key. As acceptance
        // rebuilds the selection from the keys alone, such a field drops out of it then.
        if (Get_Dict_By_Id(session_id, field.Dict_Id) == nullptr) continue;
        SELECTED_LIST->Add_Item(shown_name(field.Dict_Id, field.ACaption, field.LCaption));
        F_Selected_Keys.push_back(
            Dict_Field_Key(field.Dict_Id, field.Grid_Alias, field.Alias, field.AFld));
    }
    // Stays so unless Process_BtnClick runs, so closing the form in another way counts as not
    // accepted.
    OK = Logic_False;
}

// List and keys are emptied before any check, so every early return leaves an empty list with no
// keys of the former set behind it.
void TO_Dict_Fields_Form::Dict_Changed() {
    OBJ_LIST->Clear();
    F_Obj_Keys.clear();
    const int index = DICT_LIST->ItemIndex();
    if (index < 0 || index >= static_cast<int>(F_Set_Texts.size())) return;
    T_Dict_Fields_Rec rec;
    Text2Dict_Fields_Rec(F_Set_Texts[index], rec);
    O_Dict* dict = Get_Dict_By_Id(F_Session_Id, rec.Dict_Id);
    if (dict == nullptr) return;
    Load_Dict_Fields_Lists(F_Session_Id, rec.Dict_Id, dict->Dict_Fields_List(),
                           "A.GRID_ALIAS=" + Sql_Text_Literal("NO"));
    const O_Dict_Fields* fields = Dict_Set_Fields(F_Session_Id, rec);
    if (fields == nullptr) return;
    for (int i = 0; i < fields->count(); ++i) {
        const O_Dict_Field& field = *fields->Get_Index(i);
        // Hidden fields are passed over before the item and the key are added, so an OBJ_LIST
        // index can be used directly in F_Obj_Keys.
        if (field.Ctrl_Mode == CONTROL_IS_HIDDEN || field.Ctrl_Mode == CONTROL_IS_ALWAYS_HIDDEN)
            continue;
        OBJ_LIST->Add_Item(shown_name(rec.Dict_Id, field.ACaption, field.LCaption));
        // The key takes the grid alias of the set that was found, not that of the record, which
        // may be empty. The dictionary id is upper-cased so that the key doesn't depend on the
        // case used in the set's text, since duplicates are judged by comparing keys.
        F_Obj_Keys.push_back(
            Dict_Field_Key(Upper_Text(rec.Dict_Id), fields->Grid_Alias, rec.Alias, field.AFld));
    }
}

void TO_Dict_Fields_Form::Sel_BtnClick(plat::Component*) {
    const int index = OBJ_LIST->ItemIndex();
    if (index < 0 || index >= static_cast<int>(F_Obj_Keys.size())) return;
    if (Can_Add_Selected_Field(F_Selected_Keys, F_Obj_Keys[index])) {
        SELECTED_LIST->Add_Item(OBJ_LIST->Item(index));
        F_Selected_Keys.push_back(F_Obj_Keys[index]);
    }
    // The highlight advances even when the field was refused, so repeated clicks walk down the
    // list. On the last item it stays: with three items and index 2, 3 < 3 is false.
    if (index + 1 < OBJ_LIST->ItemCount()) OBJ_LIST->set_ItemIndex(index + 1);
}

// Item and key are removed at the same index; dropping just one of them would make every later
// item stand for the wrong field.
void TO_Dict_Fields_Form::Del_Selected_btnClick(plat::Component*) {
    const int index = SELECTED_LIST->ItemIndex();
    if (index < 0 || index >= static_cast<int>(F_Selected_Keys.size())) return;
    SELECTED_LIST->Delete_Item(index);
    F_Selected_Keys.erase(F_Selected_Keys.begin() + index);
}

// Swaps the highlighted item with its neighbour, in the list and in the keys, and lets the
// highlight follow so that the button can be pressed again. Keys A, B, C with index 2 and step -1
// become A, C, B with index 1 highlighted.
void TO_Dict_Fields_Form::move_selected(int step) {
    const int index = SELECTED_LIST->ItemIndex();
    const int target = index + step;
    // The index is tested apart from the target: with nothing highlighted, index -1 and step 1
    // would give target 0, which looks valid.
    if (index < 0 || target < 0 || target >= static_cast<int>(F_Selected_Keys.size())) return;
    const std::string shown = SELECTED_LIST->Item(index);
    SELECTED_LIST->set_Item(index, SELECTED_LIST->Item(target));
    SELECTED_LIST->set_Item(target, shown);
    std::swap(F_Selected_Keys[index], F_Selected_Keys[target]);
    SELECTED_LIST->set_ItemIndex(target);
}

void TO_Dict_Fields_Form::Up_BtnClick(plat::Component*) { move_selected(-1); }

void TO_Dict_Fields_Form::Down_BtnClick(plat::Component*) { move_selected(1); }

void TO_Dict_Fields_Form::Process_BtnClick(plat::Component*) {
    if (F_Selection != nullptr) {
        // Copied by value before Clear and put back after it, so the form id survives the
        // rebuilding.
        const std::string form_id = F_Selection->Form_Id;
        F_Selection->Clear();
        F_Selection->Form_Id = form_id;
        // Running from the end lets an entry be erased at i without shifting those still to be
        // visited.
        for (int i = static_cast<int>(F_Selected_Keys.size()) - 1; i >= 0; --i) {
            const Text_Lines parts = Split_By_Char(F_Selected_Keys[i], U';');
            T_Dict_Fields_Rec rec;
            rec.Dict_Id = parts.count() > 0 ? parts[0] : "";
            rec.Grid_Alias = parts.count() > 1 ? parts[1] : "";
            const std::string alias = parts.count() > 2 ? parts[2] : "";
            const std::string afld = parts.count() > 3 ? parts[3] : "";
            const O_Dict_Fields* fields = Dict_Set_Fields(F_Session_Id, rec);
            const O_Dict_Field* known = fields != nullptr ? fields->Get_By_Field(afld) : nullptr;
            // A field its dictionary no longer offers is dropped from the list and the keys as
            // well, so Selected_Keys() agrees with the rebuilt selection.
            if (known == nullptr) {
                SELECTED_LIST->Delete_Item(i);
                F_Selected_Keys.erase(F_Selected_Keys.begin() + i);
                continue;
            }
            auto field = std::make_unique<O_Dict_Field>();
            field->AFld = known->AFld;
            field->Copy_Values_From(*known);
            // The position in the list gives the order. If the middle one of three keys was
            // dropped, the others get 3 and 1: the gap is harmless, as only the sequence matters
            // to the sort below.
            field->Order = i + 1;
            F_Selection->Dict_Id = Upper_Text(rec.Dict_Id);
            F_Selection->Grid_Alias = Upper_Text(rec.Grid_Alias);
            F_Selection->Alias = alias;
            F_Selection->Add(std::move(field));
        }
        // The fields were added last to first, so sorting is what brings back the order the
        // operator sees.
        F_Selection->Sort_by_Order();
    }
    // Set before closing, because Choose_Dict_Fields reads it once ShowModal returns.
    OK = Logic_True;
    Close();
}

// The saved selection is restored first, since Start fills the form from it. If the operator
// doesn't accept, the selection keeps its restored content and nothing is saved.
T_Logic Choose_Dict_Fields(std::string_view session_id, std::string_view module_id,
                           std::string_view form_name, const Text_Lines& set_texts,
                           O_Dict_Selected_Fields& selection, T_Language language) {
    Restore_Dict_Selection(session_id, form_name, set_texts, selection);
    selection.Form_Id = Upper_Text(form_name);
    plat::Owned<TO_Dict_Fields_Form> form(plat::Make<TO_Dict_Fields_Form>(nullptr));
    form->Start(session_id, set_texts, selection, language);
    form->ShowModal();
    if (form->OK != Logic_True) return Logic_False;
    // The save reports success as 0, so a failed save gives the same answer as a cancelled form,
    // though the selection has by then been changed.
    return Bool_To_Logic(
        Save_Dict_Selected_Fields(session_id, module_id, form_name, set_texts, selection) == 0);
}

}  // namespace qzv
