// The form-properties component every form carries: the form's id, its caption in both
// languages, its menu id, its start and close behaviour, its background picture and the hooks
// the root forms fire when the form starts and closes. Placed on a root form, it becomes that
// form's properties component. O_IFFrmProp adds the dictionary, the master table and the hooks
// of the record cycle; each form kind has its own descendant (data entry, search, report query,
// report output; the process form's is in process_form.h) with the settings of that kind, and
// copies what it uses into the form. O_DEFrmProp marks a data-entry form, whose closing first
// asks whether changed data may be lost.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "core/bilingual_texts.h"
#include "core/enumerations.h"
#include "core/text_basics.h"
#include "platform/gui/control.h"

namespace qzv {

class O_Added_Menu;
class O_Add2Dict;
class O_Flds;
class O_Table_Info;
class O_UserBtn;

class O_PREFrmProp : public plat::WinControl {
protected:
    // Built by plat::Make.
    explicit O_PREFrmProp(plat::Component* owner);

public:
    // Latin, invisible and no tab stop, 32 high, aligned to the top, silver; released on close.
    void Create() override;

    T_Language Language() const { return F_Lang; }
    // A different language is stored, the owner form's caption takes the caption text of that
    // language and every bilingual control, drawn control and page control the owner holds
    // takes the language, in component order.
    virtual void set_Language(T_Language language);
    // A change of either text sets the owner form's caption to the text of the language.
    O_Text& Caption() { return F_Cap; }
    const O_Text& Caption() const { return F_Cap; }
    const std::string& Caption_Id() const { return F_Caption_Id; }
    void set_Caption_Id(std::string_view id) { F_Caption_Id = std::string(id); }
    const std::string& Id() const { return F_Id; }
    // Stored upper-cased.
    void set_Id(std::string_view id);
    const std::string& Main_Menu_Id() const { return FMenu_Id; }
    void set_Main_Menu_Id(std::string_view id) { FMenu_Id = std::string(id); }
    bool Confirm_Close() const { return F_Confirm_Close; }
    void set_Confirm_Close(bool on) { F_Confirm_Close = on; }
    bool Caption_From_Menu() const { return F_Caption_From_Menu; }
    void set_Caption_From_Menu(bool on) { F_Caption_From_Menu = on; }
    bool release_On_Close() const { return F_release_On_Close; }
    void set_release_On_Close(bool on) { F_release_On_Close = on; }
    bool Show_In_Area() const { return F_Show_In_Area; }
    void set_Show_In_Area(bool on) { F_Show_In_Area = on; }
    bool Lock_Controls() const { return F_Lock_Controls; }
    void set_Lock_Controls(bool on) { F_Lock_Controls = on; }
    const std::string& Bgrnd_ResID() const { return F_Bgrnd_ResID; }
    void set_Bgrnd_ResID(std::string_view id) { F_Bgrnd_ResID = std::string(id); }

    plat::Notify_Event OnStartForm;
    plat::Notify_Event OnCloseForm;
    plat::Notify_Event after_Start_Form;
    plat::Notify_Event before_Start_form;

    // Placed on a root form, the component becomes that form's properties component.
    void set_Parent(plat::WinControl* parent) override;
    // The height stays 32.
    void SetBounds(int left, int top, int width, int height) override;

private:
    void caption_changed();

    T_Language F_Lang = LATIN;
    O_Text F_Cap;
    std::string F_Caption_Id;
    std::string F_Id;
    std::string FMenu_Id;
    bool F_Confirm_Close = false;
    bool F_Caption_From_Menu = false;
    bool F_release_On_Close = true;
    bool F_Show_In_Area = false;
    bool F_Lock_Controls = false;
    std::string F_Bgrnd_ResID;
};

// The properties shared by the form kinds that work on a dictionary entry.
class O_IFFrmProp : public O_PREFrmProp {
protected:
    using O_PREFrmProp::O_PREFrmProp;

public:
    // No distribution fields.
    void Create() override;

    const std::string& Dict_ID() const { return FDict_ID; }
    // Stored upper-cased.
    void set_Dict_ID(std::string_view id);
    T_Logic Use_Distr() const { return F_Use_Distr; }
    void set_Use_Distr(T_Logic on) { F_Use_Distr = on; }
    O_Table_Info* Master_Table_Info() const { return F_Master_Table_Info; }
    // A table also gives its name; none leaves the name.
    void set_Master_Table_Info(O_Table_Info* table);
    const std::string& Master_Table_Info_name() const { return F_Master_Table_Info_name; }
    void set_Master_Table_Info_name(std::string_view name) { F_Master_Table_Info_name = name; }
    const std::string& Key_Group_Id() const { return F_Key_Group_Id; }
    void set_Key_Group_Id(std::string_view id) { F_Key_Group_Id = id; }
    // The framework's default save, delete and moves run when no handler is given.
    bool Default_Events() const { return F_Default_Events; }
    void set_Default_Events(bool on) { F_Default_Events = on; }

    // The hooks of the record cycle; each form kind copies those it fires.
    t_logic_event Before_Save;
    t_logic_event After_Save;
    t_logic_event Before_Clear_Form;
    plat::Notify_Event before_db_trans;
    plat::Notify_Event After_db_trans;
    plat::Notify_Event After_Commit;
    plat::Notify_Event After_Rollback;
    plat::Notify_Event OnSave;
    t_logic_event Before_Delete;
    t_logic_event After_Delete;
    plat::Notify_Event OnDelete;
    plat::Notify_Event OnPrint;
    t_logic_event before_Print_event;
    plat::Notify_Event after_Print_event;
    plat::Notify_Event OnDisplay;
    plat::Notify_Event OnNext;
    plat::Notify_Event OnPrev;
    plat::Notify_Event OnFirst;
    plat::Notify_Event OnLast;
    plat::Notify_Event OnCustomize;
    plat::Notify_Event OnDoIt;
    plat::Notify_Event OnPrintPreview;
    plat::Notify_Event OnSearch;
    plat::Notify_Event OnSplitVertically;
    plat::Notify_Event OnSplitHorizontally;
    plat::Notify_Event OnClear;
    std::function<void(O_Flds& Flds)> Saved_Flds_Event;

private:
    std::string FDict_ID;
    O_Table_Info* F_Master_Table_Info = nullptr;  // not owned
    std::string F_Master_Table_Info_name;
    std::string F_Key_Group_Id;
    bool F_Default_Events = false;
    T_Logic F_Use_Distr = Logic_False;
};

// The properties of a data-entry form: its add-to-menu and add-to-dictionary settings, its
// document-date, level and detailed controls, its distribution button and its own hooks.
class O_DEFrmProp : public O_IFFrmProp {
protected:
    explicit O_DEFrmProp(plat::Component* owner);

public:
    ~O_DEFrmProp() override;

    // The add-to-menu and add-to-dictionary settings are made.
    void Create() override;

    O_Added_Menu& Added_Menu() { return *F_Added_Menu; }
    O_Add2Dict& Added2Dict() { return *F_Added2Dict; }
    bool Add2Menu() const { return F_Add2Menu; }
    void set_Add2Menu(bool on) { F_Add2Menu = on; }
    const std::string& Date_ctrl_Id() const { return F_Date_Ctrl_Id; }
    void set_Date_ctrl_Id(std::string_view id) { F_Date_Ctrl_Id = id; }
    const std::string& level_ctrl_id() const { return F_level_ctrl_id; }
    void set_level_ctrl_id(std::string_view id) { F_level_ctrl_id = id; }
    const std::string& detailed_ctrl_id() const { return F_detailed_ctrl_id; }
    void set_detailed_ctrl_id(std::string_view id) { F_detailed_ctrl_id = id; }
    const std::string& PrePrintedName() const { return F_PrePrintedName; }
    void set_PrePrintedName(std::string_view name) { F_PrePrintedName = name; }
    // A button of the form; forgotten when it is freed.
    O_UserBtn* Distr_Btn() const { return F_Distr_Btn; }
    void set_Distr_Btn(O_UserBtn* button);
    void Notification(plat::Component* c, plat::Operation op) override;

    T_Text_Event Menu_Form_Id_Event;
    T_Text_Event Menu_Form_Param_Event;
    T_Text_Event Menu_Exe_Name_Event;
    T_Text_Event Menu_Dict_Id_Event;
    T_Text_Event Menu_Access_Type_Event;
    plat::Notify_Event OnPrePrint;
    t_error_event after_approve_event;

private:
    std::unique_ptr<O_Added_Menu> F_Added_Menu;
    std::unique_ptr<O_Add2Dict> F_Added2Dict;
    bool F_Add2Menu = false;
    std::string F_Date_Ctrl_Id;
    std::string F_level_ctrl_id;
    std::string F_detailed_ctrl_id;
    std::string F_PrePrintedName;
    O_UserBtn* F_Distr_Btn = nullptr;  // not owned
};

// The properties of a query search form.
class O_SFrmProp : public O_IFFrmProp {
protected:
    using O_IFFrmProp::O_IFFrmProp;

public:
    // The search controls are created.
    void Create() override;
    T_Logic create_search_ctrls() const { return f_create_search_ctrls; }
    void set_create_search_ctrls(T_Logic on) { f_create_search_ctrls = on; }

private:
    T_Logic f_create_search_ctrls = Logic_True;
};

// The properties of a report query form: the report output form it fires and the hooks around
// the firing.
class O_RQFrmProp : public O_IFFrmProp {
protected:
    using O_IFFrmProp::O_IFFrmProp;

public:
    const std::string& ROForm_Id() const { return F_ROForm_Id; }
    // Stored upper-cased.
    void set_ROForm_Id(std::string_view id);
    T_Rep_Sum_Type Sum_Rep_Columns() const { return F_Sum_Rep_Columns; }
    void set_Sum_Rep_Columns(T_Rep_Sum_Type type) { F_Sum_Rep_Columns = type; }

    plat::Notify_Event Before_Fire;
    plat::Notify_Event after_Fire;

private:
    std::string F_ROForm_Id;
    T_Rep_Sum_Type F_Sum_Rep_Columns = rstNone;
};

// The properties of a report output form; its language also goes to the owner's reports.
class O_ROFrmProp : public O_IFFrmProp {
protected:
    using O_IFFrmProp::O_IFFrmProp;

public:
    // The report's query is passed on; no sorting by columns, no fixed widths.
    void Create() override;
    // The inherited language walk, then every report the owner holds takes the language.
    void set_Language(T_Language language) override;

    T_Logic Pass_Obj_SQL() const { return F_Pass_Obj_SQL; }
    void set_Pass_Obj_SQL(T_Logic on) { F_Pass_Obj_SQL = on; }
    T_Logic allow_sort_columns() const { return f_allow_sort_columns; }
    void set_allow_sort_columns(T_Logic on) { f_allow_sort_columns = on; }
    T_Logic fixed_width() const { return f_fixed_width; }
    void set_fixed_width(T_Logic on) { f_fixed_width = on; }

private:
    T_Logic F_Pass_Obj_SQL = Logic_True;
    T_Logic f_allow_sort_columns = Logic_False;
    T_Logic f_fixed_width = Logic_False;
};

}  // namespace qzv
