// The distributor deduction document "T_DS_DISTR_DEDUCTION": amounts taken from distributors'
// bonuses of one month. The document has no header table: its header fields are kept on every
// line of DS_DISTR_BONUS_DEDUCT_TBL. Saving or deleting it writes each line's distributor's
// deductions of the month into his month result.
#pragma once

#include <string>
#include <string_view>

#include "directsales/desktop/ds_master_forms.h"
#include "ui/forms/data_entry_form.h"

namespace qzv {

class O_Column;
class O_Control;
class O_Grid;
class O_Month_EDIT;

class TT_DS_DISTR_DEDUCTION : public O_DEForm {
protected:
    explicit TT_DS_DISTR_DEDUCTION(plat::Component* owner);

public:
    void Design() override;

    O_Control* Ctrl(std::string_view id) const { return f_ctrls.Find(id); }
    O_Month_EDIT* MONTH_DATE = nullptr;  // owned as components
    O_Grid* DISTR_GRID = nullptr;

    // A document made for a shipment names it on its lines; one opened by another form marks
    // its lines REC_OWNER "O".
    std::string f_shipment;
    bool f_driven = false;

    // ---- Handlers.
    // FROM_DATE and TO_DATE: the month's first and last day.
    void MONTH_DATEChange(plat::Component* sender);
    // The line's distributor's net BP of the month and his deductions in other documents.
    void DISTR_IDValidate(O_Column* column, int row, T_Logic& ok);
    // A document of another service centre is refused (20020); an accepted one refreshes its
    // lines' figures.
    void DS_DISTR_DEDUCTIONValidate(O_Control* sender, T_Logic& ok);
    // No month (-1115) or no line (-1188) stops the save; the dates and period numbers are set.
    void Before_Save(T_Logic& ok);
    // The number drawn when empty, then the lines written.
    void Save_Document(plat::Component* sender);
    // The month results of the lines' distributors, after a save and after a delete.
    void Set_Month_Results(T_Logic& ok);

private:
    void Add_Header();
    void Add_Grid();
    void Fill_Line(int row);
    std::string Ctrl_Text(std::string_view id) const { return f_ctrls.Text(id); }

    T_Master_Ctrls f_ctrls;
};

}  // namespace qzv
