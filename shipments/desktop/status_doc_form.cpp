// The status-change document forms.
#include "shipments/desktop/status_doc_form.h"

#include <algorithm>
#include <tuple>

#include "core/data_table.h"
#include "core/dates.h"
#include "core/field_records.h"
#include "core/numbers.h"
#include "core/sql_pieces.h"
#include "core/text_basics.h"
#include "data/message_boxes.h"
#include "data/record_reads.h"
#include "data/sql_runners.h"
#include "dictionary/code_services.h"
#include "directsales/desktop/ds_master_forms.h"
#include "directsales/desktop/ds_param_ctrls.h"
#include "directsales/desktop/money_set_forms.h"
#include "directsales/kernel/sa_params.h"
#include "output/desktop/form_preprint.h"
#include "shipments/desktop/delivery_bakery.h"
#include "shipments/desktop/shipment_ret_select.h"
#include "shipments/shipment_codes.h"
#include "shipments/shipment_reads.h"
#include "shipments/shipment_totals.h"
#include "stock/ship_gl_posting.h"
#include "ui/controls/buttons.h"
#include "ui/controls/data_control.h"
#include "ui/controls/page_control.h"
#include "ui/forms/dialog_controls.h"
#include "ui/forms/form_layout.h"
#include "ui/forms/form_properties.h"
#include "ui/grids/column_kinds.h"
#include "ui/grids/db_grid.h"
#include "ui/grids/grid_column.h"

namespace qzv {

namespace {

using SC = T_Master_Ctrl;
using SK = T_Ship_Move_Kind;

// Serves the documents that move shipments from one status to another, with one form class whose
// header, buttons, grid columns and checks depend on the kind given to its constructor. Rows come
// from typing, from a fill or from the returns picker; entered rows are checked by
// DS_SHIPMENT_Valid, and Show_Shipment fills their display cells. Saving and deleting work in two
// halves: the step before checks the document and remembers its stored shipments in f_stored, and
// the step after uses that list to carry out the status change. The controls are reached by id
// through f_ctrls, and a control that a kind does not have comes back as null.
constexpr int Status_Doc_Empty_Grid = -1188;
// DS_SHIPMENT_Valid looks for this code and tries to replace it with a message naming the status
// the shipment is in.
constexpr int Status_Doc_Not_Accepted = -1108;

// The grid: the saved counter and shipment, and the shipment's row shown.
constexpr T_Cash_Grid_Column Status_Doc_Columns[] = {
    {"COUNTER", IS_COUNTER_COLUMN, "COUNTER", "م", "No", CONTROL_IS_DISPLAYED_NON_STOP, 0, false,
     true},
    {"DS_SHIPMENT", IS_EDIT_COLUMN, "DS_SHIPMENT", "البوليصة", "Shipment", CONTROL_IS_EDITED, 0,
     false, true, "DS_SHIPMENT"},
    {"SHIPMENT_DATE", IS_EDIT_COLUMN, "", "التاريخ", "Date", CONTROL_IS_DISPLAYED_NON_STOP},
    {"SHIPMENT_DLV_DATE", IS_EDIT_COLUMN, "", "تاريخ الإستلام", "Receive Date",
     CONTROL_IS_DISPLAYED_NON_STOP},
    {"DISTR_ID", IS_EDIT_COLUMN, "", "رقم العضو", "Distr Id", CONTROL_IS_DISPLAYED_NON_STOP},
    {"SHIPMENT_STATUS", IS_EDIT_COLUMN, "", "", "", CONTROL_IS_ALWAYS_HIDDEN},
    {"SHIPMENT_AMOUNT", IS_NUM_EDIT, "", "قيمة المســتند", "ORG. BALANCE",
     CONTROL_IS_DISPLAYED_NON_STOP, 2, true},
    {"NO_OF_PACKING", IS_NUM_EDIT, "", "عدد الكراتين", "No. Of Packing",
     CONTROL_IS_DISPLAYED_NON_STOP, 0, true},
    {"DISTR_NAME", IS_EDIT_COLUMN, "", "الإسم", "Name", CONTROL_IS_DISPLAYED_NON_STOP},
    {"DS_SHIPMENT_PLACE", IS_EDIT_COLUMN, "", "المكان", "Place", CONTROL_IS_DISPLAYED_NON_STOP},
    {"DS_SHIPMENT_PLACE_NAME", IS_EDIT_COLUMN, "", "الإسم", "Name", CONTROL_IS_DISPLAYED_NON_STOP},
    {"AREA_NOTES", IS_EDIT_COLUMN, "", "ملاحظات المنطقة", "Area Notes",
     CONTROL_IS_DISPLAYED_NON_STOP},
    {"ADDRESS_NOTES", IS_EDIT_COLUMN, "", "العنوان", "Address", CONTROL_IS_DISPLAYED_NON_STOP},
    {"SHIPMENT_PHONES", IS_EDIT_COLUMN, "", "التليفونات", "Phones", CONTROL_IS_DISPLAYED_NON_STOP},
    {"PHONE_NOTES", IS_EDIT_COLUMN, "", "", "", CONTROL_IS_ALWAYS_HIDDEN},
    {"TELEPHONE", IS_EDIT_COLUMN, "", "", "", CONTROL_IS_ALWAYS_HIDDEN},
    {"SHIPMENT_NOTES", IS_EDIT_COLUMN, "", "ملاحظات البوليصة", "Shipment Notes",
     CONTROL_IS_DISPLAYED_NON_STOP},
    {"DS_SHIPMENT_ZONE", IS_EDIT_COLUMN, "", "الزون", "Zone", CONTROL_IS_DISPLAYED_NON_STOP},
    {"DEDUCT_TOTAL", IS_NUM_EDIT, "", "", "", CONTROL_IS_ALWAYS_HIDDEN, 2},
};
// The programme items' counts.
constexpr T_Cash_Grid_Column Status_Doc_Program_Cols[] = {
    {"PROGRAMS_COUNT", IS_NUM_EDIT, "", "عدد البرامج 1", "Prog  1", CONTROL_IS_DISPLAYED_NON_STOP,
     0, true},
    {"PROGRAMS_COUNT2", IS_NUM_EDIT, "", "عدد برامج 2", "Prog. 2", CONTROL_IS_DISPLAYED_NON_STOP, 0,
     true},
    {"PROGRAMS_COUNT3", IS_NUM_EDIT, "", "عدد برامج 3", "Prog. 3", CONTROL_IS_DISPLAYED_NON_STOP, 0,
     true},
    {"PROGRAMS_COUNT4", IS_NUM_EDIT, "", "عدد برامج 4", "Prog. 4", CONTROL_IS_DISPLAYED_NON_STOP, 0,
     true},
};
// These four arrays run side by side and share one index with the QTY columns of the counts. Index
// 1, for example, ties together PROGRAMS_COUNT2, PROGRAM_ITEM2, DS_PROGRAM_ITEM2, the second
// caption pair and QTY2. Reordering one of them alone would put counts under the wrong item.
constexpr const char* Status_Doc_Program_Col_Ids[] = {"PROGRAMS_COUNT", "PROGRAMS_COUNT2",
                                                      "PROGRAMS_COUNT3", "PROGRAMS_COUNT4"};
constexpr const char* Status_Doc_Program_Ctrl_Ids[] = {"PROGRAM_ITEM", "PROGRAM_ITEM2",
                                                       "PROGRAM_ITEM3", "PROGRAM_ITEM4"};
constexpr const char* Status_Doc_Program_Params[] = {"DS_PROGRAM_ITEM", "DS_PROGRAM_ITEM2",
                                                     "DS_PROGRAM_ITEM3", "DS_PROGRAM_ITEM4"};
constexpr const char* Status_Doc_Program_Captions[][2] = {{"صنف البرنامج 1", "Program Item 1"},
                                                          {"صنف البرنامج 2", "Program Item 2"},
                                                          {"صنف البرنامج 3", "Program Item 3"},
                                                          {"صنف البرنامج 4", "Program Item 4"}};
// What the delivery shows and prints besides.
constexpr T_Cash_Grid_Column Status_Doc_Delivery_Cols[] = {
    {"FAX", IS_EDIT_COLUMN, "", "الفاكس", "Fax", CONTROL_IS_ALWAYS_HIDDEN},
    {"DISTR_ADDRESS", IS_EDIT_COLUMN, "", "عنوان العضو", "Distr Address", CONTROL_IS_ALWAYS_HIDDEN},
    {"DS_STATE", IS_EDIT_COLUMN, "", "المحافظة", "State", CONTROL_IS_DISPLAYED_NON_STOP},
    {"DS_STATE_NAME", IS_EDIT_COLUMN, "", "المحافظة", "State Name", CONTROL_IS_DISPLAYED_NON_STOP},
    {"REQUESTER_PHONE", IS_EDIT_COLUMN, "", "", "", CONTROL_IS_ALWAYS_HIDDEN},
    {"DS_SHIPMENT_ZONE_NAME", IS_EDIT_COLUMN, "", "وصف الزون", "Zone Name",
     CONTROL_IS_DISPLAYED_NON_STOP},
};

// Layout: the header's second column and the buttons' column.
constexpr int Status_Doc_Side_Left = 460;
constexpr int Status_Doc_Button_Left = 820;

// Ticking a row changes nothing at once; the ticked rows leave the grid in Before_Save.
constexpr T_Cash_Grid_Column Status_Doc_Remove_Col[] = {
    {"REMOVE_COL", IS_CHECK_COLUMN, "", "إلغاء", "Remove", CONTROL_IS_EDITED},
};

// The header of a kind, in the order of the shared controls.
std::vector<T_Master_Field> Status_Doc_Fields(const T_Ship_Move& move,
                                              const T_Status_Doc_Member& member) {
    // The type and the number form the document's key, in that order; the type is hidden because
    // the kind of the form fixes it. The number's control takes the kind's Dict_Id as its id, so
    // the rest of the code finds it through f_move.Dict_Id and not by a fixed name. The ids are
    // bare pointers taken with data(), so Dict_Id must view text that is terminated and outlives
    // the fields.
    std::vector<T_Master_Field> fields = {
        {.Id = "TRANS_TYPE",
         .Field = "TRANS_TYPE",
         .Kind = SC::Edit,
         .ACaption = "",
         .LCaption = "",
         .Hidden = true,
         .Key_Order = 1},
        {.Id = move.Dict_Id.data(),
         .Field = "DS_SHIPMENT_TRANS",
         .Kind = SC::Edit,
         .ACaption = "رقم المستند",
         .LCaption = "Doc No",
         .Dict_Id = move.Dict_Id.data(),
         .Key_Order = 2},
        {.Id = "TRANS_DATE",
         .Field = "TRANS_DATE",
         .Kind = SC::Date,
         .ACaption = "تاريخ الحركة",
         .LCaption = "Trans. Date"},
        {.Id = "REMARKS",
         .Field = "ANAME",
         .Kind = SC::Edit,
         .ACaption = "ملاحظات",
         .LCaption = "Remarks",
         .Saved = member.Remarks_Stored,
         .Field_Latin = "LNAME"},
    };
    // A hidden receiver still gets its control, but it is not saved, and Receiver() gives an empty
    // string for it.
    if (member.Has_Receiver)
        fields.push_back({.Id = "RECEIVER",
                          .Field = "RECEIVER",
                          .Kind = SC::Edit,
                          .ACaption = "المستلم",
                          .LCaption = "Receiver",
                          .Dict_Id = "DS_SHIPMENT_RECEIVER",
                          .Saved = !member.Receiver_Hidden,
                          .Hidden = member.Receiver_Hidden});
    if (move.Kind == SK::Delivery || move.Kind == SK::Return_Delivery)
        fields.push_back({.Id = "DS_SM",
                          .Field = "DS_SM",
                          .Kind = SC::Edit,
                          .ACaption = "المندوب",
                          .LCaption = "Sales Man",
                          .Dict_Id = "DS_SM"});
    // The paid total has no column of its own and is not stored. Number_Validate fills it from the
    // shipments' amounts when a document is loaded, and Before_Save compares it with them.
    if (member.Has_Net_Val)
        fields.push_back({.Id = "NET_VAL",
                          .Field = "",
                          .Kind = SC::Number,
                          .ACaption = "إجمالى المدفوع",
                          .LCaption = "Total Paid",
                          .Decimals = 2,
                          .Saved = false});
    fields.push_back({.Id = "SHIPMENT_COUNT",
                      .Field = "",
                      .Kind = SC::Number,
                      .ACaption = "عدد البوالص",
                      .LCaption = "Shipment Count",
                      .Saved = false,
                      .Display = true});
    return fields;
}

// The header's second column: the request by shipment and the programme items.
std::vector<T_Master_Field> Status_Doc_Side_Fields(const T_Ship_Move& move,
                                                   const T_Status_Doc_Member& member) {
    std::vector<T_Master_Field> fields;
    if (move.Kind == SK::Delivery || move.Kind == SK::Return_Delivery)
        fields.push_back({.Id = "DS_SHIPMENT_REQUEST",
                          .Field = "",
                          .Kind = SC::Edit,
                          .ACaption = "الإستعلام ب بوليصة",
                          .LCaption = "Request by shipment",
                          .Dict_Id = "DS_SHIPMENT",
                          .Saved = false});
    if (member.Program_Items)
        for (int i = 0; i < 4; ++i)
            fields.push_back({.Id = Status_Doc_Program_Ctrl_Ids[i],
                              .Field = "",
                              .Kind = SC::Edit,
                              .ACaption = Status_Doc_Program_Captions[i][0],
                              .LCaption = Status_Doc_Program_Captions[i][1],
                              .Dict_Id = "ST_ITEM",
                              .Saved = false,
                              .Display = true});
    return fields;
}

// The delivery's Load tab: the bounds of its fill, as typed.
std::vector<T_Master_Field> Delivery_Load_Fields() {
    std::vector<T_Master_Field> fields;
    // The order counts: Add_Delivery_Pages places these fields by index, two to a column, so the
    // dates must come before the zones.
    for (const auto& [id, acap, lcap] : {std::tuple{"FROM_DATE", "من تاريخ", "From Date"},
                                         std::tuple{"TO_DATE", "إلى تاريخ", "To Date"}})
        fields.push_back({.Id = id,
                          .Field = "",
                          .Kind = SC::Date,
                          .ACaption = acap,
                          .LCaption = lcap,
                          .Saved = false});
    for (const auto& [id, acap, lcap] : {std::tuple{"FROM_DS_SHIPMENT_ZONE", "من زون", "From Zone"},
                                         std::tuple{"TO_DS_SHIPMENT_ZONE", "إلى زون", "To Zone"}})
        fields.push_back({.Id = id,
                          .Field = "",
                          .Kind = SC::Edit,
                          .ACaption = acap,
                          .LCaption = lcap,
                          .Dict_Id = "DS_SHIPMENT_ZONE",
                          .Saved = false});
    return fields;
}

// Whether the kind counts the programme items of its shipments.
bool Status_Doc_Counts_Programs(T_Ship_Move_Kind kind) {
    return kind == SK::Delivery || kind == SK::Return_Delivery;
}

}  // namespace

// The member entry is dereferenced at once, so a kind must have its entry in the table behind
// Find_Status_Doc_Member before a form of that kind can be made.
TT_DS_Status_Doc::TT_DS_Status_Doc(plat::Component* owner, T_Ship_Move_Kind kind)
    : O_DEForm(owner), f_move(Ship_Move(kind)), f_member(*Find_Status_Doc_Member(kind)) {}

void TT_DS_Status_Doc::Design() {
    set_Name(std::string(f_move.Form_Id));
    SetBounds(0, 0, 960, 620);
    f_prop = plat::Make<O_DEFrmProp>(this);
    f_prop->set_Name("O_DEFrmProp1");
    f_prop->set_Parent(this);
    f_prop->set_Id(std::string(f_move.Form_Id));
    f_prop->set_Dict_ID(std::string(f_move.Dict_Id));
    f_prop->set_Master_Table_Info_name("DS_SHIPMENT_TRANS_TBL");
    f_prop->set_Date_ctrl_Id("TRANS_DATE");
    f_prop->set_Default_Events(true);
    Add_Header();
    Add_Side_Controls();
    Add_Buttons();
    // The delivery keeps its grid on the first of its tabs, 8 below the tab's top; the other kinds
    // put it straight on the form, below the header.
    if (f_move.Kind == SK::Delivery)
        Add_Grid(Add_Delivery_Pages(), 8);
    else
        Add_Grid(this, 300);
    f_prop->Before_Save = [this](T_Logic& result) { Before_Save(result); };
    f_prop->After_Save = [this](T_Logic& result) { After_Save(result); };
    f_prop->Before_Delete = [this](T_Logic& result) { Before_Delete(result); };
    f_prop->After_Delete = [this](T_Logic& result) { After_Delete(result); };
    if (f_member.Program_Items) f_prop->OnStartForm = [this](plat::Component*) { Start_Form(); };
    if (f_move.Kind == SK::Delivery) {
        f_prop->After_Commit = [this](plat::Component* sender) { After_Commit(sender); };
        // Print includes the bakery summaries, while the preprint leaves them out.
        f_prop->OnPrint = [this](plat::Component*) { Print_Delivery(true); };
        f_prop->OnPrePrint = [this](plat::Component*) { Print_Delivery(false); };
    }
}

void TT_DS_Status_Doc::Add_Header() {
    int top = 40;
    for (const T_Master_Field& field : Status_Doc_Fields(f_move, f_member)) {
        O_Control* ctrl = Make_Master_Field_Ctrl(*this, this, field, top);
        // Shown values are passed over by the keyboard.
        if (field.Display) ctrl->Force_Mode(CONTROL_IS_DISPLAYED_NON_STOP);
        f_ctrls.emplace(field.Id, ctrl);
        // A hidden field takes up no line: TRANS_TYPE and the number after it both get top 40, and
        // TRANS_DATE follows at 66.
        if (!field.Hidden) top += 26;
    }
    Ctrl("TRANS_TYPE")->Init_Value().set_AsText(std::string(f_move.Trans_Type));
    Ctrl("TRANS_DATE")->set_OnInitData([](O_Control* c) { c->set_AsText(Today_Date_Text()); });
    // The initial value and the date's handler must be set before this, because Init_Data is what
    // brings them into the controls.
    for (const char* id : {"TRANS_TYPE", "TRANS_DATE"}) Ctrl(id)->Init_Data();
    Ctrl(f_move.Dict_Id)->set_OnValidate([this](O_Control* sender, T_Logic& ok) {
        Number_Validate(sender, ok);
    });
}

void TT_DS_Status_Doc::Add_Side_Controls() {
    int top = 40;
    for (const T_Master_Field& field : Status_Doc_Side_Fields(f_move, f_member)) {
        O_Control* ctrl = Make_Master_Field_Ctrl(*this, this, field, top);
        // The maker places a control for the first column, so it is shifted to the right
        // afterwards with its top and size unchanged.
        ctrl->SetBounds(ctrl->Left() + Status_Doc_Side_Left, ctrl->Top(), ctrl->Width(),
                        ctrl->Height());
        if (field.Display) ctrl->Force_Mode(CONTROL_IS_DISPLAYED_NON_STOP);
        f_ctrls.emplace(field.Id, ctrl);
        top += 26;
    }
    // Only the delivery and the return delivery have this control; for the other kinds Ctrl gives
    // null and the block is skipped.
    if (O_Control* request = Ctrl("DS_SHIPMENT_REQUEST")) {
        request->set_Search_Query_Filter_Event([this](O_CustomControl* c, O_Flds&) {
            c->set_SQL_Where(Request_Shipment_Filter(f_move.Kind, "A."));
        });
        request->set_OnValidate(
            [this](O_Control* sender, T_Logic& ok) { DS_SHIPMENT_REQUESTValidate(sender, ok); });
    }
}

void TT_DS_Status_Doc::Add_Buttons() {
    int top = 40;
    // Each call moves the next button 30 down, so the buttons a kind does not have leave no gap.
    const auto place = [&](const char* name, std::string_view a_caption,
                           std::string_view l_caption) {
        O_UserBtn* button =
            Place_Dialog_Button(this, name, Status_Doc_Button_Left, top, a_caption, l_caption);
        top += 30;
        return button;
    };
    // The delivery's Fill button stands on its Load tab.
    if (f_member.Fill.Has_Fill && f_move.Kind != SK::Delivery) {
        Fill_Btn = f_move.Kind == SK::Release ? place("Fill_btn", "ملئ", "Fill")
                                              : place("Fill_Btn", "مل&ئ البيانات", "&Fill Data");
        Fill_Btn->set_OnClick([this](plat::Component* sender) { Fill_BtnClick(sender); });
    }
    if (f_move.Kind == SK::Delivery || f_move.Kind == SK::Branch_Delivery) {
        Fill_RET_Btn = place("Fill_RET_Btn", "ملئ بيانات المرتجع", "Fill Ret. Data");
        Fill_RET_Btn->set_OnClick([this](plat::Component* sender) { Fill_RET_BtnClick(sender); });
    }
    if (Status_Doc_Counts_Programs(f_move.Kind)) {
        calc_programs_Btn = f_move.Kind == SK::Delivery
                                ? place("calc_programs_Btn", "تحميل البرامج", "Load Programs")
                                : place("calc_programs_Btn", "حساب البرامج", "Calc Programs");
        calc_programs_Btn->set_OnClick([this](plat::Component*) { Load_Program_Counts(); });
    }
    if (f_move.Kind == SK::Return_Delivery) {
        bakery_data_Btn = place("bakery_data_Btn", "بيانات البيكري", "Bakery Data");
        bakery_data_Btn->set_OnClick([this](plat::Component*) {
            if (Show_Bakery)
                Show_Bakery(Shipments());
            else
                Show_Bakery_Items(session_id(), Shipments(), Language());
        });
    }
}

// Returns the sheet meant for the shipments grid, which Design passes on to Add_Grid. The bakery
// grids are made only here, so Rebuild_Bakery and Print_Delivery test TEMP_GRID before they use
// them.
plat::WinControl* TT_DS_Status_Doc::Add_Delivery_Pages() {
    auto* pages = Place_Control<O_PageControl>(this, "DLV_PAGES", 8, 226, 944, 386);
    // Each tab has its Alt key, the keyboard's way to it.
    plat::WinControl* shipments = Place_DS_Param_Sheet(*this, pages, "ال&بوالص", "S&hipments");
    plat::WinControl* load = Place_DS_Param_Sheet(*this, pages, "ال&تحميل", "&Load");
    plat::WinControl* bakery_2 =
        Place_DS_Param_Sheet(*this, pages, "جدول البيكري &2", "Bakery Grid &2");
    // The dates in the first column, the zones in the second.
    const std::vector<T_Master_Field> bounds = Delivery_Load_Fields();
    for (std::size_t i = 0; i < bounds.size(); ++i) {
        // Two fields to a column: index 3, the upper zone, gives column 1 and second line, so it
        // stands 460 to the right at top 36.
        const int column = static_cast<int>(i / 2);
        O_Control* ctrl =
            Make_Master_Field_Ctrl(*this, load, bounds[i], 10 + static_cast<int>(i % 2) * 26);
        ctrl->SetBounds(ctrl->Left() + column * Status_Doc_Side_Left, ctrl->Top(), ctrl->Width(),
                        ctrl->Height());
        f_ctrls.emplace(bounds[i].Id, ctrl);
    }
    Fill_Btn = Place_Dialog_Button(this, "Fill_Btn", Status_Doc_Button_Left - 16, 10,
                                   "مل&ئ البيانات", "&Fill Data");
    // The button belongs to the form but is shown on the Load sheet, and its position is measured
    // from that sheet.
    Fill_Btn->set_Parent(load);
    Fill_Btn->set_OnClick([this](plat::Component* sender) { Fill_BtnClick(sender); });
    TEMP_GRID = Place_Bakery_Grid(*this, load, 1);
    TEMP_GRID->SetBounds(8, 70, 920, 270);
    TEMP_GRID_2 = Place_Bakery_Grid(*this, bakery_2, 2);
    TEMP_GRID_2->SetBounds(8, 8, 920, 330);
    return shipments;
}

void TT_DS_Status_Doc::Add_Grid(plat::WinControl* parent, int top) {
    GRID = plat::Make<O_Grid>(this);
    GRID->set_Name("GRID");
    GRID->set_Parent(parent);
    GRID->set_ID("GRID");
    GRID->SetBounds(8, top, 920, parent == this ? 300 : 330);
    Add_Cash_Grid_Columns(*GRID, Status_Doc_Columns);
    // These column groups depend on the kind, so code that touches them has to ask whether the
    // column exists, as Show_Shipment and Load_Program_Counts do.
    if (f_member.Program_Items) Add_Cash_Grid_Columns(*GRID, Status_Doc_Program_Cols);
    if (f_move.Kind == SK::Delivery) Add_Cash_Grid_Columns(*GRID, Status_Doc_Delivery_Cols);
    if (f_member.Has_Remove_Col) Add_Cash_Grid_Columns(*GRID, Status_Doc_Remove_Col);
    GRID->set_Row_Key_Col_Id("DS_SHIPMENT");
    GRID->set_Table_Info_Name("DS_SHIPMENT_TRANS_DETAIL_TBL");
    O_Column* shipment = GRID->get_column_by_id("DS_SHIPMENT");
    shipment->set_No_Duplication(Logic_True);
    shipment->set_Search_Query_Filter_Event([this](O_CustomControl* c, O_Flds&) {
        // The filter is built anew for each search, so it uses the receiver as it stands in the
        // header at that moment.
        c->set_SQL_Where(Ship_Move_Offers_Filter(f_move, "A.", Receiver()));
    });
    shipment->On_Valid = [this](O_Column* column, int row, T_Logic& ok) {
        DS_SHIPMENT_Valid(column, row, ok);
    };
    // The lock is tested before a new number is taken, while the row still shows the status of its
    // present shipment. Deleting a row goes through the same test.
    shipment->On_PreValid = [this](O_Column*, int row, T_Logic& ok) { Row_Can_Change(row, ok); };
    GRID->Before_Delete_Row = [this](int row, O_Custom_Grid*, T_Logic& ok) {
        // The branch delivery lets every row go.
        if (f_move.Kind != SK::Branch_Delivery) Row_Can_Change(row, ok);
    };
    // The keys are read from the header whenever the grid asks for them, so the rows get the
    // number the document has by then. The next handler does the same with the document's date.
    GRID->Key_Flds_Event = [this](O_Flds& keys) {
        keys.Add_Text_Fld("TRANS_TYPE", std::string(f_move.Trans_Type));
        keys.Add_Text_Fld("DS_SHIPMENT_TRANS", Text(f_move.Dict_Id));
    };
    GRID->Saved_Flds_Event = [this](O_Flds& flds) {
        flds.Add_Date_Fld("TRANS_DATE", Ctrl("TRANS_DATE")->AsDate());
    };
}

O_Control* TT_DS_Status_Doc::Ctrl(std::string_view id) const {
    const auto found = f_ctrls.find(id);
    return found != f_ctrls.end() ? found->second : nullptr;
}

std::string TT_DS_Status_Doc::Text(std::string_view id) const {
    O_Control* control = Ctrl(id);
    // A control the kind does not have and an empty one both give an empty string, so Move_Doc can
    // ask for DS_SM on any kind.
    if (control == nullptr || control->Empty_Data() == Logic_True) return std::string();
    return Trim_Text(control->AsText());
}

std::string TT_DS_Status_Doc::Receiver() const {
    return f_member.Receiver_Hidden ? std::string() : Text("RECEIVER");
}

T_Ship_Move_Doc TT_DS_Status_Doc::Move_Doc() const {
    T_Ship_Move_Doc doc;
    // TRANS_DATE and REMARKS are used without a null test because Status_Doc_Fields creates them
    // for every kind.
    doc.Date = Ctrl("TRANS_DATE")->AsDate();
    doc.Receiver = Receiver();
    doc.Sm = Text("DS_SM");
    doc.ARemarks = Trim_Text(Ctrl("REMARKS")->AText());
    doc.LRemarks = Trim_Text(Ctrl("REMARKS")->LText());
    return doc;
}

// Gives the numbers in grid order, with blank rows left out. The saving steps, the program counts,
// the bakery data and the shipment count all take their list from here.
std::vector<std::string> TT_DS_Status_Doc::Shipments() const {
    std::vector<std::string> shipments;
    for (int row = 1; row <= GRID->Row_Count(); ++row) {
        std::string shipment = Trim_Text(GRID->Get_astext("DS_SHIPMENT", row));
        if (!shipment.empty()) shipments.push_back(std::move(shipment));
    }
    return shipments;
}

void TT_DS_Status_Doc::Update_Count() {
    // Dropping blank rows can change the numbers of the rows below them, so this must not be
    // called from inside a loop over the rows.
    GRID->Remove_Empty_Rows();
    Ctrl("SHIPMENT_COUNT")->set_AsNum(static_cast<long double>(Shipments().size()));
    for (const char* id : {"SHIPMENT_AMOUNT", "NO_OF_PACKING"})
        GRID->get_column_by_id(id)->Calc_Total();
}

bool TT_DS_Status_Doc::Show_Shipment(int row, const std::string& shipment) {
    // The left joins keep a shipment whose distributor, place, state or zone has no row; an inner
    // join would lose it and the read would fail. ANAME and LNAME occur in all five tables, so
    // each pair gets its own alias.
    const Text_Lines sql{
        "Select A.DOC_DATE, A.DLV_DATE, A.DISTR_ID, A.SHIPMENT_STATUS, A.SHIPMENT_AMOUNT,",
        "  A.NO_OF_PACKING, A.DEDUCT_TOTAL, A.AREA_NOTES, A.ADDRESS_NOTES, A.PHONE_NOTES,",
        "  A.REQUESTER_PHONE, A.ANAME SHIP_ANAME, A.LNAME SHIP_LNAME, A.DS_SHIPMENT_ZONE,",
        "  A.DS_SHIPMENT_PLACE, A.DS_STATE,",
        "  B.ANAME DISTR_ANAME, B.LNAME DISTR_LNAME, B.TELEPHONE, B.ADDRESS, B.FAX,",
        "  C.ANAME PLACE_ANAME, C.LNAME PLACE_LNAME, D.ANAME STATE_ANAME, D.LNAME STATE_LNAME,",
        "  E.ANAME ZONE_ANAME, E.LNAME ZONE_LNAME",
        "From &DS_SHIPMENT_TBL A",
        "  Left Join &DS_DISTR_TBL B On B.DISTR_ID = A.DISTR_ID",
        "  Left Join &DS_SHIPMENT_PLACE_TBL C On C.DS_SHIPMENT_PLACE = A.DS_SHIPMENT_PLACE",
        "  Left Join &DS_STATE_TBL D On D.DS_STATE = A.DS_STATE",
        "  Left Join &DS_SHIPMENT_ZONE_TBL E On E.DS_SHIPMENT_ZONE = A.DS_SHIPMENT_ZONE",
        "Where A.DS_SHIPMENT = :DS_SHIPMENT"};
    O_Flds keys, ship;
    keys.Add_Text_Fld("DS_SHIPMENT", shipment);
    // On a failed read the row is left as it was, and the caller decides what false means:
    // DS_SHIPMENT_Valid refuses the entry, while the loading loops go on.
    if (Get_Sql_Rec(session_id(), sql, &keys, ship) != 0) return false;
    const bool latin = Language() == LATIN;
    const auto name = [&](const char* arabic, const char* latin_field) {
        return Trim_Text(ship.AsText(latin ? latin_field : arabic));
    };
    const auto set = [&](const char* column, const std::string& value) {
        // Cells without a column are skipped. FAX and DS_STATE, for example, are in the grid for
        // the delivery only, yet they are set here for every kind.
        if (GRID->get_column_by_id(column) != nullptr) GRID->Set_astext(column, row, value);
    };
    set("SHIPMENT_DATE", ship.AsDate("DOC_DATE"));
    set("SHIPMENT_DLV_DATE", ship.AsDate("DLV_DATE"));
    set("DISTR_ID", Trim_Text(ship.AsText("DISTR_ID")));
    set("SHIPMENT_STATUS", Trim_Text(ship.AsText("SHIPMENT_STATUS")));
    set("SHIPMENT_AMOUNT", ship.AsText("SHIPMENT_AMOUNT"));
    set("NO_OF_PACKING", ship.AsText("NO_OF_PACKING"));
    set("DEDUCT_TOTAL", ship.AsText("DEDUCT_TOTAL"));
    set("DISTR_NAME", name("DISTR_ANAME", "DISTR_LNAME"));
    set("DS_SHIPMENT_PLACE_NAME", name("PLACE_ANAME", "PLACE_LNAME"));
    set("AREA_NOTES",
        Shown_Area_Notes(ship.AsText("AREA_NOTES"), name("PLACE_ANAME", "PLACE_LNAME")));
    set("ADDRESS_NOTES",
        Shown_Address_Notes(ship.AsText("ADDRESS_NOTES"), Trim_Text(ship.AsText("ADDRESS"))));
    set("SHIPMENT_PHONES", Shipment_Phones(ship.AsText("PHONE_NOTES"), ship.AsText("TELEPHONE"),
                                           ship.AsText("REQUESTER_PHONE")));
    set("SHIPMENT_NOTES", name("SHIP_ANAME", "SHIP_LNAME"));
    set("DS_SHIPMENT_ZONE", Trim_Text(ship.AsText("DS_SHIPMENT_ZONE")));
    // For these the grid column and the query field share one name, so a single loop copies them.
    for (const char* code :
         {"DS_SHIPMENT_PLACE", "DS_STATE", "PHONE_NOTES", "TELEPHONE", "FAX", "REQUESTER_PHONE"})
        set(code, Trim_Text(ship.AsText(code)));
    set("DISTR_ADDRESS", Trim_Text(ship.AsText("ADDRESS")));
    set("DS_STATE_NAME", name("STATE_ANAME", "STATE_LNAME"));
    set("DS_SHIPMENT_ZONE_NAME", name("ZONE_ANAME", "ZONE_LNAME"));
    return true;
}

void TT_DS_Status_Doc::DS_SHIPMENT_Valid(O_Column* column, int row, T_Logic& ok) {
    const std::string shipment = Trim_Text(column->Get_AsText(row));
    // An empty cell is accepted as it is; Update_Count removes blank rows later.
    if (shipment.empty()) return;
    int refused = Check_Ship_Move_Shipment(session_id(), f_move, Receiver(), shipment);
    if (refused == Status_Doc_Not_Accepted) {
        // A shipment of a status the document does not take says which status it has.
        O_Flds keys, ship;
        keys.Add_Text_Fld("DS_SHIPMENT", shipment);
        if (Get_Sql_Rec(session_id(),
                        {"Select SHIPMENT_STATUS From &DS_SHIPMENT_TBL",
                         "Where DS_SHIPMENT = :DS_SHIPMENT"},
                        &keys, ship) == 0)
            if (const int by_status =
                    Shipment_Status_Message(Text_To_Int(Trim_Text(ship.AsText("SHIPMENT_STATUS"))));
                by_status != 0)
                refused = by_status;
    }
    // The delivery stores the shipment's recomputed amount at once.
    if (refused == 0 && f_move.Kind == SK::Delivery)
        refused = Update_Shipment_Deduct_Total(session_id(), shipment, nullptr);
    // The row is shown after the recomputation above, so the deducted total it reads is the new
    // one. A shipment that passed the checks but cannot be read is still refused.
    if (refused == 0 && !Show_Shipment(row, shipment)) refused = -1225;
    if (refused != 0) {
        Show_Error_Msg(Language(), refused);
        ok = Logic_False;
        return;
    }
    Update_Count();
}

void TT_DS_Status_Doc::Row_Can_Change(int row, T_Logic& ok) {
    // A row number outside the grid leaves ok as it came.
    if (row < 1 || row > GRID->Row_Count()) return;
    // The status is the one in the hidden cell, as Show_Shipment last filled it; it is not read
    // again from the shipment table.
    if (Status_Doc_Row_Locked(Trim_Text(GRID->Get_astext("SHIPMENT_STATUS", row))))
        ok = Logic_False;
}

void TT_DS_Status_Doc::Add_Shipment_Row(const std::string& shipment, bool validate) {
    int row = GRID->Row_Count();
    // A blank last row is used up before another one is added.
    if (row == 0 || GRID->Empty_Row(row) != Logic_True) row = GRID->Add_Empty_Row();
    O_Column* column = GRID->get_column_by_id("DS_SHIPMENT");
    column->Set_AsText(row, shipment);
    // With validation the row takes the same path as a typed number, messages included, and a
    // refused one is dropped. Without it the cells are only filled for display and no move check
    // is made.
    if (validate) {
        if (column->force_Validate_Cell(row) != Logic_True) GRID->Force_Delete_Row(row);
    } else {
        Show_Shipment(row, shipment);
    }
}

void TT_DS_Status_Doc::Fill_BtnClick(plat::Component*) {
    // Rows already entered are cleared before the read, so a fill replaces the list, and after a
    // failed read the grid stays empty.
    GRID->Init_Data();
    std::vector<std::string> shipments;
    int read = 0;
    // The delivery picks its shipments by the dates and zones of its Load tab; the other kinds
    // build a condition from the member's rules and the receiver.
    if (f_move.Kind == SK::Delivery) {
        read = Read_Delivery_Fill(session_id(),
                                  {Ctrl("FROM_DATE")->AsDate(), Ctrl("TO_DATE")->AsDate(),
                                   Text("FROM_DS_SHIPMENT_ZONE"), Text("TO_DS_SHIPMENT_ZONE")},
                                  shipments);
    } else {
        O_Data_Table rows;
        read = Fast_Sql_To_Data_Table_Params(
            session_id(),
            {"Select A.DS_SHIPMENT From &DS_SHIPMENT_TBL A",
             "Where " + Status_Doc_Fill_Condition(f_member, "A.", Receiver()),
             "Order By A.DS_SHIPMENT"},
            nullptr, rows);
        for (int i = 0; read == 0 && i < rows.Rows_Count(); ++i)
            shipments.push_back(Trim_Text(rows.Get_Cell_AsText("DS_SHIPMENT", i)));
    }
    if (read != 0) {
        Show_Error_Msg(Language(), read);
        return;
    }
    for (const std::string& shipment : shipments)
        Add_Shipment_Row(shipment, f_member.Fill.Validate_Rows);
    // Needed after the loop because rows added without validation do not pass through
    // DS_SHIPMENT_Valid, which otherwise updates the count.
    Update_Count();
    if (Status_Doc_Counts_Programs(f_move.Kind)) Load_Program_Counts();
}

void TT_DS_Status_Doc::Number_Validate(O_Control* sender, T_Logic& ok) {
    // The type is the first part of the key, so it is put back before Valid_Id looks for the
    // document.
    Ctrl("TRANS_TYPE")->set_AsText(std::string(f_move.Trans_Type));
    // Leaving a filled number unchanged must not load the document again over the rows on screen.
    // An empty number goes on to Valid_Id even when it is unchanged.
    if (sender->Is_Value_Changed() != Logic_True && !Text(f_move.Dict_Id).empty()) return;
    if (const int error = Valid_Id(sender); error != 0) {
        Show_Error_Msg(Language(), error);
        ok = Logic_False;
        return;
    }
    if (RecExist() != Logic_True) return;
    // Of these cells only the counter and the shipment are stored with the document; the rest is
    // read again from the shipment's row. Entry checks are left out, since the stored shipments
    // have already been moved.
    for (int row = 1; row <= GRID->Row_Count(); ++row) {
        const std::string shipment = Trim_Text(GRID->Get_astext("DS_SHIPMENT", row));
        if (!shipment.empty()) Show_Shipment(row, shipment);
    }
    Update_Count();
    // The column's total must be fresh here, which is why Update_Count runs first.
    if (f_member.Has_Net_Val)
        Ctrl("NET_VAL")->set_AsNum(GRID->get_column_by_id("SHIPMENT_AMOUNT")->Summed_Value());
    if (f_member.Read_Only_Once_Loaded)
        for (const char* button : {"SYS_BTN_SAVE", "SYS_BTN_MODIFY", "SYS_BTN_DELETE"})
            Set_Button_Status(button, Logic_False);
    if (Status_Doc_Counts_Programs(f_move.Kind)) Load_Program_Counts();
    if (f_move.Kind == SK::Delivery) {
        Start_Form();
        // The bakery grids are built from the shipments grid, so this comes after its rows have
        // been filled.
        Rebuild_Bakery();
    }
}

void TT_DS_Status_Doc::Start_Form() {
    const TC_SA_Params& params = Get_SA_Params();
    for (int i = 0; i < 4; ++i) {
        O_Control* item_ctrl = Ctrl(Status_Doc_Program_Ctrl_Ids[i]);
        // Not every kind has the item controls, and this also runs from Number_Validate.
        if (item_ctrl == nullptr) continue;
        const std::string item = Trim_Text(params.Text(Status_Doc_Program_Params[i]));
        item_ctrl->set_AsText(item);
        // Without an item the control is emptied and the count column keeps its present caption;
        // the same goes for an item whose names cannot be read.
        if (item.empty()) continue;
        O_Flds names;
        if (Get_Dict_Code_Rec(session_id(), "ST_ITEM", item, "", names) != 0) continue;
        const std::string a_name = Trim_Text(names.get_text("ANAME"));
        const std::string l_name = Trim_Text(names.get_text("LNAME"));
        if (a_name.empty() && l_name.empty()) continue;
        O_Column* count = GRID->get_column_by_id(Status_Doc_Program_Col_Ids[i]);
        // When one of the two names is missing, the other stands in for it, so the caption is
        // filled in both languages.
        count->Caption().Assign(a_name.empty() ? l_name : a_name, l_name.empty() ? a_name : l_name);
        count->Refresh_Caption();
    }
}

void TT_DS_Status_Doc::Load_Program_Counts() {
    // One test covers all four columns, as they are added together.
    if (GRID->get_column_by_id("PROGRAMS_COUNT") == nullptr) return;
    O_Data_Table counts;
    if (const int read = Get_Shipments_Program_Items(session_id(), Shipments(), counts);
        read != 0) {
        Show_Error_Msg(Language(), read);
        return;
    }
    // The counts are matched to the rows by shipment number, so their order need not follow the
    // grid's.
    for (int r = 0; r < counts.Rows_Count(); ++r) {
        const std::string shipment = Trim_Text(counts.Get_Cell_AsText("DS_SHIPMENT", r));
        for (int row = 1; row <= GRID->Row_Count(); ++row) {
            if (Trim_Text(GRID->Get_astext("DS_SHIPMENT", row)) != shipment) continue;
            // The quantities are numbered from 1 and the index from 0, so QTY1 goes to
            // PROGRAMS_COUNT and QTY4 to PROGRAMS_COUNT4.
            for (int i = 0; i < 4; ++i)
                GRID->Set_asnum(Status_Doc_Program_Col_Ids[i], row,
                                counts.Get_Cell_AsNum("QTY" + std::to_string(i + 1), r));
        }
    }
    // Cells set by code need their column totals worked out again, once all rows are filled.
    for (const char* id : Status_Doc_Program_Col_Ids) GRID->get_column_by_id(id)->Calc_Total();
}

// Reads the shown cells again without the entry checks, so rows whose status is locked are
// refreshed too.
void TT_DS_Status_Doc::Refresh_Rows() {
    for (int row = 1; row <= GRID->Row_Count(); ++row) {
        const std::string shipment = Trim_Text(GRID->Get_astext("DS_SHIPMENT", row));
        if (!shipment.empty()) Show_Shipment(row, shipment);
    }
}

void TT_DS_Status_Doc::Rebuild_Bakery() {
    // Both bakery grids are made together in Add_Delivery_Pages, so testing one of them is enough.
    if (TEMP_GRID == nullptr) return;
    int read = 0;
    // The result is kept in f_bakery because Print_Delivery needs it for the summaries after the
    // grids have been filled.
    f_bakery = Fill_Bakery_Grids(session_id(), Text(f_move.Dict_Id), *GRID, *TEMP_GRID,
                                 *TEMP_GRID_2, read);
    if (read != 0) Show_Error_Msg(Language(), read);
}

// Nothing is refused here: ok is not used, so a failed search shows its message and a shipment
// without a document leaves the form as it is.
void TT_DS_Status_Doc::DS_SHIPMENT_REQUESTValidate(O_Control* sender, T_Logic&) {
    const std::string shipment = Trim_Text(sender->AsText());
    if (shipment.empty()) return;
    std::string number;
    if (const int read = Find_Request_Document(session_id(), f_move.Trans_Type, shipment, number);
        read != 0) {
        Show_Error_Msg(Language(), read);
        return;
    }
    if (number.empty()) return;
    O_Control* doc = Ctrl(f_move.Dict_Id);
    doc->set_AsText(number);
    // The number is set by code, so DoValidate is what runs Number_Validate and loads the document
    // as if it had been typed.
    doc->DoValidate();
    if (RecExist() != Logic_True) return;
    for (int row = 1; row <= GRID->Row_Count(); ++row)
        if (Trim_Text(GRID->Get_astext("DS_SHIPMENT", row)) == shipment) {
            // Shown, not entered: a loaded document's cells take no cursor.
            int col = 0;
            while (GRID->get_column(col)->ID() != "DS_SHIPMENT") ++col;
            // The qualified name calls the base grid's own version and passes by any override in
            // O_Grid. The search for the column above has no end test and relies on DS_SHIPMENT
            // being among the columns of every kind.
            GRID->O_Custom_Grid::Go_To_Location(col, row);
            break;
        }
}

void TT_DS_Status_Doc::Fill_RET_BtnClick(plat::Component*) {
    plat::Owned<TDS_SHIPMENT_RET_SELECT> picker =
        Make_Session_Dialog<TDS_SHIPMENT_RET_SELECT>(session_id());
    picker->set_Language(Language());
    // The branch mark is set before the form starts and the receiver before the fill is called, so
    // both are in place when the picker builds its list. It therefore opens already filled.
    picker->for_branch = f_move.Kind == SK::Branch_Delivery;
    picker->Start_Form(picker.get());
    picker->RECEIVER->set_AsText(Receiver());
    picker->Fill_RET_BtnClick(nullptr);
    if (Show_Picker)
        Show_Picker(*picker);
    else
        picker->ShowModal();
    // Taken once, before rows are added, so shipments already on the document are passed over and
    // not refused as duplicates.
    const std::vector<std::string> listed = Shipments();
    // The delivery adds them quietly and leaves out those refused; the branch delivery shows
    // each refusal and keeps the row for the user to mend.
    const bool quiet = f_move.Kind == SK::Delivery;
    for (const std::string& shipment : picker->selected_shipment_list) {
        if (std::find(listed.begin(), listed.end(), shipment) != listed.end()) continue;
        int row = GRID->Row_Count();
        if (row == 0 || GRID->Empty_Row(row) != Logic_True) row = GRID->Add_Empty_Row();
        O_Column* column = GRID->get_column_by_id("DS_SHIPMENT");
        column->Set_AsText(row, shipment);
        T_Logic valid = Logic_False;
        if (quiet) {
            // Lives only until the end of this block, so messages are held back for this one
            // validation and appear again afterwards.
            Quiet_Messages no_messages;
            valid = column->force_Validate_Cell(row);
        } else {
            valid = column->force_Validate_Cell(row);
        }
        if (valid != Logic_True && quiet) GRID->Force_Delete_Row(row);
    }
    Update_Count();
    if (Status_Doc_Counts_Programs(f_move.Kind)) Load_Program_Counts();
}

void TT_DS_Status_Doc::After_Commit(plat::Component*) {
    // The document is already committed, so sorting changes only the order on screen and in the
    // printing that follows, which then goes by area.
    GRID->Sort_Data_By_Column(GRID->get_column_by_id("AREA_NOTES"), soAsc);
    GRID->Remove_Empty_Rows();
    // A last row without a shipment may be left after the blank rows are removed, so it is deleted
    // by force before printing.
    if (const int last = GRID->Row_Count();
        last > 0 && Trim_Text(GRID->Get_astext("DS_SHIPMENT", last)).empty())
        GRID->Force_Delete_Row(last);
    if (Ask_Confirm_Msg(Language(), "هل تريد الطباعة ؟", "Do you want tot print ?") != Logic_True)
        return;
    Print_Delivery(true);
}

void TT_DS_Status_Doc::Print_Delivery(bool bakery) {
    if (bakery && TEMP_GRID != nullptr) {
        // The bakery data is rebuilt each time, so the summaries match the rows as they now stand
        // and not as they were when the document was loaded.
        Rebuild_Bakery();
        Print_Bakery_Summaries(*this, f_bakery, *TEMP_GRID, *TEMP_GRID_2);
    }
    Print_Preprinted_Layout(*this, "DS_SHIPMENT_DLV_SUMMARY");
    Print_Form_Preprinted_Default(*this);
}

bool TT_DS_Status_Doc::Stored_May_Change() {
    // A document that is not stored yet has nothing to protect, so neither test applies to it.
    if (RecExist() != Logic_True) return true;
    // Its buttons are off once it is loaded; a save or delete asked otherwise is refused too.
    if (f_member.Read_Only_Once_Loaded) return false;
    return Check_Shipment_Doc_Not_Posted(session_id(), f_move.Trans_Type, Text(f_move.Dict_Id),
                                         Language()) == 0;
}

void TT_DS_Status_Doc::Before_Save(T_Logic& result) {
    if (!Stored_May_Change()) {
        result = Logic_False;
        return;
    }
    Ctrl("TRANS_TYPE")->set_AsText(std::string(f_move.Trans_Type));
    // Rows are deleted from the bottom up because each deletion moves the rows below it: with 2
    // and 3 ticked, 3 goes first and 2 keeps its number. Going down, the old row 3 would become 2
    // and be missed.
    if (f_member.Has_Remove_Col)
        for (int row = GRID->Row_Count(); row >= 1; --row)
            if (GRID->Get_aslogic("REMOVE_COL", row) == Logic_True) GRID->Force_Delete_Row(row);
    Update_Count();
    // The payment is compared with the rows that are left, so ticked rows must be gone before this
    // sum is taken.
    if (f_member.Has_Net_Val) {
        long double total = 0;
        for (int row = 1; row <= GRID->Row_Count(); ++row)
            total += Str_To_Num(GRID->Get_astext("SHIPMENT_AMOUNT", row));
        if (const int short_paid = Check_Branch_Payment(total, Ctrl("NET_VAL")->AsNum());
            short_paid != 0) {
            Show_Error_Msg(Language(), short_paid);
            result = Logic_False;
            return;
        }
    }
    // Tested after the ticked rows are removed, so a document whose rows were all ticked is
    // refused as empty too.
    if (Shipments().empty()) {
        Show_Error_Msg(Language(), Status_Doc_Empty_Grid);
        result = Logic_False;
        return;
    }
    if (Status_Doc_Counts_Programs(f_move.Kind)) Load_Program_Counts();
    // The old list must be read now, before the save replaces the stored rows. A new document
    // leaves it empty, so all its shipments count as added.
    f_stored.clear();
    if (RecExist() == Logic_True)
        Get_Ship_Move_Shipments(session_id(), f_move.Trans_Type, Text(f_move.Dict_Id), f_stored);
}

void TT_DS_Status_Doc::After_Save(T_Logic& result) {
    // Both lists go along so that the changes can be told apart: with A and B stored and B and C
    // on the grid, A has left the document and C has joined it. An error turns the result false,
    // and the save is reported as failed.
    if (const int error = Save_Ship_Move(session_id(), f_move, Move_Doc(), f_stored, Shipments());
        error != 0) {
        Show_Error_Msg(Language(), error);
        result = Logic_False;
    }
}

void TT_DS_Status_Doc::Before_Delete(T_Logic& result) {
    if (!Stored_May_Change()) {
        result = Logic_False;
        return;
    }
    // The shipments must be read while the document still exists; After_Delete needs them when its
    // rows are already gone.
    f_stored.clear();
    Get_Ship_Move_Shipments(session_id(), f_move.Trans_Type, Text(f_move.Dict_Id), f_stored);
}

void TT_DS_Status_Doc::After_Delete(T_Logic& result) {
    // Works from the list remembered in Before_Delete and not from the grid, so rows typed but
    // never saved are not touched.
    if (const int error = Delete_Ship_Move(session_id(), f_move, Move_Doc(), f_stored);
        error != 0) {
        Show_Error_Msg(Language(), error);
        result = Logic_False;
    }
}

namespace {

// Gives each kind its own form type, registered under the class name in its member entry. As in
// the constructor, that entry must exist, since it is dereferenced unchecked.
template <T_Ship_Move_Kind Kind>
T_Form_Class Status_Doc_Class() {
    return Form_Class<TT_DS_Status_Doc_Of<Kind>>(Find_Status_Doc_Member(Kind)->Class_Name);
}

}  // namespace

// A kind can be opened as a form class only if it is in this list, so a new kind needs a line here
// besides its member entry.
std::vector<T_Form_Class> Status_Doc_Form_Classes() {
    return {Status_Doc_Class<SK::Delivery>(),        Status_Doc_Class<SK::Return_Delivery>(),
            Status_Doc_Class<SK::Cancel>(),          Status_Doc_Class<SK::Branch_Receipt>(),
            Status_Doc_Class<SK::Branch_Delivery>(), Status_Doc_Class<SK::Branch_Return>(),
            Status_Doc_Class<SK::Branch_Payment>(),  Status_Doc_Class<SK::Branch_Out>(),
            Status_Doc_Class<SK::Branch_Back>(),     Status_Doc_Class<SK::Hold>(),
            Status_Doc_Class<SK::Release>()};
}

}  // namespace qzv
