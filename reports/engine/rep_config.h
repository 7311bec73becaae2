// The report configuration: the saved look of one report form (orientation, margins, heights,
// grid lines, the four report fonts) and, per report item, its visibility, size, position,
// alignment, font, colour and captions. A header row in S_REP_CONFIG_HEADER_TBL and one detail
// row per item in S_REP_CONFIG_DETAIL_TBL, keyed by REP_ID. Lengths are in 1/24 inch.
#pragma once

#include <string>
#include <string_view>

#include "core/colors_and_fonts.h"
#include "core/enumerations.h"
#include "dictionary/master_objects.h"
#include "reports/engine/report_fonts.h"

namespace qzv {

class O_Rep_Custom_Item;

enum T_Page_Orientation : int { poPortrait, poLandscape };

class TRep_Config : public TVoucher_Class {
public:
    TRep_Config(plat::Component* owner, std::string_view session_id, std::string_view module_id);

    // The object's own module, else the module of the form that owns it.
    std::string GetOwner_Module_Id() const;
    // The module the configuration is stored and listed under.
    void set_Owner_Module_Id(std::string_view id) { F_Owner_Module_Id = id; }

    std::string Rep_Id() const;
    void set_Rep_Id(std::string_view id);
    std::string Get(std::string_view prop) const { return get_prop_astext(prop); }
    void Put(std::string_view prop, std::string_view value) { set_prop_astext(prop, value); }
    O_Abs_Detail_Class& Rep_Details() const;
    // Empty, with the defaults: portrait, a bottom margin of 1.
    void Init_Data() override;

    // Saves the header and rows (a new id on the first save), reads the record back and, for a
    // default configuration, takes the flag from the company's other configurations of the
    // form in one update. 0 or the save's error.
    int Save2Disk() override;
    // '1' without loading when the table is missing; else the system fonts, then the company's
    // default configuration of REP_FORM_NAME: '1' when one was found.
    T_Logic Load_Default_Config();
    // The module's report fonts when they are user-defined, else "MS Sans Serif", black, 8.
    void Load_System_Config();

    // Screen pixels per 1/24 inch, and the margins in screen pixels (rounded).
    static long double Screen_Ratio();
    int pxLeft_Margin() const { return px_of("LEFT_MARGIN"); }
    int pxRight_Margin() const { return px_of("RIGHT_MARGIN"); }
    int pxTop_Margin() const { return px_of("TOP_MARGIN"); }
    int pxBottom_Margin() const { return px_of("BOTTOM_MARGIN"); }
    T_Page_Orientation Page_Orientation() const;
    void set_Page_Orientation(T_Page_Orientation orientation);

    O_Rep_Font Report_Font() const { return font_of("REP_FONT"); }
    O_Rep_Font Group_Header_Font() const { return font_of("GRP_HEADER_FONT"); }
    O_Rep_Font Table_Header_Font() const { return font_of("TBL_HEADER_FONT"); }
    O_Rep_Font Table_Data_Font() const { return font_of("TBL_DATA_FONT"); }

    // The row of the item name (upper-cased), -1 when none.
    int Get_Item_Row(std::string_view name) const;
    // Writes the item into its row (a new row when it has none); nameless and always-hidden
    // items are not written.
    void Put_Item(const O_Rep_Custom_Item& item);
    void Put_Item_With_Color(const O_Rep_Custom_Item& item, TColor color);
    // Applies the configuration to the item shown as the element kind: '1' when it has a row.
    T_Logic Set_Item(O_Rep_Custom_Item& item, T_Element_Parent kind) const;
    // The font of the item's elements of that kind.
    O_Rep_Font Get_Item_Font(std::string_view item_name, T_Element_Parent kind) const;

protected:
    void Design() override;

private:
    int px_of(std::string_view margin) const;
    O_Rep_Font font_of(std::string_view prop) const;
    std::string row_text(int row, std::string_view column) const;
};

// The alignment word of the configuration rows: "LEFT", "RIGHT", "CENTER".
std::string Alignment_Word(T_Hor_Alignment alignment);
// The alignment of a word; false for any other word.
bool Alignment_Of_Word(std::string_view word, T_Hor_Alignment& alignment);

}  // namespace qzv
