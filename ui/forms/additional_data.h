// The additional-data form of a data-entry form: at run time it builds the controls the form's
// designer did not place but the configuration asks for (the alternate-code edit and one control
// per added object of the form's dictionary, each code edit with its name edit beside it) and
// hands them to its data-entry form, which puts them on a tab page "Additional Data" (or below
// its own controls) and saves and loads them with its record.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "ui/forms/dictionary_form.h"

namespace qzv::plat {
class Tab_Sheet;
}

namespace qzv {

class DE_Additional_Data;
class O_EDIT;
class O_DEForm;

class TAdditional_Data : public O_Form {
protected:
    explicit TAdditional_Data(plat::Component* owner);

public:
    ~TAdditional_Data() override;

    // A system form without control attributes, mail or form security, with a plain tool bar.
    void Create() override;
    void Design() override;

    // The id changes only when it differs.
    void set_Dict_ID(std::string_view id) override;

    // Every control of an earlier build freed (after the parent took them off its tab), then
    // the alternate-code edit and the added objects (when the extra-data registry knows the
    // dictionary); without controls SYS_BTN_EXTRA_DATA is hidden on the parent, with them the
    // form starts, the parent takes the controls and the form is widened.
    void add_additional_ctrls();
    // The controls onto F_Additional_tab, from 15, 10, each at its fixed place when it has one,
    // its name edit beside it.
    virtual void adjust_tab_controls();
    // The controls onto the parent form below its lowest control.
    void adjust_to_form();

    // The data controls the form owns.
    int Extra_ControlCount() const;
    O_DEForm* Parent_DEForm() const;
    plat::Tab_Sheet* Additional_tab() const { return F_Additional_tab; }
    void set_Additional_tab(plat::Tab_Sheet* tab) { F_Additional_tab = tab; }
    int Ctrl_Order() const { return F_Ctrl_Order; }
    // The name edit kept beside a code edit; none when it has none.
    O_CustomControl* Name_Ctrl_Of(const O_CustomControl* code) const;

    // ---- Building steps.
    void Add_Extra_Obj_Ctrls();
    // Made when the dictionary exists and has an alternate code: '1' when made.
    bool Add_Alternate_Id_Ctrl();
    // One control for a row of S_EXTRA_DATA_CONFIG_TBL; none when its dictionary is unknown.
    O_CustomControl* Add_Extra_Obj_Ctrl(const O_Flds& row);
    // The name edit of a code edit whose dictionary has an Arabic name field.
    O_CustomControl* Add_Name_Ctrl(O_CustomControl& code);
    // The display controls of the form's additional fields: one per control named in the rows
    // the form keeps under its name + "__ADD", the first row of each (nothing when the
    // extra-data registry does not know that name).
    void Add_Dict_Field_Ctrls();
    // The display control of a field of the table behind the named control, named control name
    // + "_" + LFLD_NAME; none when the parent has a control of that name already.
    O_CustomControl* Add_Dict_Field_Ctrl(std::string_view ctrl_name, const O_Flds& row);
    // A changed code of an edit whose dictionary has a table must exist there.
    void Valid_Extra_Ctrl(O_Control* sender, T_Logic& ok);
    // Below F_Left + 360 the client width becomes F_Left + 380.
    void Fit_Form_Width();

    // Layout constants.
    static constexpr int Start_Top = 15;
    static constexpr int Start_Left = 10;
    static constexpr int Ctrl_Height = 20;
    static constexpr int Memo_Height = 60;
    static constexpr int Caption_Width = 100;
    static constexpr int Edit_Width = 180;
    static constexpr int Ctrl_Gap = 5;
    static constexpr int Column_Step = Caption_Width + Edit_Width + 20;
    static constexpr int Name_Tag = 900;

    void Notification(plat::Component* c, plat::Operation op) override;

private:
    // A new control of the form, named and identified by the id.
    template <class T>
    static T* New_Data_Ctrl(TAdditional_Data& form, std::string_view id) {
        T* control = plat::Make<T>(&form);
        control->set_Name(std::string(id));
        control->set_ID(id);
        control->set_Parent(&form);
        return control;
    }
    // A new control of the kind of the data type: a date edit of the program's date type, a
    // number edit, a memo (Memo_Height high), a check box, else a code edit (also given in
    // `code`); the date and number edits show their buttons when asked.
    O_CustomControl* New_Typed_Ctrl(T_Data_Type type, std::string_view id, bool with_buttons,
                                    O_EDIT*& code, int& height);
    // The control placed at the running position, which then advances below it, starting a new
    // column past the client height.
    void place(plat::Control& control, int client_height);
    // The code edit's search, validation and filters, then its name edit.
    void Prepare_Code_Ctrl(O_CustomControl& code);
    void Free_Built_Ctrls();

    plat::Tab_Sheet* F_Additional_tab = nullptr;  // not owned
    int F_Top = Start_Top;
    int F_Left = Start_Left;
    int F_Ctrl_Order = 0;
    // Code edits and their name edits, both owned as components.
    std::vector<std::pair<O_CustomControl*, O_CustomControl*>> F_Name_Ctrls;
};

// The additional-data form of a data-entry form, as the form keeps it.
std::unique_ptr<DE_Additional_Data> Make_Additional_Data(O_DEForm& form);

}  // namespace qzv
