// The choice of a saved id, and the choice and deletion of a form's saved contents.
#include "ui/forms/choose_save_id.h"

#include "core/basic_sessions.h"
#include "core/field_records.h"
#include "core/sql_pieces.h"
#include "data/message_boxes.h"
#include "data/record_writes.h"
#include "data/table_registry.h"
#include "platform/gui/keys.h"
#include "reports/engine/desktop/caption_dialog.h"
#include "ui/controls/buttons.h"
#include "ui/controls/list_boxes.h"
#include "ui/forms/form_properties.h"
#include "ui/forms/form_saved_contents.h"
#include "ui/forms/list_fillers.h"

namespace qzv {

namespace {

// Offers a form's saved contents in a list, then returns the chosen id or deletes its rows.
// Start_Saved_Contents_Choice sets the filter, table and field names and starts the dialog, which
// loads its list at that moment, before it is shown. The callers test the item count, show the
// dialog through Chosen_In_Dialog when a choice is needed, and take the answer from OK_Close and
// Save_Id. Those fields can be read after closing because the callers own the dialog.
constexpr int Data_Is_Empty = -1235;
constexpr std::string_view Saved_Values_Table = "S_FORM_VALUES_TBL";
constexpr std::string_view Saved_By_User = "C";

O_UserBtn* Make_Choice_Button(TChoose_Save_ID* form, const char* name, int left,
                              const char* a_caption, const char* l_caption,
                              plat::Notify_Event on_click) {
    auto* button = plat::Make<O_UserBtn>(form);
    button->set_Name(name);
    button->set_Parent(form);
    button->SetBounds(left, 212, 75, 24);
    button->Caption().Assign(a_caption, l_caption);
    button->set_OnClick(std::move(on_click));
    return button;
}

// The dialog over the form's saved contents, started: a single saved id is chosen already.
plat::Owned<TChoose_Save_ID> Start_Saved_Contents_Choice(std::string_view session_id,
                                                         std::string_view form_name) {
    plat::Owned<TChoose_Save_ID> dialog(plat::Make<TChoose_Save_ID>(nullptr));
    dialog->set_session_id(session_id);
    // These conditions keep the list to the session's company, this form and one REC_OWNER value.
    // Delete_Saved_Form_Contents repeats them as keys, so a change here must be made there too.
    dialog->Query_Filter = "COMP_NO=" + Sql_Text_Literal(Get_Session_Comp_Id(session_id)) +
                           " And FORM_NAME=" + Sql_Text_Literal(form_name) +
                           " And REC_OWNER=" + Sql_Text_Literal(Saved_By_User);
    dialog->Table_Info = Get_Table_Info(session_id, Saved_Values_Table);
    // One field serves as the id and as both captions, so the list shows the ids themselves in
    // either language.
    dialog->ID_Fld_Name = dialog->AName_Fld = dialog->LName_Fld = "KEY_VAL";
    // Starting comes last: the start handler loads the list from the filter, table and field names
    // set above.
    dialog->Start_Form(dialog.get());
    return dialog;
}

// Shown modally in the language: whether it closed with OK.
bool Chosen_In_Dialog(TChoose_Save_ID& dialog, T_Language language) {
    dialog.set_Language(language);
    dialog.Show_Form(Logic_False, Logic_True);
    return dialog.OK_Close == Logic_True;
}

}  // namespace

void TChoose_Save_ID::Design() {
    set_Name("Choose_Save_ID");
    set_ClientWidth(300);
    set_Designed_ClientHeight(248);
    set_Position(plat::Form_Position::screen_center);
    auto* prop = plat::Make<O_IFFrmProp>(this);
    prop->set_Name("O_IFFrmProp1");
    prop->set_Parent(this);
    prop->set_Id("CHOOSE_REP_CONFIG");
    prop->Caption().Assign("إختيار شكل تقرير", "Choose Report Config.");
    // The opener reads the choice after the closing and frees the form.
    prop->set_release_On_Close(false);
    prop->OnStartForm = [this](plat::Component* sender) { O_IFFrmProp1StartForm(sender); };
    ITEMS_LIST = plat::Make<O_ListBox>(this);
    ITEMS_LIST->set_Name("ITEMS_LIST");
    ITEMS_LIST->set_Parent(this);
    ITEMS_LIST->SetBounds(10, 40, 280, 164);
    // The pair is centred in the width of 300: 40 is free on the left, and 300 - (185 + 75) = 40
    // on the right.
    OK_Btn = Make_Choice_Button(this, "OK_Btn", 40, "م&وافق", "&OK",
                                [this](plat::Component* sender) { OK_BtnClick(sender); });
    O_UserBtn1 = Make_Choice_Button(this, "O_UserBtn1", 185, "&إلغاء", "&Cancel",
                                    [this](plat::Component* sender) { O_UserBtn1Click(sender); });
    // Key preview lets the form see Enter while the list has the focus.
    set_KeyPreview(true);
    OnKeyUp = [this](plat::Component* sender, plat::Key_Code& key, plat::Shift_State shift) {
        FormKeyUp(sender, key, shift);
    };
}

void TChoose_Save_ID::O_IFFrmProp1StartForm(plat::Component*) {
    // Reset before loading, so that an empty list or one of several items starts as not chosen.
    OK_Close = Logic_False;
    Load_Items();
    ITEMS_LIST->set_OnDblClick([this](plat::Component* sender) { OK_BtnClick(sender); });
    // A single item runs the OK handler during the start, so OK_Close and Save_Id are already set
    // when Start_Form returns.
    if (ITEMS_LIST->Items_Count() == 1) OK_BtnClick(OK_Btn);
}

void TChoose_Save_ID::OK_BtnClick(plat::Component*) {
    if (ITEMS_LIST->Items_Count() > 0) {
        OK_Close = Logic_True;
        // A negative index means no selection; the first item is taken so that the read below has
        // a valid index. With an empty list this block is skipped and the form closes with
        // OK_Close unchanged.
        if (ITEMS_LIST->Selected_Item() < 0) ITEMS_LIST->set_Selected_Item(0);
        Save_Id = ITEMS_LIST->Get_Buffer_Item(ITEMS_LIST->Selected_Item());
    }
    Close();
}

void TChoose_Save_ID::O_UserBtn1Click(plat::Component*) {
    // The reset is needed because a single item has already set OK_Close during the start.
    OK_Close = Logic_False;
    Close();
}

void TChoose_Save_ID::FormKeyUp(plat::Component*, plat::Key_Code& key, plat::Shift_State) {
    if (key == plat::vk::enter) OK_BtnClick(OK_Btn);
}

void TChoose_Save_ID::Load_Items() {
    Fill_ListBox_From_Table(*ITEMS_LIST, Table_Info, ID_Fld_Name, AName_Fld, LName_Fld,
                            Query_Filter);
}

std::string Choose_Saved_Form_Contents(std::string_view session_id, std::string_view form_name,
                                       T_Language language) {
    plat::Owned<TChoose_Save_ID> dialog = Start_Saved_Contents_Choice(session_id, form_name);
    // True here only for a single saved id, which is returned without showing the dialog.
    if (dialog->OK_Close == Logic_True) return dialog->Save_Id;
    if (dialog->ITEMS_LIST->Items_Count() == 0) {
        Show_Msg_No(language, Data_Is_Empty);
        return {};
    }
    return Chosen_In_Dialog(*dialog, language) ? dialog->Save_Id : std::string();
}

int Delete_Saved_Form_Contents(std::string_view session_id, std::string_view form_name,
                               T_Language language) {
    plat::Owned<TChoose_Save_ID> dialog = Start_Saved_Contents_Choice(session_id, form_name);
    if (dialog->ITEMS_LIST->Items_Count() == 0) {
        Show_Msg_No(language, Data_Is_Empty);
        return 0;
    }
    // Deletion shows the dialog even for a single saved id, where Choose_Saved_Form_Contents would
    // take it unasked. Cancelling answers 0, the same as an empty list.
    if (!Chosen_In_Dialog(*dialog, language)) return 0;
    O_Flds keys;
    keys.put_text("COMP_NO", Get_Session_Comp_Id(session_id));
    keys.put_text("FORM_NAME", form_name);
    keys.put_text("REC_OWNER", Saved_By_User);
    // The chosen id narrows the keys to one saved content; the three above are shared by all those
    // of the form.
    keys.put_text("KEY_VAL", dialog->Save_Id);
    return Delete_Rec(session_id, Saved_Values_Table, &keys, "");
}

void Install_Saved_Contents_Dialogs() {
    // The order matters: first the function that asks for a name, then the one that asks for a
    // choice.
    Set_Saved_Contents_Dialogs({Ask_Rep_Config_Caption, Choose_Saved_Form_Contents});
}

}  // namespace qzv
