// The code format form: the administrator sets how the codes of a module's basic dictionaries
// look (levels and their widths, separator, zero padding, edit mask, automatic numbering, the
// prefix dictionary, decimals, secured access) or makes a code of segments, each a code of
// another dictionary (rows of S_EXTRA_DATA_CONFIG_TBL with OBJ_SEGMENT '1').
#pragma once

#include <string>
#include <string_view>

#include "ui/forms/dict_settings_form.h"

namespace qzv {

class O_Grid;
class O_PageControl;

namespace plat {
class Tab_Sheet;
}

class TAbs_ID_DEF_FORM : public O_Dict_Settings_Form {
protected:
    explicit TAbs_ID_DEF_FORM(plat::Component* owner);

public:
    // The properties component "ABS_ID_DEF_FORM" with the start and process handlers, the
    // controls, the levels page and the segment page with SEGMENT_DEF_GRID.
    void Design() override;

    // ---- Handlers.
    // USE_SYSTEM_PREFIX hidden without sites, the pages' tabs hidden, MODULES filled and the
    // dictionaries of its first module listed.
    void FormStart(plat::Component* sender);
    // The process: the width checked, the codes checked, the entry written, the segment rows
    // saved or removed, -2001; the pages switched back whatever the write gave. The session's
    // entry takes the settings after the commit.
    void Save_Id(plat::Component* sender);

    // ---- Steps.
    // F_Dict_List: the module's (and module "00"'s) basic entries that are not always hidden,
    // then the shared basic entries that are shown; DICT_NAME filled from it.
    void Fill_Dict_Names(std::string_view module_id);
    void Select_Dict() override;
    void Dict2Form() override;
    void Form2Dict() override;
    int Calc_Code_Width();
    int Find_Level_Gap() const;
    // '1' when the width is within MAX_WIDTH; else -1150 shown and '0'.
    T_Logic Check_Max_Width();
    void Refresh_Sample();
    // SEGMENTED on: the grid enabled, AUTO_SERIAL and PAD_ZERO off, the segment page shown;
    // off: the grid disabled and the levels page shown. The grid is read again either way.
    void Show_Format_Tabs();
    // A level (or DECIMALS) changed: -1151 for a gap, else WIDTH follows.
    void valid_Level(O_Control* sender, T_Logic& ok);
    void PAD_ZEROChangeValue();
    void AUTO_SERIALChangeValue();
    // The prefix dictionary items: the entry form's dictionary controls but its key.
    void Load_Form_Dict_BtnClick();
    // Whether the control of the id may be entered now (the enterability rules).
    bool Can_Enter(std::string_view id) const;

    O_Grid* SEGMENT_DEF_GRID() const { return F_Grid; }
    plat::Tab_Sheet* Levels_Page() const { return F_Levels_Page; }
    plat::Tab_Sheet* Segment_Page() const { return F_Segment_Page; }
    O_PageControl* Pages() const { return F_Pages; }

    void Notification(plat::Component* c, plat::Operation op) override;

private:
    void Design_Controls();
    void Design_Pages();
    void Design_Grid();
    // The nine level controls' values.
    void Read_Levels(int (&levels)[9]) const;
    bool Is_Number_Dict() const;
    bool Is_Hierarchical() const;

    O_PageControl* F_Pages = nullptr;          // owned as a component
    plat::Tab_Sheet* F_Levels_Page = nullptr;  // owned as a component
    plat::Tab_Sheet* F_Segment_Page = nullptr;
    O_Grid* F_Grid = nullptr;  // owned as a component
};

}  // namespace qzv
