// The programme and offer choice dialog and the procedures around it.
#include "invoices/desktop/choose_program_form.h"

#include <initializer_list>
#include <string>

#include "core/data_table.h"
#include "core/text_basics.h"
#include "dictionary/code_services.h"
#include "directsales/kernel/program_offer.h"
#include "directsales/kernel/program_offer_choices.h"
#include "invoices/desktop/inv_process_form.h"
#include "platform/gui/colors.h"
#include "ui/controls/code_edits.h"
#include "ui/controls/panels.h"
#include "ui/forms/dialog_controls.h"
#include "ui/forms/form_layout.h"
#include "ui/grids/db_grid.h"
#include "ui/grids/grid_column.h"

namespace qzv {

namespace {

constexpr int Choose_Program_Width = 760;
constexpr int Choose_Program_Caption_Width = 170;
constexpr const char* Choose_Program_Form_Id = "P_DS_CHOOSE_PROGRAM";

// A column of a choice grid: id, data type, width (0: hidden), captions, editable.
struct T_Choose_Column {
    const char* id;
    T_Data_Type type;
    int width;
    const char* a_caption;
    const char* l_caption;
    bool edited;
};

// A panel of the form with its grid of the columns; nothing of it is saved. The form owns the
// grid, so that the grid takes the form's language with its other controls.
O_Grid* Place_Choose_Grid(TP_DS_Choose_program* form, O_Panel*& panel, const char* panel_id,
                          const char* grid_id, int top, int height,
                          std::initializer_list<T_Choose_Column> columns) {
    // The panel is returned through the reference into the form's member. It is 740 wide and its
    // grid 732, which leaves a margin of 4 on each side; a height of 200 likewise gives a grid of
    // 192.
    panel = Place_Control<O_Panel>(form, panel_id, 10, top, Choose_Program_Width - 20, height);
    auto* grid = plat::Make<O_Grid>(form);
    grid->set_Name(grid_id);
    grid->set_Parent(panel);
    grid->SetBounds(4, 4, Choose_Program_Width - 28, height - 8);
    grid->set_ID(grid_id);
    grid->set_Append(Logic_False);
    grid->set_grid_not_save();
    for (const T_Choose_Column& spec : columns) {
        O_Column* col = grid->Add_column(spec.id, IS_EDIT_COLUMN);
        col->set_Data_Type(spec.type);
        col->set_Saved(false);
        col->Caption().Assign(spec.a_caption, spec.l_caption);
        col->set_Col_Width(spec.width);
        // A width of 0 wins over the edited flag. TIMES (60, true) becomes editable, PROGRAM_BP
        // (70, false) is only displayed, and MAX_TIMES (0) is hidden but still holds a value the
        // code reads.
        const T_Control_Mode mode = spec.width == 0 ? CONTROL_IS_HIDDEN
                                    : spec.edited   ? CONTROL_IS_EDITED
                                                    : CONTROL_IS_DISPLAYED;
        // The form's clearing puts every control back in its original mode: a shown column
        // must not come back editable, whoever owns the grid.
        col->set_Ctrl_Org_Mode(mode);
        col->Put_Mode(mode);
    }
    return grid;
}

// The found column is dereferenced at once, so the id must be one of the columns the grid was
// built with in Design.
O_Column& Grid_Col(const O_Grid& grid, std::string_view id) { return *grid.get_column_by_id(id); }

// The row of the grid whose column holds the text (and the second column the second text when
// given), letter case ignored; 0 when none.
int Grid_Row_Of(const O_Grid& grid, std::string_view id, std::string_view text,
                std::string_view id2 = {}, std::string_view text2 = {}) {
    // Grid rows count from 1, which leaves 0 free to mean that no row matched. Candidate tables,
    // by contrast, are read from row 0.
    for (int row = 1; row <= grid.Row_Count(); ++row)
        if (Same_Text(Grid_Col(grid, id).Get_AsText(row), text) &&
            (id2.empty() || Same_Text(Grid_Col(grid, id2).Get_AsText(row), text2)))
            return row;
    return 0;
}

}  // namespace

TP_DS_Choose_program::TP_DS_Choose_program(plat::Component* owner) : O_PForm(owner) {}

// Builds the controls first and attaches the handlers afterwards, since Grid_Col needs the
// finished grids. The handlers capture this form, which also owns the grids that call them.
void TP_DS_Choose_program::Design() {
    Set_Dialog_Frame(this, Choose_Program_Form_Id, Choose_Program_Width, 600,
                     "إختيار البرامج والعروض", "Choose Programs and Offers");
    O_PFrmProp* prop = Place_Process_Properties(this, Choose_Program_Form_Id);
    // The dialog must survive its closing: Show_Choose_Program still reads f_ok and the grids
    // after Show_Form returns, and its own pointer then releases the form.
    prop->set_release_On_Close(false);
    // These fields are for display: the user cannot type in them, and the fill and the validations
    // set their values.
    const auto number = [this](const char* id, int left, int top, std::string_view a_caption,
                               std::string_view l_caption) {
        auto* edit = Place_Captioned(plat::Make<O_EDIT>(this), this, id, left, top, 360,
                                     Choose_Program_Caption_Width, a_caption, l_caption,
                                     CONTROL_IS_DISPLAYED_NON_STOP);
        edit->set_Data_Type(IS_NUMBER);
        return edit;
    };
    MARK_1_ALLOWED_BP = number("MARK_1_ALLOWED_BP", 10, 40, "النقاط", "BP");
    MARK_1_REST_BP = number("MARK_1_REST_BP", 390, 40, "النقاط المتبقية", "Rest BP");
    MARK_2_ALLOWED_BP =
        number("MARK_2_ALLOWED_BP", 10, 70, "نقاط برنامج العضوية الجديدة", "BP New Distr Program");
    MARK_2_REST_BP =
        number("MARK_2_REST_BP", 390, 70, "نقاط متبقية العضوية الجديدة", "Rest BP New Distr Prog.");
    // TIMES is the one column open to the user. The hidden PROGRAM_PREV_BP is carried along for
    // Collect_Chosen, and the hidden MAX_TIMES for the check of the times.
    DATA_GRID = Place_Choose_Grid(
        this, PROGRAM_PANEL, "PROGRAM_PANEL", "DATA_GRID", 100, 200,
        {{"DS_PROGRAM_OFFER", IS_TEXT, 80, "الرقم", "Code", false},
         {"DS_PROGRAM_OFFER_NAME", IS_TEXT, 150, "الوصف", "Descr.", false},
         {"PROGRAM_CHOICE", IS_TEXT, 80, "نوع البرنامج", "Program Kind", false},
         {"PROG_CHOICE_DESCR", IS_TEXT, 120, "وصف نوع البرنامج", "Program Kind Descr", false},
         {"PROGRAM_BP", IS_NUMBER, 70, "نقاط البرنامج", "Program BP", false},
         {"AVAILABLE_TIMES", IS_NUMBER, 70, "المرات المتاحة", "Available Times", false},
         {"TIMES", IS_NUMBER, 60, "عدد المرات", "Times", true},
         {"CHOOSE_BP", IS_NUMBER, 70, "نقاط الإختيار", "Choice BP", false},
         {"PROGRAM_PREV_BP", IS_NUMBER, 0, "", "", false},
         {"MAX_TIMES", IS_NUMBER, 0, "", "", false},
         {"CHOOSE_PROGRAM", IS_TEXT, 0, "", "", false}});
    INV_BP = number("INV_BP", 10, 310, "نقاط الفاتورة", "Inv. BP");
    OFFER_REST_BP = number("OFFER_REST_BP", 390, 310, "النقاط المتبقية", "Rest BP");
    OFFER_GRID = Place_Choose_Grid(
        this, OFFERS_PANEL, "OFFERS_PANEL", "OFFER_GRID", 340, 120,
        {{"DS_OFFER_BP", IS_TEXT, 80, "العرض", "Offer", false},
         {"DS_OFFER_BP_NAME", IS_TEXT, 200, "الوصف", "Descr.", false},
         {"OFFER_BP", IS_NUMBER, 80, "نقاط العرض", "Offer BP", false},
         {"OFFER_TIMES", IS_NUMBER, 70, "عدد المرات", "Times", true},
         {"TOTAL_OFFER_CHOOSE_BP", IS_NUMBER, 100, "مجموع نقاط الإختيار", "Choice Total BP", false},
         {"OFFER_MAX_TIMES", IS_NUMBER, 0, "", "", false}});
    ACTIVATION_GRID =
        Place_Choose_Grid(this, ACTIVATION_PANEL, "ACTIVATION_PANEL", "ACTIVATION_GRID", 470, 120,
                          {{"ACTIVATION_DS_OFFER_BP", IS_TEXT, 80, "العرض", "Offer", false},
                           {"ACTIVATION_OFFER_TIMES", IS_NUMBER, 70, "عدد المرات", "Times", true},
                           {"ACTIVATION_ITEM_ID", IS_TEXT, 100, "الصنف", "Item", true},
                           {"ACTIVATION_ITEM_NAME", IS_TEXT, 200, "اسم الصنف", "Item Name", false},
                           {"ACTIVATION_DS_OFFER_BP_NAME", IS_TEXT, 0, "", "", false},
                           {"ACTIVATION_OFFER_BP", IS_NUMBER, 0, "", "", false}});
    // The panel stays hidden until Fill_From_Candidates finds an activation offer to put in it.
    ACTIVATION_PANEL->set_Visible(false);

    Grid_Col(*DATA_GRID, "TIMES").On_Valid = [this](O_Column* col, int row, T_Logic& ok) {
        TIMES_Valid(col, row, ok);
    };
    // One check serves the editable columns of all three grids; TIMES_PreValid finds out from the
    // column which grid it is in.
    const auto candidate_row = [this](O_Column* col, int row, T_Logic& ok) {
        TIMES_PreValid(col, row, ok);
    };
    Grid_Col(*DATA_GRID, "TIMES").On_PreValid = candidate_row;
    Grid_Col(*OFFER_GRID, "OFFER_TIMES").On_PreValid = candidate_row;
    for (const char* id : {"ACTIVATION_OFFER_TIMES", "ACTIVATION_ITEM_ID"})
        Grid_Col(*ACTIVATION_GRID, id).On_PreValid = candidate_row;
    const auto offer_times = [this](O_Column* col, int row, T_Logic& ok) {
        OFFER_TIMES_Valid(col, row, ok);
    };
    Grid_Col(*OFFER_GRID, "OFFER_TIMES").On_Valid = offer_times;
    Grid_Col(*ACTIVATION_GRID, "ACTIVATION_OFFER_TIMES").On_Valid = offer_times;
    // The item is checked against the ST_ITEM dictionary. The search and the validation get the
    // same filter, so an item typed by hand meets the same condition as one picked from the
    // search.
    O_Column& item = Grid_Col(*ACTIVATION_GRID, "ACTIVATION_ITEM_ID");
    item.set_Dict_ID("ST_ITEM");
    item.set_Validate_Foreign(Logic_True);
    item.On_Valid = [this](O_Column* col, int row, T_Logic& ok) {
        ACTIVATION_ITEM_IDValid(col, row, ok);
    };
    item.set_Search_Query_Filter_Event([this](O_CustomControl* sender, O_Flds& flds) {
        ACTIVATION_ITEM_IDSearch_Query_Filter_Event(sender, flds);
    });
    item.set_valid_Filter_Event(
        [this](O_CustomControl* sender) { ACTIVATION_ITEM_IDvalid_Filter_Event(sender); });

    // These three events carry the dialog's outcome: starting sets f_ok to '0', confirming sets it
    // to '1', and the commit closes the form. Show_Choose_Program collects the choice only on '1'.
    prop->OnStartForm = [this](plat::Component* sender) { O_PFrmProp1StartForm(sender); };
    prop->OnDoIt = [this](plat::Component* sender) { O_PFrmProp1DoIt(sender); };
    prop->After_Commit = [this](plat::Component* sender) { O_PFrmProp1After_Commit(sender); };
}

// ---- Filling and collecting

std::string TP_DS_Choose_program::Name_Of(const O_Data_Table& table, int row) const {
    return Name_In_Language(Language(), table.Get_Cell_AsText("ANAME", row),
                            table.Get_Cell_AsText("LNAME", row));
}

// Sorts the candidates into the three grids by OFFER_TYPE and skips rows of another type. Returns
// false when no grid got anything, and the caller then does not show the dialog.
bool TP_DS_Choose_program::Fill_From_Candidates(O_Data_Table& candidates) {
    // Only the address is kept. The table must outlive the dialog's work, because Collect_Chosen
    // reads the names from it after the form has closed.
    f_data_table = &candidates;
    for (int row = 0; row < candidates.Rows_Count(); ++row) {
        const std::string type = candidates.Get_Cell_AsText("OFFER_TYPE", row);
        if (type == Program_Choice_Offer_Type)
            Add_Program_Row(candidates, row);
        else if (type == Offer_Choice_Type)
            Add_Offer_Row(candidates, row);
        else if (type == Activation_Choice_Type)
            Add_Activation_Row(candidates, row);
    }
    // Blank rows are removed before the counts below, so that an empty grid does not pass as data.
    DATA_GRID->Remove_Empty_Rows();
    OFFER_GRID->Remove_Empty_Rows();
    // The activation grid is not stripped of blank rows, so its first row is tested for content as
    // well as its row count.
    ACTIVATION_PANEL->set_Visible(ACTIVATION_GRID->Row_Count() > 0 &&
                                  ACTIVATION_GRID->Empty_Row(1) == Logic_False);
    f_has_data =
        DATA_GRID->Row_Count() > 0 || OFFER_GRID->Row_Count() > 0 || ACTIVATION_PANEL->Visible();
    return f_has_data;
}

// Adds one row for each pair of program and choice. The same program under two choices gives two
// rows; a repeated pair, or a candidate with no times left, adds none.
void TP_DS_Choose_program::Add_Program_Row(const O_Data_Table& candidates, int row) {
    const std::string id = candidates.Get_Cell_AsText("PROG_ID", row);
    const std::string choice = candidates.Get_Cell_AsText("CHOICE", row);
    if (candidates.Get_Cell_AsInt("TIMES", row) <= 0 ||
        Grid_Row_Of(*DATA_GRID, "DS_PROGRAM_OFFER", id, "PROGRAM_CHOICE", choice) != 0)
        return;
    const std::string kind = Program_Choice_Kind(choice);
    const long double available = candidates.Get_Cell_AsNum("AVAILABLE_DISTR_BP", row);
    // The available BP belongs to the kind and not to the row, so it goes into the fields above
    // the grid, where the rest starts equal to the allowance. Each further row of that kind writes
    // the fields again, and the last one stands. Other kinds leave both pairs of fields alone.
    if (Is_Program_Kind_C1(kind)) {
        MARK_1_ALLOWED_BP->set_AsNum(available);
        MARK_1_REST_BP->set_AsNum(available);
    } else if (Is_Program_Kind_C2(kind)) {
        MARK_2_ALLOWED_BP->set_AsNum(available);
        MARK_2_REST_BP->set_AsNum(available);
    }
    const int out = DATA_GRID->Get_New_Row();
    Grid_Col(*DATA_GRID, "DS_PROGRAM_OFFER").Set_AsText(out, id);
    Grid_Col(*DATA_GRID, "DS_PROGRAM_OFFER_NAME").Set_AsText(out, Name_Of(candidates, row));
    Grid_Col(*DATA_GRID, "PROGRAM_CHOICE").Set_AsText(out, choice);
    Grid_Col(*DATA_GRID, "PROG_CHOICE_DESCR")
        .Set_AsText(out,
                    Language() == ARABIC ? Program_Kind_AName(kind) : Program_Kind_LName(kind));
    // The candidate's TIMES is what may still be taken, so it goes into AVAILABLE_TIMES. The
    // grid's own TIMES column is left for the user to fill.
    Grid_Col(*DATA_GRID, "AVAILABLE_TIMES").Set_AsInt(out, candidates.Get_Cell_AsInt("TIMES", row));
    Grid_Col(*DATA_GRID, "PROGRAM_BP").Set_AsNum(out, candidates.Get_Cell_AsNum("BP", row));
    Grid_Col(*DATA_GRID, "PROGRAM_PREV_BP")
        .Set_AsNum(out, candidates.Get_Cell_AsNum("PROG_PREV_BP", row));
    Grid_Col(*DATA_GRID, "MAX_TIMES").Set_AsInt(out, candidates.Get_Cell_AsInt("MAX_TIMES", row));
    if (Is_Program_Choice_C2(choice)) DATA_GRID->Set_row_Color(out, plat::color::yellow);
}

void TP_DS_Choose_program::Add_Offer_Row(const O_Data_Table& candidates, int row) {
    const std::string id = candidates.Get_Cell_AsText("PROG_ID", row);
    // An offer is listed once: later candidates with the same code, letter case ignored, are
    // dropped.
    if (Grid_Row_Of(*OFFER_GRID, "DS_OFFER_BP", id) != 0) return;
    const long double bp = candidates.Get_Cell_AsNum("BP", row);
    const int out = OFFER_GRID->Get_New_Row();
    Grid_Col(*OFFER_GRID, "DS_OFFER_BP").Set_AsText(out, id);
    Grid_Col(*OFFER_GRID, "DS_OFFER_BP_NAME").Set_AsText(out, Name_Of(candidates, row));
    Grid_Col(*OFFER_GRID, "OFFER_BP").Set_AsNum(out, bp);
    // Only the first offer gets a suggested number of times. The test of bp also keeps the
    // division below from dividing by zero.
    if (out != 1 || bp <= 0) return;
    O_Column& times = Grid_Col(*OFFER_GRID, "OFFER_TIMES");
    // The cast drops the fraction, so the suggestion never costs more than the invoice has: 250
    // invoice BP and an offer of 100 give 2 times. f_inv_bp must therefore be set before the grids
    // are filled.
    times.Set_AsInt(out, static_cast<int>(f_inv_bp / bp));
    // A value set by code is validated explicitly, so that the offer's total and the rest BP
    // follow it as they do after typing.
    times.force_Validate_Cell(out);
}

// Like the offers, an activation offer is listed once and only the first row gets its times filled
// in. Those times come from the candidate as they are and are not worked out from the invoice BP.
void TP_DS_Choose_program::Add_Activation_Row(const O_Data_Table& candidates, int row) {
    const std::string id = candidates.Get_Cell_AsText("PROG_ID", row);
    if (Grid_Row_Of(*ACTIVATION_GRID, "ACTIVATION_DS_OFFER_BP", id) != 0) return;
    const int out = ACTIVATION_GRID->Get_New_Row();
    Grid_Col(*ACTIVATION_GRID, "ACTIVATION_DS_OFFER_BP").Set_AsText(out, id);
    Grid_Col(*ACTIVATION_GRID, "ACTIVATION_DS_OFFER_BP_NAME")
        .Set_AsText(out, Name_Of(candidates, row));
    Grid_Col(*ACTIVATION_GRID, "ACTIVATION_OFFER_BP")
        .Set_AsNum(out, candidates.Get_Cell_AsNum("BP", row));
    if (out == 1)
        Grid_Col(*ACTIVATION_GRID, "ACTIVATION_OFFER_TIMES")
            .Set_AsInt(out, candidates.Get_Cell_AsInt("TIMES", row));
}

void TP_DS_Choose_program::Candidate_Names(std::string_view type, std::string_view id,
                                           std::string& aname, std::string& lname) const {
    // Takes the first candidate of that type and code. When none matches, or no candidates were
    // set, both names keep what the caller passed in.
    for (int row = 0; f_data_table != nullptr && row < f_data_table->Rows_Count(); ++row)
        if (f_data_table->Get_Cell_AsText("OFFER_TYPE", row) == type &&
            f_data_table->Get_Cell_AsText("PROG_ID", row) == id) {
            aname = f_data_table->Get_Cell_AsText("ANAME", row);
            lname = f_data_table->Get_Cell_AsText("LNAME", row);
            return;
        }
}

// Turns the filled grids into the chosen table: programs first, then offers, then activations. The
// table is initialised here, so anything it held before the dialog was confirmed does not mix with
// the new choice.
void TP_DS_Choose_program::Collect_Chosen(O_Data_Table& chosen) {
    Init_Program_Chosen_Table(chosen);
    const auto add = [&chosen](std::string_view type, const std::string& id, int times,
                               long double bp) {
        // Add_Empty_Row counts rows from 1 while the cells are addressed from 0: the first row
        // added comes back as 1 and is written at index 0.
        const int out = chosen.Add_Empty_Row() - 1;
        chosen.Set_Cell_AsText("PROG_ID", out, id);
        chosen.Set_Cell_AsInt("TIMES", out, times);
        chosen.Set_Cell_AsNum("BP", out, bp);
        chosen.Set_Cell_AsText("OFFER_TYPE", out, type);
        return out;
    };
    // The grids show a name in the dialog's language only, while the chosen table wants both, so
    // the names are fetched from the candidates again.
    const auto add_offer = [&](std::string_view type, const std::string& id, int times,
                               long double bp) {
        std::string aname, lname;
        Candidate_Names(type, id, aname, lname);
        const int out = add(type, id, times, bp);
        chosen.Set_Cell_AsText("ANAME", out, aname);
        chosen.Set_Cell_AsText("LNAME", out, lname);
        return out;
    };
    for (int row = 1; row <= DATA_GRID->Row_Count(); ++row) {
        const int times = Grid_Col(*DATA_GRID, "TIMES").Get_AsInt(row);
        // A program without times was not chosen, so it is left out.
        if (times <= 0) continue;
        const std::string id = Grid_Col(*DATA_GRID, "DS_PROGRAM_OFFER").Get_AsText(row);
        const std::string choice = Grid_Col(*DATA_GRID, "PROGRAM_CHOICE").Get_AsText(row);
        for (int c = 0; f_data_table != nullptr && c < f_data_table->Rows_Count(); ++c) {
            // Both program and choice have to match, since one program may be listed under several
            // choices.
            if (f_data_table->Get_Cell_AsText("OFFER_TYPE", c) != Program_Choice_Offer_Type ||
                !Same_Text(f_data_table->Get_Cell_AsText("PROG_ID", c), id) ||
                !Same_Text(f_data_table->Get_Cell_AsText("CHOICE", c), choice))
                continue;
            // BP is the price of one time, not the row's total: 3 times of a program of 50 BP are
            // stored as TIMES 3 and BP 50.
            const int out = add(Program_Choice_Offer_Type, id, times,
                                Grid_Col(*DATA_GRID, "PROGRAM_BP").Get_AsNum(row));
            chosen.Set_Cell_AsText("ANAME", out, f_data_table->Get_Cell_AsText("ANAME", c));
            chosen.Set_Cell_AsText("LNAME", out, f_data_table->Get_Cell_AsText("LNAME", c));
            chosen.Set_Cell_AsText("CHOICE", out, choice);
            chosen.Set_Cell_AsNum("PROG_PREV_BP", out,
                                  Grid_Col(*DATA_GRID, "PROGRAM_PREV_BP").Get_AsNum(row));
        }
    }
    for (int row = 1; row <= OFFER_GRID->Row_Count(); ++row) {
        const int times = Grid_Col(*OFFER_GRID, "OFFER_TIMES").Get_AsInt(row);
        // As with the programs, an offer counts as chosen only when its times are above 0.
        if (times > 0)
            add_offer(Offer_Choice_Type, Grid_Col(*OFFER_GRID, "DS_OFFER_BP").Get_AsText(row),
                      times, Grid_Col(*OFFER_GRID, "OFFER_BP").Get_AsNum(row));
    }
    for (int row = 1; row <= ACTIVATION_GRID->Row_Count(); ++row) {
        // An activation row is taken when it is not empty, with no test of its times here. It is
        // also the only kind that hands over an item, the one entered in the grid.
        if (ACTIVATION_GRID->Empty_Row(row) == Logic_True) continue;
        const int out =
            add_offer(Activation_Choice_Type,
                      Grid_Col(*ACTIVATION_GRID, "ACTIVATION_DS_OFFER_BP").Get_AsText(row),
                      Grid_Col(*ACTIVATION_GRID, "ACTIVATION_OFFER_TIMES").Get_AsInt(row),
                      Grid_Col(*ACTIVATION_GRID, "ACTIVATION_OFFER_BP").Get_AsNum(row));
        chosen.Set_Cell_AsText("ITEM_ID", out,
                               Grid_Col(*ACTIVATION_GRID, "ACTIVATION_ITEM_ID").Get_AsText(row));
    }
}

// ---- Handlers

void TP_DS_Choose_program::O_PFrmProp1StartForm(plat::Component*) { f_ok = '0'; }

// Nothing else sets '1', so a dialog closed without confirming leaves f_ok at '0' and its entries
// are ignored.
void TP_DS_Choose_program::O_PFrmProp1DoIt(plat::Component*) { f_ok = '1'; }

void TP_DS_Choose_program::O_PFrmProp1After_Commit(plat::Component*) { Close(); }

// Copies every grid row without skipping any, so grid row 1 is index 0 here. TIMES_Valid relies on
// this when it passes row - 1, and leaving out blank rows would make it check the wrong program.
std::vector<T_Program_Times_Row> TP_DS_Choose_program::Program_Rows() {
    std::vector<T_Program_Times_Row> rows;
    for (int row = 1; row <= DATA_GRID->Row_Count(); ++row)
        rows.push_back({Grid_Col(*DATA_GRID, "PROGRAM_CHOICE").Get_AsText(row),
                        Grid_Col(*DATA_GRID, "TIMES").Get_AsInt(row),
                        Grid_Col(*DATA_GRID, "AVAILABLE_TIMES").Get_AsInt(row),
                        Grid_Col(*DATA_GRID, "MAX_TIMES").Get_AsInt(row),
                        Grid_Col(*DATA_GRID, "PROGRAM_BP").Get_AsNum(row),
                        Grid_Col(*DATA_GRID, "CHOOSE_BP").Get_AsNum(row)});
    return rows;
}

// Stops an entry in a row that has no program or offer code. It only ever sets ok to False and
// otherwise leaves the value it was given.
void TP_DS_Choose_program::TIMES_PreValid(O_Column* col, int row, T_Logic& ok) {
    const O_Custom_Grid* grid = col->Parent_Grid();
    const char* id = grid == DATA_GRID    ? "DS_PROGRAM_OFFER"
                     : grid == OFFER_GRID ? "DS_OFFER_BP"
                                          : "ACTIVATION_DS_OFFER_BP";
    // The null test has to stand first: a column without a grid falls through to the last id
    // above, and the lookup must not be reached with it.
    if (grid == nullptr || Trim_Text(grid->get_column_by_id(id)->Get_AsText(row)).empty())
        ok = Logic_False;
}

// Works on copies: the grid rows and the four BP fields are read into locals, checked, and written
// back only when both checks pass. A refused entry therefore leaves the shown rest as it was.
void TP_DS_Choose_program::TIMES_Valid(O_Column*, int row, T_Logic& ok) {
    const std::vector<T_Program_Times_Row> rows = Program_Rows();
    T_Program_Kind_BP bp{MARK_1_ALLOWED_BP->AsNum(), MARK_1_REST_BP->AsNum(),
                         MARK_2_ALLOWED_BP->AsNum(), MARK_2_REST_BP->AsNum()};
    // The number of times is checked before the BP, so an entry that fails both reports the error
    // of the times. The BP check takes bp by reference and leaves the new rests in it.
    int error = Program_Times_Check(rows, row - 1);
    if (error == 0) error = Program_BP_Check(rows, row - 1, bp);
    if (error != 0) {
        Execute_Error(error);
        ok = Logic_False;
        return;
    }
    // CHOOSE_BP follows only accepted times, so that a refused entry takes no BP.
    const T_Program_Times_Row& edited = rows[static_cast<std::size_t>(row - 1)];
    // The rows were read with the new TIMES but the previous CHOOSE_BP, which is brought up to
    // date here: 3 times of 50 BP give 150.
    Grid_Col(*DATA_GRID, "CHOOSE_BP").Set_AsNum(row, edited.Times * edited.Bp);
    MARK_1_REST_BP->set_AsNum(bp.Rest_C1);
    MARK_2_REST_BP->set_AsNum(bp.Rest_C2);
}

void TP_DS_Choose_program::OFFER_TIMES_Valid(O_Column*, int row, T_Logic& ok) {
    if (row > OFFER_GRID->Row_Count()) return;
    O_Column& total = Grid_Col(*OFFER_GRID, "TOTAL_OFFER_CHOOSE_BP");
    // The entry's cost is worked out apart from the grid, since the total column still holds the
    // last accepted value. 2 times of an offer of 100 BP cost 200.
    const long double chosen = Grid_Col(*OFFER_GRID, "OFFER_TIMES").Get_AsInt(row) *
                               Grid_Col(*OFFER_GRID, "OFFER_BP").Get_AsNum(row);
    // The check gets the totals of all offers, with the new cost in place of the edited row's old
    // one. If the rows hold 200 and 0 and row 2 now costs 100, the list is 200 and 100.
    std::vector<long double> totals;
    for (int r = 1; r <= OFFER_GRID->Row_Count(); ++r)
        totals.push_back(r == row ? chosen : total.Get_AsNum(r));
    long double rest = OFFER_REST_BP->AsNum();
    // The rest goes in by reference and reaches the form only below, once the check has passed, so
    // a refusal changes neither the total nor the rest.
    if (const int error = Offer_BP_Check(totals, f_inv_bp, rest); error != 0) {
        Execute_Error(error);
        ok = Logic_False;
        return;
    }
    total.Set_AsNum(row, chosen);
    OFFER_REST_BP->set_AsNum(rest);
}

// Fills in the name beside the item just entered and never refuses the entry, as ok is not
// touched. The lookup takes the Latin name before the Arabic one; swapping the two would compile
// and show the wrong language.
void TP_DS_Choose_program::ACTIVATION_ITEM_IDValid(O_Column* col, int row, T_Logic&) {
    std::string lname, aname;
    Get_Dict_Code_Names(session_id(), "ST_ITEM", col->Get_AsText(row), lname, aname);
    Grid_Col(*ACTIVATION_GRID, "ACTIVATION_ITEM_NAME")
        .Set_AsText(row, Trim_Text(Language() == ARABIC ? aname : lname));
}

void TP_DS_Choose_program::ACTIVATION_ITEM_IDSearch_Query_Filter_Event(O_CustomControl* sender,
                                                                       O_Flds&) {
    // Narrows what the search lists. Its twin below applies the same filter when a code is
    // validated, and the two should be changed together.
    sender->set_SQL_Where(Activation_Item_Filter());
}

void TP_DS_Choose_program::ACTIVATION_ITEM_IDvalid_Filter_Event(O_CustomControl* sender) {
    sender->set_Valid_Filter(Activation_Item_Filter());
}

// ---- Procedures

int Show_Choose_Program(std::string_view session_id, T_Language language, T_Logic internal_process,
                        O_Data_Table& chosen, O_Data_Table& candidates, long double inv_bp) {
    // The dialog lives only within this function, so whatever the caller needs has to be copied
    // into chosen before the return.
    plat::Owned<TP_DS_Choose_program> dialog =
        Make_Session_Dialog<TP_DS_Choose_program>(session_id);
    dialog->set_Language(language);
    dialog->set_internal_process(internal_process);
    // The form is started before anything below touches its controls. Starting also resets f_ok to
    // '0', so it must not be repeated after the user has confirmed.
    dialog->Start_Form(dialog.get());
    // The candidate rows are filled once, below, and nothing in the dialog would bring them back
    // after a clearing.
    dialog->PForm_ToolBar()->Hide_Button("SYS_BTN_CLEAR_FORM");
    // Has to come before the fill, because Add_Offer_Row divides this value by the offer's BP and
    // validates the result against it.
    dialog->f_inv_bp = inv_bp;
    dialog->INV_BP->set_AsNum(inv_bp);
    // With nothing to choose from, the dialog is not shown and chosen stays as the caller passed
    // it.
    if (!dialog->Fill_From_Candidates(candidates)) return 0;
    dialog->Show_Form(Logic_False, Logic_True);
    // The result is 0 whether the user confirmed or not; the caller can tell the difference only
    // by the rows in chosen.
    if (dialog->f_ok == '1') dialog->Collect_Chosen(chosen);
    return 0;
}

// Gathers the candidates, lets the user choose, and turns the choice into items in result. It
// returns 0 on every path, so an empty result is the only sign that nothing was chosen.
int Choose_Programs(std::string_view session_id, C_DS_Program_Offer_List& programs,
                    const C_DS_Offer_BP_List* offers, O_Data_Table& result,
                    T_Logic internal_process, const T_Choice_Invoice& invoice,
                    std::string_view join_date, T_Language language) {
    // Initialised before the first early return, so the caller gets a table with its columns even
    // when there are no candidates.
    Init_Program_Choice_Items_Table(result);
    O_Data_Table candidates;
    programs.get_distr_all_programs(session_id, invoice.Distr_Id, candidates, invoice.Bp,
                                    invoice.Date, join_date);
    // The offers are optional: with a null list the dialog shows only what the programs gave.
    if (offers != nullptr) Add_Offer_Candidates(*offers, invoice, candidates);
    if (candidates.Rows_Count() == 0) return 0;
    O_Data_Table chosen;
    // Collect_Chosen initialises this table only when the dialog is confirmed. Doing it here as
    // well gives Add_Chosen_Items its columns when the dialog is cancelled or not shown at all.
    Init_Program_Chosen_Table(chosen);
    Show_Choose_Program(session_id, language, internal_process, chosen, candidates, invoice.Bp);
    Add_Chosen_Items(programs, offers, chosen, result);
    return 0;
}

}  // namespace qzv
