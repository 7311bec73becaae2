// The voucher numbering form.
#include "ui/forms/vouchers_id_form.h"

#include "core/main_settings.h"
#include "core/text_basics.h"
#include "data/message_boxes.h"
#include "dictionary/dictionary_entries.h"
#include "dictionary/dictionary_lists.h"
#include "dictionary/session_dictionaries.h"
#include "ui/controls/buttons.h"
#include "ui/controls/check_box.h"
#include "ui/controls/combo_boxes.h"
#include "ui/controls/display_boxes.h"
#include "ui/controls/typed_edits.h"
#include "ui/forms/dialog_controls.h"
#include "ui/forms/form_layout.h"

namespace qzv {

// Edits the numbering settings of one voucher dictionary at a time. A change of MODULES refills
// the entry list through Fill_Dict_Names, and a choice in DICT_NAME goes through Select_Dict to
// the entry that F_Dict() returns. Dict2Form and Form2Dict carry its settings to and from the
// controls and use F_Dict() unchecked, so an entry must be selected before either runs. Save_Id
// writes the entry, and Take_Written_Dict follows after the commit. AUTO_TYPE drives the rest: it
// sets AUTO_NUMBER, which Can_Enter reads to open or lock other controls.
TAbs_ID_Vouchers::TAbs_ID_Vouchers(plat::Component* owner) : O_Dict_Settings_Form(owner) {}

void TAbs_ID_Vouchers::Design() {
    set_Name("Abs_ID_Vouchers");
    set_ClientWidth(520);
    set_Designed_ClientHeight(420);

    O_PFrmProp* prop = Place_Process_Properties(this, "ID_VOUCHERS");
    prop->Caption().Assign("تعريف أرقم المستندات", "Vouchers ID Definition");
    prop->Button_Caption().Assign("تسجيل البيان", "Save");
    prop->OnStartForm = [this](plat::Component* sender) { FormStart(sender); };
    prop->OnDoIt = [this](plat::Component* sender) { Save_Id(sender); };
    prop->After_Commit = [this](plat::Component*) { Take_Written_Dict(); };

    Place_Data_Control<O_ComboBox>(this, "MODULES", 40, 250, "البرامج", "Modules")
        ->set_OnChangeValue([this](plat::Component*) { Fill_Dict_Names(Take_Selected_Module()); });
    Place_Data_Control<O_ComboBox>(this, "DICT_NAME", 66, 250, "الإسم", "Name")
        ->set_OnChangeValue([this](plat::Component*) { Select_Dict(); });
    auto* width = Place_Data_Control<O_Num_EDIT>(this, "WIDTH", 92, 120, "العرض", "Width");
    // Two characters and no decimals keep the width a whole number of at most 99.
    width->set_SizeInChar(2);
    width->set_Decimals(0);
    // Shown for information only: Dict2Form fills it and Form2Dict does not read it back.
    Place_Data_Control<O_Num_EDIT>(this, "MAX_WIDTH", 118, 120, "أقصى عرض", "Max Width")
        ->set_Ctrl_Org_Mode(CONTROL_IS_DISPLAYED_NON_STOP);
    Place_Data_Control<O_CHECKBOX>(this, "PAD_ZERO", 144, 200, "يملئ أصفار", "Pad Zeros");
    auto* kind =
        Place_Data_Control<O_ComboBox>(this, "AUTO_TYPE", 170, 200, "نوع التسلسل", "Auto Type");
    // Each kind has the same key in both languages, so the text given to Text_To_Auto_Number_Type
    // does not depend on the form's language.
    kind->Add_Item("", "", "غير مسلسل", "Not Continous");
    kind->Add_Item("C", "C", "مسلسل مستمر", "Continous");
    kind->Add_Item("Y", "Y", "مسلسل سنوى", "Yearly");
    kind->Add_Item("P", "P", "مسلسل كل فترة", "Periodically");
    kind->Add_Item("L", "L", "مسلسل يومي", "Daily");
    kind->set_OnChangeValue([this](plat::Component*) { AUTO_TYPE_Change_Value(); });
    // Follows AUTO_TYPE and is not entered by the user; Form2Dict stores the kind, not this box.
    Place_Data_Control<O_CHECKBOX>(this, "AUTO_NUMBER", 196, 200, "مسلسل تلقائي", "Auto Number")
        ->set_Ctrl_Org_Mode(CONTROL_IS_DISPLAYED_NON_STOP);
    Place_Data_Control<O_Text_EDIT>(this, "START_NUM", 222, 200, "أول رقم للمسلسل",
                                    "Start Serial Num.")
        ->set_SizeInChar(20);
    Place_Data_Control<O_CHECKBOX>(this, "USE_SYSTEM_PREFIX", 248, 200, "يستخدم رقم النظام",
                                   "Use System Prefix");
    Place_Data_Control<O_CHECKBOX>(this, "USE_USER_AS_PREFIX", 274, 200, "يستخدم رقم المستخدم",
                                   "Use User id");
    auto* user_width = Place_Data_Control<O_Num_EDIT>(this, "USER_WIDTH", 300, 170,
                                                      "عرض رقم المستخدم", "User Id Width");
    user_width->set_SizeInChar(2);
    user_width->set_Decimals(0);
    Place_Data_Control<O_ComboBox>(this, "DICT_SELECTED", 326, 250, "الرقم", "Object");
    auto* load = Place_Control<o_button>(this, "Load_Form_Dict_Btn", 280, 326, 160, 25);
    load->Caption().Assign("&تحميل محتوات النموذج", "L&oad Form Controls");
    load->set_OnClick([this](plat::Component*) { Load_Form_Dict_BtnClick(); });
    auto* prefix = Place_Data_Control<O_Display_Text_Edit>(this, "PREFIX_DICT", 352, 250,
                                                           "يستخدم في االرقم", "Prefix Dict Id");
    // The name has separate Arabic and Latin texts, and Dict2Form sets both.
    prefix->set_Single_Value(Logic_False);

    // Runs after the controls are placed, because Ctrl(id) must find each of them. The lambda
    // copies the pointer id, which stays valid as it points to a string literal.
    for (const char* id : {"PAD_ZERO", "START_NUM", "DICT_SELECTED", "USER_WIDTH"}) {
        Ctrl(id)->set_OnPreValidate([this, id](O_Control*, T_Logic& ok) {
            // Only ever turns ok off, so a refusal made earlier stands.
            if (!Can_Enter(id)) ok = Logic_False;
        });
    }
}

void TAbs_ID_Vouchers::FormStart(plat::Component* sender) {
    (void)sender;
    Hide_Without_Sites("USE_SYSTEM_PREFIX");
    Fill_Modules_Items();
    // The vouchers of the owner module are listed at once, without waiting for a choice in
    // MODULES.
    Fill_Dict_Names(Owner_Module_Id());
}

void TAbs_ID_Vouchers::Save_Id(plat::Component* sender) {
    (void)sender;
    // Both checks come before Form2Dict, so on this way out the entry keeps its old settings.
    if (F_Dict() == nullptr || Dict_Has_Codes() == Logic_True) return;
    // The controls must be copied into the entry first, since the entry is what gets written.
    Form2Dict();
    const int result = Write_Dict(F_Dict()->F_Module_Id);
    set_Op_error(result);
    // The error box also carries the message of a successful save; a failure is passed on through
    // Op_error instead.
    if (result == 0) Show_Error_Msg(Language(), -2001);
}

void TAbs_ID_Vouchers::Fill_Dict_Names(std::string_view module_id) {
    Clear_Dict_List();
    // Without a company list the module's part is skipped and only the extra dictionaries below
    // can appear.
    if (std::unique_ptr<O_comp_Dict_List> company = Get_Session_Comp_Dict_List(session_id())) {
        std::unique_ptr<O_module_Dict_List> registered = Get_Module_Dicts(module_id);
        // Dictionaries registered for the module but absent from the company's list are added, so
        // they can be given settings too.
        Add_Missing_Dicts(*company, *registered);
        for (int i = 0; i < company->count(); ++i) {
            const O_Dict* dict = company->Get_Item(i);
            // The list gets copies because company and registered are both freed at the end of
            // this block.
            if (dict != nullptr && dict->Ctrl_Mode() != CONTROL_IS_ALWAYS_HIDDEN &&
                dict->FStatus == dtVoucher && Same_Text(dict->F_Module_Id, module_id))
                Put_Dict_Copy(*dict);
        }
    }
    // These are taken whatever their module or control mode; being a voucher is the only
    // condition.
    for (const Text_Line& id : Extra_Dict_Ids()) {
        const O_Dict* dict = Get_Dict_By_Id(session_id(), id.text);
        if (dict != nullptr && dict->FStatus == dtVoucher) Put_Dict_Copy(*dict);
    }
    Fill_Dict_Name_Items(true);
}

void TAbs_ID_Vouchers::Select_Dict() {
    // The items were loaded for the voucher shown before, so they go before the base class selects
    // the new one.
    if (O_ComboBox* selected = Combo("DICT_SELECTED")) selected->clear_Lists();
    O_Dict_Settings_Form::Select_Dict();
}

void TAbs_ID_Vouchers::Dict2Form() {
    const O_Dict& dict = *F_Dict();
    Set_Ctrl_Int("WIDTH", dict.Format().Length());
    Set_Ctrl_Int("MAX_WIDTH", dict.F_Max_Width);
    Set_Ctrl_Logic("PAD_ZERO", dict.Format().Pad_Zero());
    Set_Ctrl_Logic("AUTO_NUMBER", dict.Auto_Number());
    Set_Ctrl_Text("START_NUM", dict.F_Start_Number);
    Set_Ctrl_Text("AUTO_TYPE", Auto_Number_Type_To_Text(dict.Auto_Type()));
    Set_Ctrl_Logic("USE_SYSTEM_PREFIX", dict.F_Use_System_Prefix);
    // Any prefix kind other than dupNone ticks the box; Form2Dict stores a ticked box as dupUser.
    Set_Ctrl_Logic("USE_USER_AS_PREFIX", Bool_To_Logic(dict.f_user_prefix != dupNone));
    Set_Ctrl_Int("USER_WIDTH", dict.f_user_prefix_width);
    O_Control* prefix = Ctrl("PREFIX_DICT");
    if (prefix == nullptr) return;
    const O_Dict* prefix_dict = Is_Empty_Text(dict.F_Prefix_Dict_Id)
                                    ? nullptr
                                    : Get_Dict_By_Id(session_id(), dict.F_Prefix_Dict_Id);
    // Without a prefix dictionary, or with an id that is not found, both names are blanked, so the
    // name shown for the previous voucher does not linger.
    prefix->set_AText(prefix_dict != nullptr ? prefix_dict->Obj_Name().AText() : "");
    prefix->set_LText(prefix_dict != nullptr ? prefix_dict->Obj_Name().LText() : "");
}

void TAbs_ID_Vouchers::Form2Dict() {
    O_Dict& dict = *F_Dict();
    dict.Format().set_Length(Ctrl_Int("WIDTH"));
    dict.Format().set_Pad_Zero(Ctrl_Logic("PAD_ZERO"));
    dict.F_Start_Number = Ctrl_Text("START_NUM");
    dict.set_Auto_Type(Text_To_Auto_Number_Type(Ctrl_Text("AUTO_TYPE")));
    dict.F_Use_System_Prefix = Ctrl_Logic("USE_SYSTEM_PREFIX");
    const bool user_prefix = Ctrl_Logic("USE_USER_AS_PREFIX") == Logic_True;
    dict.f_user_prefix = user_prefix ? dupUser : dupNone;
    // The width counts only together with the prefix: with 4 left in USER_WIDTH and the box
    // unticked, 0 is stored.
    dict.f_user_prefix_width = user_prefix ? Ctrl_Int("USER_WIDTH") : 0;
    const O_ComboBox* selected = Combo("DICT_SELECTED");
    // An empty item list stores an empty id. As Select_Dict empties the list at each change of
    // voucher, an id can come only from items loaded for the current one.
    dict.F_Prefix_Dict_Id =
        selected != nullptr && selected->Items_Count() > 0 ? Ctrl_Text("DICT_SELECTED") : "";
}

void TAbs_ID_Vouchers::AUTO_TYPE_Change_Value() {
    const T_Logic automatic = Is_Auto_Number(Text_To_Auto_Number_Type(Ctrl_Text("AUTO_TYPE")));
    Set_Ctrl_Logic("AUTO_NUMBER", automatic);
    // Ticks the box but does not untick it: going back to a kind that is not automatic leaves
    // PAD_ZERO as it is, only open for entry again.
    if (automatic == Logic_True) Set_Ctrl_Logic("PAD_ZERO", Logic_True);
}

void TAbs_ID_Vouchers::Load_Form_Dict_BtnClick() {
    if (Ctrl_Logic("AUTO_NUMBER") != Logic_True || F_Dict() == nullptr) return;
    const O_Dict* dict = F_Dict();
    // An entry with a master dictionary takes the controls of the master's form; if the master is
    // not found, its own entry is used.
    if (!Is_Empty_Text(dict->F_Master_Dict_Id))
        if (const O_Dict* master = Get_Dict_By_Id(session_id(), dict->F_Master_Dict_Id))
            dict = master;
    // Taken after the switch to the master, so own_id is the dictionary whose form is loaded,
    // which may differ from F_Dict().
    const std::string own_id = dict->FId;
    Load_Form_Dict_Items(*dict, [this, own_id](const O_Control& control) {
        const std::string id = Trim_Text(control.Dict_ID());
        // Leaves out both numbers, the master's and the selected voucher's, since a number cannot
        // be its own prefix.
        if (Same_Text(id, own_id) || Same_Text(id, F_Dict()->FId)) return false;
        const O_Dict* control_dict = Get_Dict_By_Id(session_id(), id);
        return control_dict != nullptr && control_dict->Data_Type() == IS_TEXT;
    });
}

// PAD_ZERO is locked while numbering is automatic, because AUTO_TYPE_Change_Value has ticked it.
// The start number and prefix dictionary open only for automatic numbering, USER_WIDTH only with
// the user prefix; other ids are not restricted.
bool TAbs_ID_Vouchers::Can_Enter(std::string_view id) const {
    const bool automatic = Ctrl_Logic("AUTO_NUMBER") == Logic_True;
    if (id == "PAD_ZERO") return !automatic;
    if (id == "START_NUM" || id == "DICT_SELECTED") return automatic;
    if (id == "USER_WIDTH") return Ctrl_Logic("USE_USER_AS_PREFIX") == Logic_True;
    return true;
}

}  // namespace qzv
