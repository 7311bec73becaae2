// The data-entry form: the form kind of every master-data and document form. It loads one record
// by its key and lets the operator add, modify, delete, clear, print and step through records.
// What it adds to the dictionary-driven form: read-write access, its tool bar with the record
// buttons and moves bound to the record cycle, the hooks and settings of its properties
// component, the rules that tie Save, Modify, Delete and Print to the record state and the
// user's permissions, its popup entries, and Ctrl+Shift+F11 for the audit data of the record.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "ui/forms/dictionary_form.h"
#include "ui/forms/tool_bars.h"

namespace qzv::plat {
class Tab_Sheet;
}

namespace qzv {

class O_DEForm;
class O_Grid;
class O_Image;

// The additional-data form a data-entry form owns, built by its own unit: the data-entry form
// keeps it in its language and on its dictionary id, and places the controls it built.
class DE_Additional_Data {
public:
    virtual ~DE_Additional_Data() = default;
    virtual void set_Language(T_Language language) = 0;
    virtual std::string Dict_ID() const = 0;
    virtual void set_Dict_ID(std::string_view id) = 0;
    // Builds the controls of its dictionary id anew.
    virtual void add_additional_ctrls() = 0;
    // The form that owns the built controls; none: there are none to place.
    virtual o_preForm* Controls_Form() { return nullptr; }
    // The tab page of the data-entry form that shows the controls; none until it has one.
    virtual plat::Tab_Sheet* Additional_tab() const { return nullptr; }
    virtual void set_Additional_tab(plat::Tab_Sheet* tab) { (void)tab; }
    // The controls onto the tab page, or below the data-entry form's own controls.
    virtual void adjust_tab_controls() {}
    virtual void adjust_to_form() {}
};

// The dialogs a data-entry form opens in place of its own ones; none: its own one opens.
struct DE_Form_Dialogs {
    // SYS_BTN_TEMPLATE: the template form, modal, with this form as its parent form
    // (Show_Template_Form).
    std::function<void(O_DEForm& form)> Template;
    // Ctrl+Shift+F11: the audit data of the shown record, modal (Show_Rec_Data_Form).
    std::function<void(O_DEForm& form)> Record_Data;
    // Made with every data-entry form, with the form as its parent form; none: the form's own
    // additional-data form (Make_Additional_Data).
    std::function<std::unique_ptr<DE_Additional_Data>(O_DEForm& form)> Additional_Data;
};
DE_Form_Dialogs& Data_Entry_Dialogs();

// The data-entry form that holds the grid; none for a grid on a form of another kind.
O_DEForm* Get_Grid_DEForm(const O_Grid* grid);

class O_DEForm : public O_Form {
protected:
    explicit O_DEForm(plat::Component* owner);

public:
    ~O_DEForm() override;

    // Read-write access; the form; its tool bar; the hooks and settings of its first
    // O_DEFrmProp; the record buttons and moves bound to the record cycle.
    void Create() override;

    // With message boxes shown for its duration: the form's language change, then the
    // additional-data form takes the form's language.
    void Set_Lang(T_Language language) override;
    // A new id goes to the dictionary-driven form; the additional-data form then takes the
    // form's id and rebuilds its controls when its id differs.
    void set_Dict_ID(std::string_view id) override;

    // Under the record and permission rules: DELETE and MODIFY need a record, SAVE needs none
    // (each switching the other off first), PRINT needs a record; each, CUSTOMIZE and PROCESS
    // need their right.
    void Set_Button_Status(std::string_view button_id, T_Logic on) override;
    // Save, modify, delete and print requested with their rights.
    void Set_Buttons_By_Perms();
    // The dictionary-driven form's record buttons, then print with its right.
    void Set_Record_Buttons() override;
    // Change logging of every field when the session asks for it; the dictionary-driven form's
    // activation; the additional controls of the form's dictionary built; the buttons by the
    // rights; no linked forms hide SYS_BTN_FORM; SYS_BTN_ALARM
    // off for a user who is no administrator.
    int Activate_Form() override;
    // Clear; save, modify and delete as the bar shows them; the administrator's PROPERTY; the
    // attribute entries; a separator; the record moves as the bar shows them; the entries'
    // control attributes.
    void Build_Popup_Menu() override;
    // Ctrl+Shift+F11 first, then the dictionary-driven form's keys.
    void KeysHandling(plat::Component* sender, plat::Key_Code& key,
                      plat::Shift_State shift) override;

    O_DEForm_ToolBar* DEForm_ToolBar() const { return F_ToolBar; }
    DE_Additional_Data* Additional_Data_Form() const { return F_Additional_Data_Form.get(); }
    void Hide_New_Key_Btn() { Hide_Button("SYS_BTN_NEW_KEY"); }
    void Show_New_Key_Btn() { Show_Button("SYS_BTN_NEW_KEY"); }

    // The name of the form's print layout, kept equal to its properties component's.
    std::string PrePrintedName() const;
    void set_PrePrintedName(std::string_view name);
    // '1' hides SYS_BTN_TEMPLATE and keeps the template form closed.
    T_Logic Ignore_Template() const { return F_Ignore_Template; }
    void set_Ignore_Template(T_Logic on);
    void Open_Template_Form(plat::Component* Sender);
    // The audit data of the shown record; nothing while the form holds no record's fields.
    void Open_Rec_Data_Form();

    // Fired when a record is approved.
    t_error_event after_approve_event;

    void Notification(plat::Component* c, plat::Operation op) override;

    // ---- Additional data
    // After the additional-data form built controls: it becomes a sub-form, SYS_BTN_EXTRA_DATA
    // is requested on, its controls go onto the tab, the slave controls are registered again and
    // the user's control attributes applied to them.
    void adjust_additional_form();
    // A tab page "Additional Data" added to the first visible page control receives the
    // additional controls; without a page control they go below the form's own controls.
    void Insert_Extra_Controls2tab();
    // The additional controls given back to their form; the tab page taken off and freed.
    void Remove_Extra_Controls_from_tab_page();
    // The validated code's segments that name a field set the additional control bound to
    // that field.
    void Copy_Segments2Additional(O_CustomControl& control);
    // ---- Record loading.
    // The dictionary-driven form's lookup; then, unless the form loads from a template, the
    // record lock of the code is checked and shown when it refuses, and the close-level button
    // follows the loaded record. The lookup's answer.
    int Valid_Form_Id(O_CustomControl* Sender, std::string_view Filter) override;
    // The dictionary-driven form's, then, when it answered 0, Fill_Additional_Data_Ctrls.
    int Fill_Related_Controls(O_CustomControl* MCont, const O_Flds* Flds) override;
    // Each empty, not external data control of the additional-data form takes the fields named
    // like its Arabic and its Latin field name, then is validated.
    void Fill_Additional_Data_Ctrls(const O_Flds* Flds);

    // ---- Pictures (form_images.cpp). The form's pictures are its picture controls of image
    // type imDBase, numbered from 1 in component order and kept with the record's code: in
    // the database, or as files of the images folder when the session keeps pictures as files.
    std::vector<O_Image*> Form_Images() const;
    // SYS_BTN_IMAGE: a picture file chosen in the open dialog goes into the focused form
    // picture, else the first one.
    void Image_Btn_Click(plat::Component* Sender);
    // The file's picture into the control, kept in the format it was read in; 0, or -1108 (the
    // control unchanged) when the file holds no readable picture.
    int Load_Image_From_Disk(O_Image& control, std::string_view file_name);
    // The control's picture stored as the shown record's picture of that number (an empty one
    // removes the stored one); 0 without a dictionary or code, else 0 or the error.
    int Copy_Image(O_Image& control, int counter);
    // Every form picture stored for the record being saved; 0 or the first error.
    int save_form_images();
    // The shown record's pictures into the form pictures (empty where it has none).
    void Load_Form_Images();
    // The stored pictures of the shown record removed; the controls keep theirs.
    int Delete_Form_Images();
    // The dictionary-driven form's header save, then the pictures in the same transaction.
    int Save_Header_Data() override;
    // The dictionary-driven form's header delete, then the record's pictures.
    int Delete_Header_Data() override;
    // The dictionary-driven form's copy, then the record's pictures.
    int Copy_Flds2Form(const O_Flds& Flds) override;

    // ---- Approvals (form_approvals.cpp).
    // The record state, then the approval-level and close-level buttons follow it.
    void set_RecExist(T_Logic exists) override;
    // SYS_BTN_APPROVE_LEVEL: under a transaction approval type of the dictionary, the shown
    // record's type flips between approving (datTransOn) and not (datTransOff).
    void set_trans_Approve_type();
    // The internal-mail button hidden.
    void Set_Bareed_Btn();
    // '1' when the user may close the shown record one level further: an approval rule, a
    // stored record whose close level is below both the maximum and the user's level.
    T_Logic Check_close_level_Btn() const;
    // SYS_BTN_CLOSE_LEVEL requested by Check_close_level_Btn; 0.
    int Set_close_level_Btn();
    // SYS_BTN_CLOSE_LEVEL: the shown record is closed one level further in its stored row
    // (CLOSE_LEVEL, and S_APPROVED "A" at the maximum level, else "N"), after_approve_event
    // runs, and the status and buttons follow. 0, or the error (shown; nothing changed) of the
    // write; nothing happens when Check_close_level_Btn is '0'.
    int Save_Approve_Level();

protected:
    // The pictures' dictionary: the form's, else its key control's; their code: the key's. A
    // form that keeps its record by its own handlers names them itself.
    virtual std::string Images_Dict_Id() const;
    virtual std::string Images_Code() const;

private:
    void take_properties();
    void bind_buttons();

    O_DEForm_ToolBar* F_ToolBar = nullptr;  // owned as a component
    std::unique_ptr<DE_Additional_Data> F_Additional_Data_Form;
    std::string F_PrePrintedName;
    T_Logic F_Ignore_Template = Logic_False;
};

}  // namespace qzv
