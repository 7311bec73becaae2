// The page setup dialog of a report query form: orientation, paper, page size, margins,
// heights, grid lines, the default flag and the two row-count switches of the report. It opens
// on A4 from the report's configuration and, when accepted, writes the configuration back and
// gives the page size in screen pixels.
#pragma once

#include "core/enumerations.h"
#include "platform/gui/form.h"
#include "reports/engine/page_setup.h"

namespace qzv {

namespace plat {
class Button;
class Check_Box;
class Combo_Box;
class Edit;
class Radio_Group;
}  // namespace plat

class TPAGESETUP : public plat::Form {
protected:
    // Built by plat::Make.
    explicit TPAGESETUP(plat::Component* owner) : plat::Form(owner) {}

public:
    void Create() override;
    void Set_Language(T_Language language);
    // Fills the controls from the configuration (A4 portrait alone without one) and the two
    // switches of the report form.
    void Set_Page_data(TRep_Config* config, bool count_rep_rows, bool print_grp_rows);
    // The size edits follow the paper, swapped in landscape; the custom size keeps them and
    // alone lets them be edited.
    void Paper_Changed();
    void Orientation_Changed();
    // With a configuration: writes it, keeps the page size and the switches; then closes.
    void Ok_BtnClick(plat::Component* sender);

    // What the controls hold.
    T_Page_Setup Setup() const;

    plat::Radio_Group* PRINT_ORIENTATION_GRP = nullptr;
    plat::Combo_Box* PAPERSIZE = nullptr;
    plat::Edit* PAGEWIDTH = nullptr;
    plat::Edit* PAGEHEIGHT = nullptr;
    plat::Edit* LEFT_MARGIN = nullptr;
    plat::Edit* RIGHT_MARGIN = nullptr;
    plat::Edit* TOP_MARGIN = nullptr;
    plat::Edit* BOTTOM_MARGIN = nullptr;
    plat::Edit* COL_HEADR_HEIGHT = nullptr;
    plat::Edit* ROWS_HEIGHT = nullptr;
    plat::Check_Box* HOR_LINES = nullptr;
    plat::Check_Box* VER_LINES = nullptr;
    plat::Check_Box* DEFAULTS = nullptr;
    plat::Check_Box* COUNT_REP_ROWS = nullptr;
    plat::Check_Box* PRINT_GRP_ROWS = nullptr;
    plat::Button* Ok_Btn = nullptr;

    // Set by accepting with a configuration.
    bool Accepted = false;
    T_Page_Length Page_Size_Pixels;

private:
    void show_size(const T_Page_Length& size);
    TRep_Config* F_Config = nullptr;  // the report form's; not owned
};

}  // namespace qzv
