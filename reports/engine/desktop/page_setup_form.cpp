// The page setup dialog: its controls and their values.
#include "reports/engine/desktop/page_setup_form.h"

#include <string>

#include "core/numbers.h"
#include "platform/gui/basic_controls.h"
#include "platform/gui/buttons.h"
#include "platform/gui/edits.h"
#include "platform/gui/lists.h"

namespace qzv {

namespace {

// The form is both owner and parent. The edit takes three typed characters, and the starting "0"
// gives Setup() a number to read.
plat::Edit* Make_Length_Edit(plat::Form* form, const char* name, int left, int top) {
    auto* edit = plat::Make<plat::Edit>(form);
    edit->set_Name(name);
    edit->set_Parent(form);
    edit->SetBounds(left, top, 50, 21);
    edit->set_MaxLength(3);
    edit->set_Text("0");
    return edit;
}

plat::Check_Box* Make_Setup_Switch(plat::Form* form, const char* name, int left, int top) {
    auto* box = plat::Make<plat::Check_Box>(form);
    box->set_Name(name);
    box->set_Parent(form);
    box->SetBounds(left, top, 200, 20);
    return box;
}

int Setup_Edit_Number(const plat::Edit* edit) { return Text_To_Int(edit->Text()); }

}  // namespace

// Builds all the controls first, then the texts, then the values, because Set_Language and
// Set_Page_data reach into nearly every control made here.
void TPAGESETUP::Create() {
    plat::Form::Create();
    set_Name("PAGESETUP");
    set_BorderStyle(plat::Border_Style::single);
    set_ClientWidth(470);
    set_ClientHeight(360);
    set_Position(plat::Form_Position::screen_center);
    PRINT_ORIENTATION_GRP = plat::Make<plat::Radio_Group>(this);
    PRINT_ORIENTATION_GRP->set_Name("PRINT_ORIENTATION_GRP");
    PRINT_ORIENTATION_GRP->set_Parent(this);
    PRINT_ORIENTATION_GRP->SetBounds(10, 10, 220, 70);
    // The handler reads the edits and switches through Setup(), so nothing may set it off until
    // those below have been made.
    PRINT_ORIENTATION_GRP->OnClick = [this](plat::Component*) { Orientation_Changed(); };
    PAPERSIZE = plat::Make<plat::Combo_Box>(this);
    PAPERSIZE->set_Name("PAPERSIZE");
    PAPERSIZE->set_Parent(this);
    PAPERSIZE->set_Style(plat::Combo_Style::drop_down_list);
    PAPERSIZE->SetBounds(240, 25, 220, 21);
    PAPERSIZE->OnChange = [this](plat::Component*) { Paper_Changed(); };
    PAGEWIDTH = Make_Length_Edit(this, "PAGEWIDTH", 410, 55);
    PAGEHEIGHT = Make_Length_Edit(this, "PAGEHEIGHT", 410, 80);
    LEFT_MARGIN = Make_Length_Edit(this, "LEFT_MARGIN", 150, 110);
    RIGHT_MARGIN = Make_Length_Edit(this, "RIGHT_MARGIN", 150, 135);
    TOP_MARGIN = Make_Length_Edit(this, "TOP_MARGIN", 150, 160);
    BOTTOM_MARGIN = Make_Length_Edit(this, "BOTTOM_MARGIN", 150, 185);
    COL_HEADR_HEIGHT = Make_Length_Edit(this, "COL_HEADR_HEIGHT", 410, 110);
    ROWS_HEIGHT = Make_Length_Edit(this, "ROWS_HEIGHT", 410, 135);
    // These heights stay as the defaults: Set_Page_data without a configuration leaves both edits
    // alone.
    COL_HEADR_HEIGHT->set_Text("15");
    ROWS_HEIGHT->set_Text("15");
    HOR_LINES = Make_Setup_Switch(this, "HOR_LINES", 10, 220);
    VER_LINES = Make_Setup_Switch(this, "VER_LINES", 240, 220);
    DEFAULTS = Make_Setup_Switch(this, "DEFAULTS", 10, 245);
    COUNT_REP_ROWS = Make_Setup_Switch(this, "COUNT_REP_ROWS", 10, 270);
    PRINT_GRP_ROWS = Make_Setup_Switch(this, "PRINT_GRP_ROWS", 240, 270);
    Ok_Btn = plat::Make<plat::Button>(this);
    Ok_Btn->set_Name("Ok_Btn");
    Ok_Btn->set_Parent(this);
    Ok_Btn->SetBounds(195, 320, 80, 25);
    Ok_Btn->OnClick = [this](plat::Component* sender) { Ok_BtnClick(sender); };
    // The language comes first, as it fills the lists from which Set_Page_data then selects an
    // entry.
    Set_Language(LATIN);
    Set_Page_data(nullptr, false, false);
}

void TPAGESETUP::Set_Language(T_Language language) {
    const bool arabic = language == ARABIC;
    set_BiDiMode(arabic ? plat::BiDi_Mode::right_to_left : plat::BiDi_Mode::left_to_right);
    set_Caption(arabic ? "ضبط الصفحة" : "Page Setup");
    // The choice is kept across the new item list, so the language can change while the dialog is
    // in use. With nothing selected yet, portrait (0) is taken.
    const int orientation = PRINT_ORIENTATION_GRP->ItemIndex();
    PRINT_ORIENTATION_GRP->set_Caption(arabic ? "الإتجاه" : "Orientation");
    // Order matters: Setup() reads index 1 as landscape.
    PRINT_ORIENTATION_GRP->set_Items(
        arabic ? std::vector<std::string>{"طباعة بطول الصفحة", "طباعة بعرض الصفحة"}
               : std::vector<std::string>{"Portrait", "Landscape"});
    PRINT_ORIENTATION_GRP->set_ItemIndex(orientation < 0 ? 0 : orientation);
    const int paper = PAPERSIZE->ItemIndex();
    // The entries must stand in the order of T_Paper_Kind, with the custom size last, because
    // Setup() casts the index straight to that type.
    PAPERSIZE->set_Items({"Letter 8 1/2 X 11 in", "Legal 8 1/2 X 14 in",
                          "Executive 7 1/4 X 10 1/2 in", "A4 210 X 297 mm",
                          arabic ? "حجم مخصص" : "Custom Size"});
    PAPERSIZE->set_ItemIndex(paper < 0 ? pkA4 : paper);
    HOR_LINES->set_Caption(arabic ? "خطوط عرضية" : "Horizontal Lines");
    VER_LINES->set_Caption(arabic ? "خطوط طولية" : "Vertical Lines");
    DEFAULTS->set_Caption(arabic ? "مواصفات قياسية" : "Set as Defaults");
    COUNT_REP_ROWS->set_Caption(arabic ? "عد أسطر التقرير" : "Count Rows Lines");
    PRINT_GRP_ROWS->set_Caption(arabic ? "طباعة عدد أسطر المجموعة" : "Print Groups Lines Count");
    Ok_Btn->set_Caption("&Ok");
}

// Whether the edits are locked depends on the paper selected at this moment, so PAPERSIZE has to
// be set before the call.
void TPAGESETUP::show_size(const T_Page_Length& size) {
    PAGEWIDTH->set_Text(std::to_string(size.width));
    PAGEHEIGHT->set_Text(std::to_string(size.height));
    const bool custom = PAPERSIZE->ItemIndex() == pkCustom;
    PAGEWIDTH->set_ReadOnly(!custom);
    PAGEHEIGHT->set_ReadOnly(!custom);
}

T_Page_Setup TPAGESETUP::Setup() const {
    T_Page_Setup setup;
    const int paper = PAPERSIZE->ItemIndex();
    // An index outside the known kinds, such as -1 for no selection, counts as A4; the check also
    // keeps the cast within the enumeration.
    setup.paper = paper >= pkLetter && paper <= pkCustom ? static_cast<T_Paper_Kind>(paper) : pkA4;
    setup.landscape = PRINT_ORIENTATION_GRP->ItemIndex() == 1;
    // Taken from the edits even for a standard paper, where they hold what show_size last wrote.
    setup.page = {Setup_Edit_Number(PAGEWIDTH), Setup_Edit_Number(PAGEHEIGHT)};
    setup.left_margin = Setup_Edit_Number(LEFT_MARGIN);
    setup.right_margin = Setup_Edit_Number(RIGHT_MARGIN);
    setup.top_margin = Setup_Edit_Number(TOP_MARGIN);
    setup.bottom_margin = Setup_Edit_Number(BOTTOM_MARGIN);
    setup.col_header_height = Setup_Edit_Number(COL_HEADR_HEIGHT);
    setup.rows_height = Setup_Edit_Number(ROWS_HEIGHT);
    setup.hor_lines = HOR_LINES->Checked();
    setup.ver_lines = VER_LINES->Checked();
    setup.set_as_default = DEFAULTS->Checked();
    setup.count_rep_rows = COUNT_REP_ROWS->Checked();
    setup.print_grp_rows = PRINT_GRP_ROWS->Checked();
    return setup;
}

void TPAGESETUP::Set_Page_data(TRep_Config* config, bool count_rep_rows, bool print_grp_rows) {
    // Kept so that Ok_BtnClick can write to the same object; it must stay alive as long as the
    // dialog may be accepted.
    F_Config = config;
    const T_Page_Setup setup = Page_Setup_From_Config(config, count_rep_rows, print_grp_rows);
    LEFT_MARGIN->set_Text(std::to_string(setup.left_margin));
    RIGHT_MARGIN->set_Text(std::to_string(setup.right_margin));
    TOP_MARGIN->set_Text(std::to_string(setup.top_margin));
    BOTTOM_MARGIN->set_Text(std::to_string(setup.bottom_margin));
    // Without a configuration the heights on screen stay, while margins, lines and paper still
    // take the values that Page_Setup_From_Config gives for null.
    if (config != nullptr) {
        COL_HEADR_HEIGHT->set_Text(std::to_string(setup.col_header_height));
        ROWS_HEIGHT->set_Text(std::to_string(setup.rows_height));
    }
    HOR_LINES->set_Checked(setup.hor_lines);
    VER_LINES->set_Checked(setup.ver_lines);
    COUNT_REP_ROWS->set_Checked(setup.count_rep_rows);
    PRINT_GRP_ROWS->set_Checked(setup.print_grp_rows);
    PRINT_ORIENTATION_GRP->set_ItemIndex(setup.landscape ? 1 : 0);
    PAPERSIZE->set_ItemIndex(setup.paper);
    // Comes last, since it looks at the paper just selected to lock or free the size edits.
    show_size(setup.page);
}

void TPAGESETUP::Paper_Changed() {
    // The current edits go along as setup.page, which is how a custom size survives the change.
    // Choosing A4 replaces them with the A4 lengths, in the order the orientation asks for.
    const T_Page_Setup setup = Setup();
    show_size(Paper_Page_Length(setup.paper, setup.landscape, setup.page));
}

// A turn of the page alters width and height just as a new paper does, so the same path serves
// both.
void TPAGESETUP::Orientation_Changed() { Paper_Changed(); }

void TPAGESETUP::Ok_BtnClick(plat::Component*) {
    // With no configuration there is nothing to write, so Accepted and Page_Size_Pixels stay as
    // they were and the dialog just closes.
    if (F_Config != nullptr) {
        // The controls are read once into a T_Page_Setup, written into the report's configuration,
        // and the resulting size is kept for the caller to pick up after Close.
        Page_Size_Pixels = Apply_Page_Setup(Setup(), *F_Config);
        Accepted = true;
    }
    Close();
}

}  // namespace qzv
