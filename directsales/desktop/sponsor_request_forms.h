// The sponsor change forms: the request document "T_DS_CHANGE_SPONSOR_REQUEST" records that a
// distributor is to move under a new sponsor; the process "P_DS_CHANGE_SPONSOR" fills the open
// requests (or rows typed by hand) into a grid and moves each distributor with his downline.
// Both refuse a new sponsor who is the distributor or stands in his downline.
#pragma once

#include <string>
#include <vector>

#include "directsales/desktop/ds_master_forms.h"
#include "directsales/kernel/sponsor_requests.h"
#include "ui/forms/process_form.h"

namespace qzv {

class O_Column;
class O_Grid;
class O_UserBtn;
class TC_SA_Params;

class TT_DS_CHANGE_SPONSOR_REQUEST : public TDS_Master_Form {
protected:
    explicit TT_DS_CHANGE_SPONSOR_REQUEST(plat::Component* owner);

public:
    ~TT_DS_CHANGE_SPONSOR_REQUEST() override;
    void Design() override;

    // The distributor refused (-1108) after a month with bonus paid out; else his level, his
    // present sponsor and their names shown.
    void Distr_IdValidate(O_Control* sender, T_Logic& ok);
    // A changed sponsor inside the distributor's downline refused (20019); else his name and
    // level shown.
    void NEW_SPONSOR_IDValidate(O_Control* sender, T_Logic& ok);
    // After a request is loaded: the names and levels shown, a done request not editable.
    void Show_Loaded_Request();

    O_Control* Field(const char* id) const;

private:
    // The shown distributor's or sponsor's name, level and code from his current row.
    void Show_Distr(const std::string& id, const char* name_id, const char* level_id,
                    const char* icode_id);
    TC_SA_Params& Params();
    plat::Owned<TC_SA_Params> F_Params;
};

class TP_DS_CHANGE_SPONSOR : public O_PForm {
protected:
    explicit TP_DS_CHANGE_SPONSOR(plat::Component* owner);

public:
    void Design() override;

    // The grid emptied and filled with the open requests: 0 or the read's code.
    int Fill_From_Request();
    // A row's distributor: his name, level, code, present sponsor and downline count.
    void Distr_Col_Valid(O_Column* col, int row, T_Logic& ok);
    // A row's new sponsor: refused (20019) inside the distributor's downline, else his name,
    // level and code.
    void New_Sponsor_Col_Valid(O_Column* col, int row, T_Logic& ok);
    // The grid's rows as the process reads them, empty ones left out.
    std::vector<T_Sponsor_Request_Row> Rows();
    // The process: every row moved, its request done; a failure is the session's error.
    void DoIt(plat::Component* sender);

    O_UserBtn* FILL_BTN = nullptr;  // owned as components
    O_Grid* DISTR_GRID = nullptr;

private:
    std::string Cell(const char* col, int row) const;
    void Set_Cell(const char* col, int row, const std::string& text);
    void Show_Row_Distr(int row);
    void Show_Row_New_Sponsor(int row);
};

}  // namespace qzv
