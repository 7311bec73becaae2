// The delivery review document.
#include "shipments/desktop/delivery_review_form.h"

#include "core/field_records.h"
#include "core/main_settings.h"
#include "core/numbers.h"
#include "core/text_basics.h"
#include "core/text_search.h"
#include "data/message_boxes.h"
#include "data/sql_runners.h"
#include "dictionary/dictionary_entries.h"
#include "dictionary/dictionary_lists.h"
#include "directsales/desktop/money_set_forms.h"
#include "platform/gui/colors.h"
#include "ui/controls/check_box.h"
#include "ui/controls/code_edits.h"
#include "ui/controls/message_list_dialog.h"
#include "ui/forms/dialog_controls.h"
#include "ui/forms/form_properties.h"
#include "ui/grids/column_kinds.h"
#include "ui/grids/db_grid.h"
#include "ui/grids/grid_column.h"

namespace qzv {

namespace {

// Checks a delivery by scanning labels against the listed shipments and blocks the save while
// something is missing. A scan copies the grid into T_Review_Row records, lets Mark_Review_Scan
// change them and writes the touched row back; the save handler builds the same records again and
// asks Review_Check_Lines for the faults. The state lives in two places: the grid holds the marks
// and counts, and f_codes holds the scanned package codes by shipment, for which the grid has no
// column. Both must be emptied together, or codes of an earlier list would count in the next one.
constexpr T_Cash_Grid_Column Delivery_Review_Columns[] = {
    {"EXIST_COL", IS_CHECK_COLUMN, "", "موجود", "Exist", CONTROL_IS_DISPLAYED_NON_STOP},
    {"PACKING_COUNT", IS_NUM_EDIT, "", "العدد ", "Count", CONTROL_IS_DISPLAYED_NON_STOP, 0, true},
};

constexpr int Delivery_Review_Left = 460;

}  // namespace

TT_DS_SHIPMENT_Review::TT_DS_SHIPMENT_Review(plat::Component* owner)
    : TT_DS_Status_Doc_Of<T_Ship_Move_Kind::Review>(owner) {}

void TT_DS_SHIPMENT_Review::Design() {
    // The base makes GRID and the form properties changed below, so it has to run first.
    TT_DS_Status_Doc::Design();
    const auto place_edit = [this](const char* id, int top, std::string_view a_caption,
                                   std::string_view l_caption, const char* dict) {
        auto* edit = Place_Captioned(plat::Make<O_EDIT>(this), this, id, Delivery_Review_Left, top,
                                     330, 130, a_caption, l_caption, CONTROL_IS_EDITED);
        edit->set_Dict_ID(dict);
        edit->set_Button_Visible(true);
        return edit;
    };
    DS_SHIPMENT_DLV =
        place_edit("DS_SHIPMENT_DLV", 40, "مستند التسليم", "Delivery Doc", "DS_SHIPMENT_DLV");
    DS_SHIPMENT_DLV->set_OnValidate(
        [this](O_Control* sender, T_Logic& ok) { DS_SHIPMENT_DLVValidate(sender, ok); });
    DS_SHIPMENT_EDIT =
        place_edit("DS_SHIPMENT_EDIT", 70, "رقم البوليصة", "Shipment No", "DS_SHIPMENT");
    DS_SHIPMENT_EDIT->set_OnChangeValue(
        [this](plat::Component* sender) { DS_SHIPMENT_EDITChangeValue(sender); });
    COUNT_REVIEW = Place_Captioned(plat::Make<O_CHECKBOX>(this), this, "COUNT_REVIEW",
                                   Delivery_Review_Left, 100, 330, 0, "مراجعة عدد الكراتين",
                                   "Packing Count Review", CONTROL_IS_EDITED);
    USE_PACKING_BARCODE = Place_Captioned(
        plat::Make<O_CHECKBOX>(this), this, "USE_PACKING_BARCODE", Delivery_Review_Left, 130, 330,
        0, "يستخدم باركود الكراتين", "Use Paking Barcode", CONTROL_IS_EDITED);
    Add_Cash_Grid_Columns(*GRID, Delivery_Review_Columns);
    // Shipments enter by the Fill button only.
    GRID->get_column_by_id("DS_SHIPMENT")->Put_Org_Mode(CONTROL_IS_DISPLAYED_NON_STOP);
    GRID->set_Append(Logic_False);
    O_DEFrmProp* prop = Properties();
    // Assigned after the base Design, these replace whatever handlers it set; Review_Before_Save
    // therefore fills in the transaction type itself.
    prop->Before_Save = [this](T_Logic& result) { Review_Before_Save(result); };
    // The review moves no shipment.
    prop->After_Save = nullptr;
    prop->Before_Delete = nullptr;
    prop->After_Delete = nullptr;
    prop->OnClear = [this](plat::Component*) { f_codes.clear(); };
    if (Fill_Btn != nullptr) {
        // The codes are dropped before the list is filled again; a shipment listed a second time
        // would otherwise start with its old packages.
        Fill_Btn->set_OnClick([this](plat::Component* sender) {
            f_codes.clear();
            Fill_BtnClick(sender);
        });
    }
}

// An empty number passes and leaves the receiver as it is. A number is accepted only from a 'DLV'
// transaction, so the number of another kind of document fails like an unknown one.
void TT_DS_SHIPMENT_Review::DS_SHIPMENT_DLVValidate(O_Control* sender, T_Logic& ok) {
    const std::string number = Trim_Text(sender->AsText());
    if (number.empty()) return;
    O_Flds keys, doc;
    keys.Add_Text_Fld("DS_SHIPMENT_TRANS", number);
    if (Get_Sql_Rec(session_id(),
                    {"Select RECEIVER From &DS_SHIPMENT_TRANS_TBL",
                     "Where TRANS_TYPE = 'DLV' And DS_SHIPMENT_TRANS = :DS_SHIPMENT_TRANS"},
                    &keys, doc) != 0) {
        Show_Error_Msg(Language(), -1106);
        ok = Logic_False;
        return;
    }
    Ctrl("RECEIVER")->set_AsText(Trim_Text(doc.AsText("RECEIVER")));
    // The receiver was set from code, so its own validation is run explicitly.
    Ctrl("RECEIVER")->DoValidate();
}

// The records keep the grid's order, record 0 being row 1, and DS_SHIPMENT_EDITChangeValue relies
// on that to find the row again. A shipment without an entry in f_codes gets an empty code list.
std::vector<T_Review_Row> TT_DS_SHIPMENT_Review::Review_Rows() const {
    std::vector<T_Review_Row> rows;
    for (int row = 1; row <= GRID->Row_Count(); ++row) {
        T_Review_Row review;
        review.Shipment = Trim_Text(GRID->Get_astext("DS_SHIPMENT", row));
        review.No_Of_Packing = Str_To_Num(Trim_Text(GRID->Get_astext("NO_OF_PACKING", row)));
        review.Exist = GRID->Get_aslogic("EXIST_COL", row) == Logic_True;
        review.Packing_Count = Str_To_Num(Trim_Text(GRID->Get_astext("PACKING_COUNT", row)));
        if (const auto codes = f_codes.find(review.Shipment); codes != f_codes.end())
            review.Codes = codes->second;
        rows.push_back(std::move(review));
    }
    return rows;
}

// Repeats until the question is answered with yes, so that someone busy scanning cannot miss a
// rejected label.
void TT_DS_SHIPMENT_Review::Alarm(int message) {
    do {
        for (int beep = 0; beep < 3; ++beep) Beep_Sound();
    } while (Ask_Error_Msg(Language(), message) != Logic_True);
}

void TT_DS_SHIPMENT_Review::DS_SHIPMENT_EDITChangeValue(plat::Component*) {
    // The dictionary format of DS_SHIPMENT gives the length of a shipment number; without the
    // entry a complete label cannot be recognised and the text is left alone.
    const O_Dict* dict = Get_Dict_By_Id(session_id(), "DS_SHIPMENT");
    if (dict == nullptr) return;
    const bool packages = USE_PACKING_BARCODE->AsLogic() == Logic_True;
    // This runs at every change of the text. While the text is not yet a label there is no scan,
    // and it stays in the field so that the rest can follow.
    const std::optional<T_Review_Scan> scan = Review_Scan_Text(
        DS_SHIPMENT_EDIT->AsText(), static_cast<std::size_t>(dict->Format().Length()), packages);
    if (!scan) return;
    std::vector<T_Review_Row> rows = Review_Rows();
    int index = -1;
    const int result = Mark_Review_Scan(rows, *scan, packages, index);
    // A scan can name a row and still be refused, so the row is written back whatever the result;
    // the colour and the jump to the row are kept for an accepted scan. Index 2 is grid row 3.
    if (index >= 0) {
        const T_Review_Row& review = rows[static_cast<std::size_t>(index)];
        const int row = index + 1;
        GRID->Set_astext("EXIST_COL", row, review.Exist ? "1" : "0");
        GRID->Set_asnum("PACKING_COUNT", row, review.Packing_Count);
        // The records are copies that end with this handler, so the codes have to be stored back
        // for the next scan and the save check.
        f_codes[review.Shipment] = review.Codes;
        GRID->get_column_by_id("PACKING_COUNT")->Calc_Total();
        if (result == 0) {
            GRID->Set_row_Color(row, plat::color::lime);
            GRID->O_Custom_Grid::Go_To_Location(0, row);
        }
    }
    if (result != 0) Alarm(result);
    // Cleared after a refused label too, since the next one would otherwise be appended to it.
    DS_SHIPMENT_EDIT->set_AsText("");
}

// The packing counts are checked only when COUNT_REVIEW is ticked. With no fault lines `result` is
// left untouched and the save goes on.
void TT_DS_SHIPMENT_Review::Review_Before_Save(T_Logic& result) {
    Ctrl("TRANS_TYPE")->set_AsText(std::string(Move().Trans_Type));
    const std::vector<std::string> lines =
        Review_Check_Lines(Review_Rows(), COUNT_REVIEW->AsLogic() == Logic_True);
    if (lines.empty()) return;
    Text_Lines list;
    for (const std::string& line : lines) list.add(line);
    if (Show_Faults)
        Show_Faults(list);
    else
        Show_Errors_List(list);
    result = Logic_False;
}

}  // namespace qzv
