// The system parameters form "DS_SYS_PARAMS": the company-wide direct-selling parameters on nine
// tabs (ds_param_ctrls.h), saved as the all-users parameter rows, with the default invoice items
// and the shower ratios (rows of DS_DEF_INV_ITEMS_TBL), the shipping-fee discount slices (the
// key-value store) and the workstation file "INI/DS_PARAMS.INI", whose values override what the
// tables hold on that workstation.
#pragma once

#include <string_view>

#include "ui/forms/data_entry_form.h"

namespace qzv {

class O_Column;
class O_Control;
class O_DEFrmProp;
class O_Grid;
class O_UserBtn;

class TDS_SYS_PARAMS : public O_DEForm {
protected:
    explicit TDS_SYS_PARAMS(plat::Component* owner) : O_DEForm(owner) {}

public:
    void Design() override;

    // The all-users values, the two table grids (shower rows latest start first), the discount
    // slices, then the workstation file when there is one.
    void Fill_Form();
    // The save in its order (see the .cpp); the operation error -1057 when the all-users rows
    // could not be written.
    void Save_Params();
    // The all-users values of the form's keys and the two grids' stored rows deleted.
    void Delete_Params();
    // The discount grid's TO_BP: from row 2 it must exceed the previous row's (-1108), and
    // FROM_BP becomes the previous TO_BP + 1.
    void TO_BP_Valid(int row, T_Logic& ok);

    O_DEFrmProp* Properties() const { return f_prop; }
    // A parameter control by its component name; none when unknown.
    O_Control* Ctrl(std::string_view name) const;
    O_Grid* Items_Grid() const { return f_items; }
    O_Grid* Shower_Grid() const { return f_shower; }
    O_Grid* Disc_Grid() const { return f_disc; }
    O_UserBtn* Classify_Button() const { return f_classify; }

private:
    void Design_Tabs();
    void Design_Items_Grid(plat::WinControl* sheet);
    void Design_Shower_Grid(plat::WinControl* sheet);
    void Design_Disc_Grid(plat::WinControl* sheet);
    void Fill_Disc_Grid();
    int Save_Grids();
    void Write_Ini_File();
    void Form_Start();

    O_DEFrmProp* f_prop = nullptr;  // owned as components
    O_Grid* f_items = nullptr;
    O_Grid* f_shower = nullptr;
    O_Grid* f_disc = nullptr;
    O_UserBtn* f_classify = nullptr;
};

}  // namespace qzv
