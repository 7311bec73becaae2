// The query form of a print list: any dictionary-based data-entry form (the object form) printed
// as a list without a report of its own. It offers a range of codes, an order, grouping, print
// switches and extra selection conditions, reads a saved list file (".FRP") when there is one,
// and hands the report form the filters as SQL fragments whose values are bound parameters.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/field_sql.h"
#include "reports/engine/desktop/rq_form.h"
#include "reports/engine/prn_list_sql.h"
#include "reports/engine/selection_conditions.h"

namespace qzv {

class O_CHECKBOX;
class O_ComboBox;
class O_CustomControl;
class O_EDIT;
class O_Ini_File;
class O_ListBox;
class O_Text_EDIT;
class O_UserBtn;

class TO_Q_Prn_List : public O_RQForm {
protected:
    // Built by plat::Make.
    explicit TO_Q_Prn_List(plat::Component* owner);

public:
    ~TO_Q_Prn_List() override;
    // The controls, the caption and the properties "O_Q_PRN_LIST" over the report form
    // "O_R_PRN_LIST".
    void Design() override;
    // "Q_" + the object form's name + "_" + the list report id once the object form is known.
    std::string Form_Name() override;
    // The inherited binding, then the report form named "R_" + Form_Name, any other open form
    // of that name closed first.
    O_ROForm* GetROForm() override;

    // ---- Handlers.
    // The object form made from the form parameter (or the one set before), the list file
    // read or the order list filled from the object form, and the code range prepared.
    void O_RQFrmProp1StartForm(plat::Component* sender);
    // The filters, the modal report, the group control and the file's order line.
    void O_RQFrmProp1Before_Fire(plat::Component* sender);
    // The selection conditions over the object form; accepted, they replace the extra ones.
    void Adv_SelectionClick(plat::Component* sender);
    void Valid_From_Id(O_Control* sender, T_Logic& ok);
    void Valid_To_Id(O_Control* sender, T_Logic& ok);
    // The object form and a dictionary-value form made here let go.
    void O_RQFrmProp1CloseForm(plat::Component* sender);

    // The object form (set before the start to list an open form; not owned unless made here).
    O_Form* Object_Form() const { return F_Object_Form; }
    void set_Object_Form(O_Form* form) { F_Object_Form = form; }
    bool Object_Form_Made() const { return F_Form_Created; }
    bool Dict_Form_Made() const { return F_Dict_Form_Created; }
    const std::string& Form_Rep_Id() const { return f_form_rep_id; }
    O_Ini_File* Ini_File() const { return F_Ini_File.get(); }
    bool Load_From_Ini() const { return F_Load_From_Ini; }
    // '1' when the order list offers at least one field.
    T_Logic has_controls() const;
    // The extra selection conditions, each field, range and kind; their values are bound.
    const O_Selection_Conditions& Conditions() const { return F_Conditions; }

    // The printable fields of the object form in form order: a control with a print order
    // above 0, and a grid joined on its table followed by its columns with a print order above
    // 0; the table each field's code refers to and its keys.
    std::vector<O_Prn_List_Field> Prn_Fields() const;
    // The printable controls of Prn_Fields, in the same order.
    std::vector<O_CustomControl*> Prn_Controls() const;
    // The control the order list chose; none when nothing is chosen.
    O_CustomControl* Order_Control() const;
    // The dictionary of the code range: the object form's key control's, else its own.
    O_Dict* Code_Dict() const;

    // The filters the report SQL takes through "~": the code dictionary's leading key values
    // and the extra conditions (FILTER_CTRL), the object form's key condition (DICT_FILTER);
    // their values bound, never written into the text.
    const T_Sql_Fragment& Filter_Fragment() const { return F_Filter; }
    const T_Sql_Fragment& Dict_Filter_Fragment() const { return F_Dict_Filter; }

    O_EDIT* FROM_ID = nullptr;  // the controls are owned as components
    O_EDIT* TO_ID = nullptr;
    O_Text_EDIT* FROM_NAME = nullptr;
    O_Text_EDIT* TO_NAME = nullptr;
    O_Text_EDIT* TBL_INFO = nullptr;
    O_Text_EDIT* FLD_NAME = nullptr;
    O_ComboBox* ORDER_BY = nullptr;
    O_CHECKBOX* GROUPING = nullptr;
    O_CHECKBOX* PRINT_BASIC_REC_DATA = nullptr;
    O_CHECKBOX* PRINT_APPROVE_REC_DATA = nullptr;
    O_CHECKBOX* PRINT_ROW_ORDER = nullptr;
    O_CHECKBOX* PRINT_GRP_ROW_COUNT = nullptr;
    O_ListBox* WHERE_LIST = nullptr;
    O_UserBtn* Adv_Selection = nullptr;
    O_Text_EDIT* FILTER_CTRL = nullptr;
    O_Text_EDIT* DICT_FILTER = nullptr;
    O_Text_EDIT* GRP_CTRL = nullptr;
    O_Text_EDIT* ORDER_CTRL = nullptr;

private:
    void Make_Object_Form();
    // Reads the list file into the order list; false when there is none.
    bool Read_List_File();
    void Fill_Order_By();
    void Prepare_Code_Range();
    // The object form's key condition as a fragment: "A.F = :p" for its key fields but the
    // last that hold a value, joined by " AND ".
    T_Sql_Fragment Object_Key_Condition() const;
    // The same condition as literal text, for the code searches' extra WHERE.
    std::string Object_Key_Search_Where() const;

    O_Form* F_Object_Form = nullptr;
    bool F_Form_Created = false;
    bool F_Dict_Form_Created = false;
    std::string f_form_rep_id;
    O_Selection_Conditions F_Conditions;
    std::unique_ptr<O_Ini_File> F_Ini_File;
    bool F_Load_From_Ini = false;
    T_Sql_Fragment F_Filter;
    T_Sql_Fragment F_Dict_Filter;
};

}  // namespace qzv
