// The shipment weighing form.
#include "shipments/desktop/shipment_weight_form.h"

#include <iterator>

#include "core/basic_sessions.h"
#include "core/data_table.h"
#include "core/field_records.h"
#include "core/numbers.h"
#include "core/sql_pieces.h"
#include "core/text_basics.h"
#include "data/message_boxes.h"
#include "data/record_reads.h"
#include "data/sql_runners.h"
#include "directsales/desktop/ds_form_services.h"
#include "directsales/kernel/ds_codes.h"
#include "directsales/kernel/sa_params.h"
#include "output/preprint_layouts.h"
#include "platform/gui/colors.h"
#include "shipments/desktop/items_review_forms.h"
#include "shipments/scale_reader.h"
#include "shipments/shipment_lookups.h"
#include "ui/controls/buttons.h"
#include "ui/controls/check_box.h"
#include "ui/controls/code_edits.h"
#include "ui/controls/data_control.h"
#include "ui/controls/panels.h"
#include "ui/controls/typed_edits.h"
#include "ui/forms/dialog_controls.h"
#include "ui/forms/form_layout.h"
#include "ui/forms/tool_bars.h"
#include "ui/grids/column_kinds.h"
#include "ui/grids/db_grid.h"
#include "ui/grids/grid_column.h"

namespace qzv {

namespace {

// Records the weighing of a packed shipment and prints a label for each of its packages.
// Validating the shipment number loads its row and fills the grid with the carton types and their
// counts; from then on each change of a count runs through Calc_Totals, which settles the number
// of packages and the weight of the empty ones. The process gathers the fields and the lines of
// Cartons into one T_Shipment_Weighing, checks it and saves it, and the labels follow after the
// commit. The weight per empty package, f_packing_unit_weight, is read once in Design and shared
// by the handlers that compute totals.
constexpr int Weight_Caption_Width = 130;

template <class T>
T* Place_Weight_Ctrl(O_Form* form, const char* id, int left, int top, std::string_view a_caption,
                     std::string_view l_caption, T_Control_Mode mode) {
    return Place_Captioned(plat::Make<T>(form), form, id, left, top, 280, Weight_Caption_Width,
                           a_caption, l_caption, mode);
}

// Id names the control and Field the column of the shipment's row that fills it. Both are kept
// because they can differ: SHIPMENT_DATE shows DOC_DATE. The position in the table below also
// decides where the control stands on the form.
struct T_Weight_Shown {
    const char* Id;
    const char* Field;
    const char* ACaption;
    const char* LCaption;
};
constexpr T_Weight_Shown Weight_Shown[] = {
    {"SHIPMENT_DATE", "DOC_DATE", "التاريخ", "Date"},
    {"DISTR_ID", "DISTR_ID", "رقم العضو", "Distr id."},
    {"SHIPMENT_STATUS", "SHIPMENT_STATUS", "الحالة", "Status"},
    {"SHIPMENT_AMOUNT", "SHIPMENT_AMOUNT", "قيمة البوليصة", "Shipment Amount"},
    {"AREA_NOTES", "AREA_NOTES", "ملاحظات المنطقة", "Area Remarks"},
    {"ADDRESS_NOTES", "ADDRESS_NOTES", "ملاحظات العنوان", "Addr. Remarks"},
};

// Decimals below 0 marks a text column, for which Design leaves the data type alone; 0 is a real
// setting and means whole numbers, as for CARTON_COUNT. Summed columns get a total, which
// Calc_Totals refreshes.
struct T_Weight_Column {
    const char* Id;
    T_Control_Type Kind;
    const char* ACaption;
    const char* LCaption;
    T_Control_Mode Mode;
    int Decimals;
    bool Summed;
};
constexpr T_Weight_Column Weight_Columns[] = {
    {"DS_CARTON", IS_EDIT_COLUMN, "الكرتونة", "Carton", CONTROL_IS_DISPLAYED_NON_STOP, -1, false},
    {"CARTON_NAME", IS_EDIT_COLUMN, "الإسم", "Name", CONTROL_IS_DISPLAYED_NON_STOP, -1, false},
    {"CARTON_COUNT", IS_NUM_EDIT, "العدد", "No. of Cartom", CONTROL_IS_EDITED, 0, true},
    {"CARTON_WEIGHT", IS_NUM_EDIT, "الوزن", "Weight", CONTROL_IS_DISPLAYED_NON_STOP, 3, false},
    {"CARTON_TOTAL_WEIGHT", IS_NUM_EDIT, "إجمالي الوزن", "Total Weight",
     CONTROL_IS_DISPLAYED_NON_STOP, 3, true},
};

}  // namespace

TP_DS_Shipment_Weight::TP_DS_Shipment_Weight(plat::Component* owner) : O_PForm(owner) {}

void TP_DS_Shipment_Weight::Design() {
    Set_Dialog_Frame(this, "P_DS_SHIPMENT_WEIGHT", 640, 560, "وزن البوالص", "Shipment Weight");
    O_PFrmProp* prop = Place_Process_Properties(this, "P_DS_SHIPMENT_WEIGHT");
    prop->set_Dict_ID("DS_SHIPMENT");
    prop->set_clear_after_process(Logic_True);
    prop->OnDoIt = [this](plat::Component* sender) { O_PFrmProp1DoIt(sender); };
    prop->After_Commit = [this](plat::Component* sender) { O_PFrmProp1After_Commit(sender); };
    prop->OnClear = [this](plat::Component*) {
        Mark_Reviewed(false);
        Fill_Cartons("");
    };
    // Read once per form, so a parameter changed while the form is open does not reach its totals.
    f_packing_unit_weight = Packing_Unit_Weight(Get_SA_Params().Num("DS_PACKING_WEIGHT"));

    // Behind the shipment number: green while the shipment counts as reviewed.
    Reviewed_frame = Place_Control<O_Panel>(this, "Reviewed_frame", 4, 38, 292, 34);
    // The panel must paint its own background, or the colour set by Mark_Reviewed would not show;
    // with the parent's colour it blends into the form until then.
    Reviewed_frame->set_Transparent(false);
    Reviewed_frame->set_ParentColor(true);
    DS_SHIPMENT = Place_Weight_Ctrl<O_EDIT>(this, "DS_SHIPMENT", 10, 44, "رقم البوليصة", "Shipment",
                                            CONTROL_IS_EDITED);
    DS_SHIPMENT->set_Dict_ID("DS_SHIPMENT");
    DS_SHIPMENT->set_OnValidate(
        [this](O_Control* sender, T_Logic& ok) { DS_SHIPMENTValidate(sender, ok); });
    DS_SHIPMENT->set_Search_Query_Filter_Event([](O_CustomControl* c, O_Flds&) {
        // DS_SHIPMENTValidate puts the same filter in its query, so a number typed by hand meets
        // the same rule as one picked from the search. Change the two together.
        c->set_SQL_Where(Shipment_Status_Changeable_Filter_2("A."));
    });
    // Two shown values a line.
    for (int i = 0; i < static_cast<int>(std::size(Weight_Shown)); ++i)
        Place_Weight_Ctrl<O_EDIT>(this, Weight_Shown[i].Id, 10 + i % 2 * 300, 74 + i / 2 * 30,
                                  Weight_Shown[i].ACaption, Weight_Shown[i].LCaption,
                                  CONTROL_IS_DISPLAYED_NON_STOP);
    PACKING_COUNT = Place_Weight_Ctrl<O_Num_EDIT>(this, "PACKING_COUNT", 10, 170, "عدد الكراتين",
                                                  "No. Of Packing", CONTROL_IS_EDITED);
    PACKING_COUNT->set_OnValidate(
        [this](O_Control* sender, T_Logic& ok) { PACKING_COUNTValidate(sender, ok); });
    GUID_WEIGHT = Place_Weight_Ctrl<O_Num_EDIT>(this, "GUID_WEIGHT", 310, 170, "وزن الميزان",
                                                "Balance Weight", CONTROL_IS_EDITED);
    GUID_WEIGHT->set_OnValidate(
        [this](O_Control* sender, T_Logic& ok) { GUID_WEIGHTValidate(sender, ok); });
    PACKING_WEIGHT =
        Place_Weight_Ctrl<O_Num_EDIT>(this, "PACKING_WEIGHT", 10, 200, "وزن الكراتين فارغة",
                                      "Pack weight", CONTROL_IS_DISPLAYED_NON_STOP);
    GUID_WEIGHT->set_Decimals(3);
    PACKING_WEIGHT->set_Decimals(3);
    WEIGHT_REMARKS = Place_Weight_Ctrl<O_EDIT>(this, "WEIGHT_REMARKS", 310, 200, "ملاحظات الوزن",
                                               "Weight Remarks", CONTROL_IS_EDITED);
    Read_balance_Btn = Place_Dialog_Button(this, "Read_balance_Btn", 10, 232, "&قراءة من الميزان",
                                           "&Read From Balance");
    Read_balance_Btn->set_OnClick(
        [this](plat::Component* sender) { Read_balance_BtnClick(sender); });
    item_review_Btn =
        Place_Dialog_Button(this, "item_review_Btn", 160, 232, "مراجعة الأ&صناف", "Review &Items");
    item_review_Btn->set_OnClick([this](plat::Component* sender) { item_review_BtnClick(sender); });
    ITEMS_REVIEWED =
        Place_Weight_Ctrl<O_CHECKBOX>(this, "ITEMS_REVIEWED", 310, 232, "تمت مراجعة الأصناف",
                                      "Items are reviewed", CONTROL_IS_DISPLAYED_NON_STOP);

    DETAIL_GRID = Place_Control<O_Grid>(this, "DETAIL_GRID", 10, 265, 620, 250);
    DETAIL_GRID->set_ID("DETAIL_GRID");
    DETAIL_GRID->Add_column("COUNTER", IS_COUNTER_COLUMN)->Put_Mode(CONTROL_IS_DISPLAYED_NON_STOP);
    for (const T_Weight_Column& spec : Weight_Columns) {
        O_Column* col = DETAIL_GRID->Add_column(spec.Id, spec.Kind);
        col->Caption().Assign(spec.ACaption, spec.LCaption);
        // The grid itself stores nothing: the counts reach the database through Cartons and
        // Save_Shipment_Weighing.
        col->set_Saved(false);
        col->Put_Org_Mode(spec.Mode);
        if (spec.Decimals >= 0) {
            col->set_Data_Type(IS_NUMBER);
            col->set_Decimals(spec.Decimals);
        }
        if (spec.Summed) col->set_Summed(Logic_True);
    }
    // The line is rebuilt from the row's weight and the new count, so its total comes from the
    // same Set_Carton_Count that Cartons uses. The total cell must be written before Calc_Totals,
    // which sums that column.
    DETAIL_GRID->get_column_by_id("CARTON_COUNT")->On_Valid = [this](O_Column* col, int row,
                                                                     T_Logic&) {
        T_Carton_Line line;
        line.Weight = Str_To_Num(DETAIL_GRID->Get_astext("CARTON_WEIGHT", row));
        Set_Carton_Count(line, Str_To_Num(col->Get_AsText(row)));
        DETAIL_GRID->Set_astext("CARTON_TOTAL_WEIGHT", row, Num_To_Str(line.Total));
        Calc_Totals();
    };
    Place_Below_Process_Bar(*this);
}

// Grid rows count from 1. Rows without a carton code are left out, but a carton with a count of 0
// is returned like the others. The total is computed again from weight and count instead of being
// read from its cell.
std::vector<T_Carton_Line> TP_DS_Shipment_Weight::Cartons() const {
    std::vector<T_Carton_Line> cartons;
    for (int row = 1; row <= DETAIL_GRID->Row_Count(); ++row) {
        T_Carton_Line line;
        line.Carton = Trim_Text(DETAIL_GRID->Get_astext("DS_CARTON", row));
        if (line.Carton.empty()) continue;
        line.Weight = Str_To_Num(DETAIL_GRID->Get_astext("CARTON_WEIGHT", row));
        Set_Carton_Count(line, Str_To_Num(DETAIL_GRID->Get_astext("CARTON_COUNT", row)));
        cartons.push_back(line);
    }
    return cartons;
}

void TP_DS_Shipment_Weight::Fill_Cartons(const std::string& shipment) {
    DETAIL_GRID->Delete_Rows_data();
    O_Flds params;
    params.Add_Text_Fld("DS_SHIPMENT", shipment);
    O_Data_Table rows;
    // The shipment's condition stands in the join and not in Where, so carton types the shipment
    // has no count for still come out. HELD needs its own Is Null test because a comparison with
    // null is not true in SQL. When the read fails, the grid stays emptied and no message is
    // shown.
    if (Fast_Sql_To_Data_Table_Params(
            session_id(),
            {"Select A.DS_CARTON, A.ANAME, A.LNAME, A.CARTON_WEIGHT, B.CARTON_COUNT",
             "From &DS_CARTON_TBL A", "  Left Join &DS_SHIPMENT_CARTON_TBL B",
             "    On B.DS_CARTON = A.DS_CARTON And B.DS_SHIPMENT = :DS_SHIPMENT",
             "Where A.HELD < " + Sql_Text_Literal("1") + " Or A.HELD Is Null",
             "Order By A.DS_CARTON"},
            &params, rows) != 0)
        return;
    for (int i = 0; i < rows.Rows_Count(); ++i) {
        // The last row is reused while it is still blank, so the list does not begin with an empty
        // line; otherwise a new row is added.
        int row = DETAIL_GRID->Row_Count();
        if (row == 0 || DETAIL_GRID->Empty_Row(row) != Logic_True)
            row = DETAIL_GRID->Add_Empty_Row();
        T_Carton_Line line;
        line.Weight = Str_To_Num(rows.Get_Cell_AsText("CARTON_WEIGHT", i));
        Set_Carton_Count(line, Str_To_Num(rows.Get_Cell_AsText("CARTON_COUNT", i)));
        DETAIL_GRID->Set_astext("DS_CARTON", row, Trim_Text(rows.Get_Cell_AsText("DS_CARTON", i)));
        DETAIL_GRID->Set_astext(
            "CARTON_NAME", row,
            Trim_Text(rows.Get_Cell_AsText(Language() == ARABIC ? "ANAME" : "LNAME", i)));
        DETAIL_GRID->Set_astext("CARTON_WEIGHT", row, Num_To_Str(line.Weight));
        DETAIL_GRID->Set_astext("CARTON_COUNT", row, Num_To_Str(line.Count));
        DETAIL_GRID->Set_astext("CARTON_TOTAL_WEIGHT", row, Num_To_Str(line.Total));
    }
}

void TP_DS_Shipment_Weight::Calc_Totals() {
    // The typed package count goes in beside the carton lines and the settled count is written
    // back over it. The cells and PACKING_COUNT must therefore hold their new values before this
    // is called.
    const T_Weighing_Totals totals =
        Weighing_Totals(Cartons(), PACKING_COUNT->AsNum(), f_packing_unit_weight);
    PACKING_COUNT->set_AsNum(totals.Packing_Count);
    PACKING_WEIGHT->set_AsNum(totals.Packing_Weight);
    for (const char* id : {"CARTON_COUNT", "CARTON_TOTAL_WEIGHT"})
        DETAIL_GRID->get_column_by_id(id)->Calc_Total();
}

void TP_DS_Shipment_Weight::DS_SHIPMENTValidate(O_Control* sender, T_Logic& ok) {
    // The mark is dropped before anything else, so an empty or refused number does not keep the
    // green frame of the shipment before it.
    Mark_Reviewed(false);
    if (sender->Empty_Data() == Logic_True) return;
    const std::string shipment = Trim_Text(sender->AsText());
    O_Flds keys, row;
    keys.Add_Text_Fld("DS_SHIPMENT", shipment);
    // The status rule is part of the query, so an unknown number, a shipment that may not be
    // weighed and a failed read all end in the same refusal.
    if (Get_Sql_Rec(
            session_id(),
            {"Select * From &DS_SHIPMENT_TBL A",
             "Where A.DS_SHIPMENT = :DS_SHIPMENT And " + Shipment_Status_Changeable_Filter_2("A.")},
            &keys, row) != 0) {
        Show_Error_Msg(Language(), -1106);
        ok = Logic_False;
        return;
    }
    // SHIPMENT_STATUS receives its bare code in this loop, and the step after it replaces the code
    // with the status text. The order of the two matters.
    for (const T_Weight_Shown& shown : Weight_Shown)
        if (auto* control = dynamic_cast<O_Control*>(Find_Component(shown.Id)))
            control->set_AsText(std::string_view(shown.Field) == "DOC_DATE"
                                    ? row.AsDate(shown.Field)
                                    : Trim_Text(row.AsText(shown.Field)));
    if (auto* status = dynamic_cast<O_Control*>(Find_Component("SHIPMENT_STATUS"))) {
        const std::string code = Trim_Text(row.AsText("SHIPMENT_STATUS"));
        status->set_AsText(Language() == ARABIC ? Shipment_Status_Arabic_Text(code)
                                                : Shipment_Status_English_Text(code));
    }
    // SENT above 0 counts as reviewed: "1" turns the frame green, "0" does not.
    Mark_Reviewed(Text_To_Int(Trim_Text(row.AsText("SENT"))) > 0);
    GUID_WEIGHT->set_AsNum(row.Name_AsNum("GUID_WEIGHT"));
    // The stored count and the carton rows must both be in place before Calc_Totals runs, since it
    // reads them from the controls.
    PACKING_COUNT->set_AsNum(row.Name_AsNum("NO_OF_PACKING"));
    Fill_Cartons(shipment);
    Calc_Totals();
}

void TP_DS_Shipment_Weight::PACKING_COUNTValidate(O_Control* sender, T_Logic& ok) {
    // The check takes the text and not the number, because the length of the entry counts as well.
    const T_Weighing_Entry entry = Check_Packing_Count_Entry(Trim_Text(sender->AsText()));
    if (entry != T_Weighing_Entry::Accepted) {
        Show_Error_Msg(Language(), Weighing_Invalid_Number);
        // Both kinds of refusal show the message and keep the user in the field, but only Cleared
        // empties it; otherwise the entry stays there to be corrected.
        if (entry == T_Weighing_Entry::Cleared) sender->set_AsText("");
        ok = Logic_False;
        return;
    }
    // With a unit weight of 0.5, 3 packages give 1.5. Calc_Totals then writes both fields again,
    // and the carton lines may replace the typed count there.
    PACKING_WEIGHT->set_AsNum(sender->AsNum() * f_packing_unit_weight);
    Calc_Totals();
}

void TP_DS_Shipment_Weight::GUID_WEIGHTValidate(O_Control* sender, T_Logic& ok) {
    // Only a typed weight is checked: the field left as it stood (0 before the scale is read)
    // lets the keyboard go on to the scale's button.
    if (sender->Is_Value_Changed() != Logic_True) return;
    const T_Weighing_Entry entry = Check_Scale_Weight_Entry(sender->AsNum());
    if (entry == T_Weighing_Entry::Accepted) return;
    Show_Error_Msg(Language(), Weighing_Invalid_Number);
    if (entry == T_Weighing_Entry::Cleared) sender->set_AsText("");
    ok = Logic_False;
}

void TP_DS_Shipment_Weight::Read_balance_BtnClick(plat::Component*) {
    const long double weight = Read_Scale_Weight(Scale_Device(session_id()));
    // A reading of -1 or less is the reader's sign of failure; the weight field then keeps what it
    // held.
    if (weight <= -1) {
        Show_Error_Msg(Language(), Weighing_Scale_Error);
        return;
    }
    // The limits of a typed weight are not applied here; the weight is checked with the package
    // count when the process runs.
    GUID_WEIGHT->set_AsNum(weight);
}

void TP_DS_Shipment_Weight::O_PFrmProp1DoIt(plat::Component*) {
    const std::string shipment = Trim_Text(DS_SHIPMENT->AsText());
    if (shipment.empty()) return;
    // Totals are settled once more so that the package count and the carton lines gathered below
    // agree with each other.
    Calc_Totals();
    T_Shipment_Weighing weighing;
    weighing.Shipment = shipment;
    weighing.Weight = GUID_WEIGHT->AsNum();
    weighing.Packing_Count = PACKING_COUNT->AsNum();
    // The form has a single remarks field, so its text goes to both remarks of the record.
    weighing.Remarks_A = weighing.Remarks_L = Trim_Text(WEIGHT_REMARKS->AsText());
    weighing.Cartons = Cartons();
    int result = Check_Weighing_Process(weighing.Weight, weighing.Packing_Count);
    // Saving is tried only when the check gives 0. Whichever step fails, its code goes to the
    // session for the process to report, and no message is shown here.
    if (result == 0) result = Save_Shipment_Weighing(session_id(), weighing);
    if (result != 0) Set_Session_Error_No(session_id(), result);
}

void TP_DS_Shipment_Weight::Mark_Reviewed(bool reviewed) {
    // The flag is assigned nowhere else, which keeps Reviewed() and the frame's colour in step.
    // Going back to the parent's colour is what removes the green.
    f_reviewed = reviewed;
    if (reviewed)
        Reviewed_frame->set_Color(plat::color::lime);
    else
        Reviewed_frame->set_ParentColor(true);
}

void TP_DS_Shipment_Weight::item_review_BtnClick(plat::Component*) {
    const std::string shipment = Trim_Text(DS_SHIPMENT->AsText());
    if (shipment.empty()) return;
    plat::Owned<TP_DS_SHIPMENT_Items_Review> review =
        Make_Session_Dialog<TP_DS_SHIPMENT_Items_Review>(session_id());
    review->set_Language(Language());
    review->Start_Form(review.get());
    // The number is set by code, so DoValidate has to be called to load the shipment as if it had
    // been typed. Only then is the field made display-only, which ties the result read below to
    // this shipment.
    review->DS_SHIPMENT->set_AsText(shipment);
    review->DS_SHIPMENT->DoValidate();
    review->DS_SHIPMENT->Put_Mode(CONTROL_IS_DISPLAYED_NON_STOP);
    if (Show_Review)
        Show_Review(*review);
    else
        review->ShowModal();
    // The result goes to the check box alone; the green frame follows SENT and changes when the
    // shipment is validated again.
    ITEMS_REVIEWED->set_AsText(review->ok_review == Logic_True ? "1" : "0");
}

void TP_DS_Shipment_Weight::O_PFrmProp1After_Commit(plat::Component*) {
    const std::string shipment = Trim_Text(DS_SHIPMENT->AsText());
    const int packages = static_cast<int>(PACKING_COUNT->AsNum());
    // Without a number or a positive package count there is nothing to label.
    if (shipment.empty() || packages <= 0) return;
    std::unique_ptr<O_Flds> label = Controls2Flds();
    // Overwrites a field the form already supplied, or adds it when there is none. One record can
    // thus serve all labels, with just the package fields changing on each turn of the loop.
    const auto put = [&label](std::string_view name, const std::string& text) {
        if (O_Fld* field = label->Fld_By_Name(name))
            field->set_AsText(text);
        else
            label->Add_Text_Fld(name, text);
    };
    O_Flds review;
    // When no review can be read, the label carries an empty reviewer and printing goes on.
    put("REVIEW_USER_ID", Get_Shipment_Item_Review(session_id(), shipment, review) == 0
                              ? Trim_Text(review.AsText("USER_ID"))
                              : std::string());
    put("USER_ID", Get_Session_User_Id(session_id()));
    put("USER_NAME", Get_Session_User_AName(session_id()));
    for (const T_Weighing_Label& package : Weighing_Labels(shipment, packages)) {
        put("PACKING_NO", std::to_string(package.Packing_No));
        put("SHIPMENT_BARCODE", package.Shipment_Barcode);
        put("SHIPMENT_PACKING", package.Shipment_Packing);
        put("PACKING_ORDER", package.Packing_Order);
        if (Print_Label)
            Print_Label(*label);
        else
            Print_Preprinted_Flds(session_id(), *label, "DS_SHIPMENT_WEIGHT", pdPrinter);
    }
}

}  // namespace qzv
