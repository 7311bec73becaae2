// The distributor form: its controls as a master-form member, its start, the checks of its
// fields, the record hooks and the registration-fee invoice.
#include "directsales/desktop/distr_form.h"

#include <algorithm>

#include "core/basic_sessions.h"
#include "core/dates.h"
#include "core/field_records.h"
#include "core/numbers.h"
#include "core/text_basics.h"
#include "data/captions.h"
#include "data/companies.h"
#include "data/fiscal_periods.h"
#include "data/message_boxes.h"
#include "data/record_reads.h"
#include "data/record_writes.h"
#include "data/users_groups.h"
#include "dictionary/dictionary_entries.h"
#include "directsales/desktop/distr_extra_form.h"
#include "directsales/desktop/ds_form_services.h"
#include "directsales/kernel/bonus_levels.h"
#include "directsales/kernel/distr_extra_data.h"
#include "directsales/kernel/distr_numbering.h"
#include "directsales/kernel/distr_registration.h"
#include "directsales/kernel/distr_status.h"
#include "directsales/kernel/document_setup.h"
#include "directsales/kernel/ds_codes.h"
#include "directsales/kernel/ds_module_state.h"
#include "directsales/kernel/period_bp.h"
#include "directsales/kernel/sa_params.h"
#include "output/desktop/form_preprint.h"
#include "output/preprint_layouts.h"
#include "platform/gui/colors.h"
#include "ui/controls/buttons.h"
#include "ui/controls/code_edits.h"
#include "ui/controls/combo_boxes.h"
#include "ui/controls/control_search.h"
#include "ui/controls/open_forms.h"
#include "ui/controls/radio_group.h"
#include "ui/forms/form_properties.h"
#include "ui/grids/db_grid.h"
#include "ui/grids/grid_column.h"

namespace qzv {

namespace {

using C = T_Master_Ctrl;

// Serves both as the message to show and as the result that stops the save in Distr_After_Save.
constexpr int Distr_Form_Empty_Key = -1174;
constexpr int Distr_Form_Bad_Shipment = -1113;
// The size of the DISTR_IDENT column: the identity number never takes more.
constexpr int Distr_Form_Ident_Size = 50;
constexpr int Distr_Form_Button_Width = 120;
constexpr int Distr_Form_Name_Width = 120;

// The description from which the base form makes its controls. An Id is the name that the code
// below passes to Ctrl, a Field the column in DS_DISTR_TBL. The two can differ (BANK_AC is kept in
// SM_ID, TAX_NO in AP_AC_ID), so look the column up here before using it in a query. Entries with
// an empty Field have no column and therefore have Saved off. The designated initialisers must
// keep the member order of their struct.
const T_Master_Member& Distr_Form_Member() {
    // The position is the stored value: 0 is cash and 1 is credit. Distr_Before_Save and
    // Write_Fees_Invoice compare it as the texts "0" and "1".
    static const T_Radio_Items cash_credit = {{"نقدي", "Cash "}, {"آجل", "Credit"}};
    // A function-local static: it is built at the first call and stays valid for the references
    // handed out.
    static const T_Master_Member member = {
        "TB_DS_DISTR",
        "B_DS_DISTR",
        "B_DS_DISTR",
        "DS_DISTR",
        "DS_DISTR_TBL",
        "DISTR_ID",
        "تعريف الأعضاء",
        "Distributors Def.",
        T_Master_Key_Rule::On_Change,
        false,
        {
            {.Id = "FAMILY_NAME",
             .Field = "FAMILY_ANAME",
             .Kind = C::Edit,
             .ACaption = "إسم العائلة",
             .LCaption = "Family Name"},
            {.Id = "TELEPHONE",
             .Field = "TELEPHONE",
             .Kind = C::Edit,
             .ACaption = "تليفون",
             .LCaption = "Phone"},
            {.Id = "FAX",
             .Field = "FAX",
             .Kind = C::Edit,
             .ACaption = "واتس آب",
             .LCaption = "WhatsApp"},
            {.Id = "E_MAIL",
             .Field = "E_MAIL",
             .Kind = C::Edit,
             .ACaption = "البريد الإلكتروني",
             .LCaption = "E-Mail"},
            {.Id = "ADDRESS",
             .Field = "ADDRESS",
             .Kind = C::Edit,
             .ACaption = "العنوان",
             .LCaption = "Address"},
            {.Id = "BIRTH_DATE",
             .Field = "BIRTH_DATE",
             .Kind = C::Date,
             .ACaption = "تاريخ الميلاد",
             .LCaption = "Birth Date"},
            {.Id = "DISTR_IDENT",
             .Field = "DISTR_IDENT",
             .Kind = C::Edit,
             .ACaption = "رقم البطاقة",
             .LCaption = "ID No",
             .Size = Distr_Form_Ident_Size},
            {.Id = "IDENT_PLACE",
             .Field = "IDENT_APLACE",
             .Kind = C::Edit,
             .ACaption = "جهة الصدور",
             .LCaption = "Ident. Place"},
            {.Id = "BANK_AC",
             .Field = "SM_ID",
             .Kind = C::Edit,
             .ACaption = "رقم حساب البنك",
             .LCaption = "Bank AC No"},
            {.Id = "TAX_NO",
             .Field = "AP_AC_ID",
             .Kind = C::Edit,
             .ACaption = "الرقم الضريبي",
             .LCaption = "Tax No"},
            {.Id = "NOTES",
             .Field = "NOTES",
             .Kind = C::Edit,
             .ACaption = "ملاحظات",
             .LCaption = "Notes"},
            {.Id = "CAN_NOT_RETURN",
             .Field = "CAN_NOT_RETURN",
             .Kind = C::Check,
             .ACaption = "لا يمكن الإرجاع",
             .LCaption = "Can Not Return"},
            {.Id = "AREA_ID",
             .Field = "AREA_ID",
             .Kind = C::Foreign,
             .ACaption = "رقم منطقة البيع",
             .LCaption = "Sales Area Id.",
             .Dict_Id = "AR_SALESAREA"},
            {.Id = "SPONSOR_ID",
             .Field = "SPONSOR_ID",
             .Kind = C::Foreign,
             .ACaption = "رقم الراعى",
             .LCaption = "Sponsor ID",
             .Dict_Id = "DS_DISTR"},
            {.Id = "SERVICE_CENTER",
             .Field = "SERVICE_CENTER",
             .Kind = C::Foreign,
             .ACaption = "رقم مركز خدمة",
             .LCaption = "Service Center",
             .Dict_Id = "SA_SA_LOC",
             .Display = true},
            {.Id = "JOIN_DATE",
             .Field = "JOIN_DATE",
             .Kind = C::Date,
             .ACaption = "تاريخ الإنضمام",
             .LCaption = "Join Date",
             .Display = true},
            {.Id = "DIRECTOR_ID",
             .Field = "DIRECTOR_ID",
             .Kind = C::Edit,
             .ACaption = "رقم الموجه",
             .LCaption = "Director ID",
             .Display = true},
            {.Id = "DISTR_TYPE_ID",
             .Field = "CURRENT_DISTR_TYPE_ID",
             .Kind = C::Foreign,
             .ACaption = "نوع الموزع",
             .LCaption = "Distr. Type",
             .Dict_Id = "DS_DISTR_TYPE",
             .Display = true},
            {.Id = "LAST_INV_DATE",
             .Field = "LAST_INV_DATE",
             .Kind = C::Date,
             .ACaption = "تاريخ آخر فاتورة",
             .LCaption = "Last Inv. Date",
             .Display = true},
            {.Id = "DISTR_STATUS",
             .Field = "DISTR_STATUS",
             .Kind = C::Combo,
             .ACaption = "الحالة",
             .LCaption = "Distr. Status",
             .Display = true},
            {.Id = "DISTR_LEVEL",
             .Field = "DISTR_LEVEL",
             .Kind = C::Number,
             .ACaption = "المستوى",
             .LCaption = "Level",
             .Display = true},
            {.Id = "TOTAL_BP",
             .Field = "",
             .Kind = C::Number,
             .ACaption = "إجمالي النقاط",
             .LCaption = "Total_BP",
             .Decimals = 2,
             .Saved = false,
             .Display = true},
            {.Id = "TOTAL_BV",
             .Field = "",
             .Kind = C::Number,
             .ACaption = "إجمالي القيمة التجارية",
             .LCaption = "Total_BV",
             .Decimals = 2,
             .Saved = false,
             .Display = true},
            {.Id = "PD_RATIO",
             .Field = "",
             .Kind = C::Number,
             .ACaption = "نسبة العمولة",
             .LCaption = "PD Ratio",
             .Decimals = 2,
             .Saved = false,
             .Display = true},
            {.Id = "REG_FEES",
             .Field = "REG_FEES",
             .Kind = C::Number,
             .ACaption = "قيمة الإشتراك",
             .LCaption = "Reg. Fees",
             .Decimals = 2,
             .Display = true},
            {.Id = "PAID_FEES",
             .Field = "PAID_FEES",
             .Kind = C::Number,
             .ACaption = "الإشتراك المدفوع",
             .LCaption = "Paid Fees",
             .Decimals = 2,
             .Display = true},
            {.Id = "FEES_TYPE",
             .Field = "FEES_TYPE",
             .Kind = C::Radio,
             .ACaption = "دفع الإشتراك",
             .LCaption = "Fees Payment",
             .Radio = cash_credit},
            {.Id = "KIT_ST_VOU_ID",
             .Field = "KIT_ST_VOU_ID",
             .Kind = C::Edit,
             .ACaption = "سند الباقة الأولية",
             .LCaption = "Starter Kit Vou Id",
             .Display = true},
            {.Id = "DS_SHIPMENT",
             .Field = "DS_SHIPMENT",
             .Kind = C::Foreign,
             .ACaption = "الشحنة",
             .LCaption = "Shipment",
             .Dict_Id = "DS_SHIPMENT",
             .Display = true},
            {.Id = "REG_FEES_TAX",
             .Field = "",
             .Kind = C::Number,
             .ACaption = "ضريبة الإشتراك",
             .LCaption = "Reg. Fees Tax",
             .Decimals = 2,
             .Saved = false,
             .Display = true},
            {.Id = "REG_FEES_AFTER_TAX",
             .Field = "",
             .Kind = C::Number,
             .ACaption = " الإشتراك بعد الضريبة",
             .LCaption = "Reg. Fees after Tax",
             .Decimals = 2,
             .Saved = false,
             .Display = true},
            {.Id = "DS_SHIPMENT_COMP",
             .Field = "DS_SHIPMENT_COMP",
             .Kind = C::Edit,
             .ACaption = "",
             .LCaption = "",
             .Hidden = true},
            {.Id = "DS_SHIPMENT_PLACE",
             .Field = "DS_SHIPMENT_PLACE",
             .Kind = C::Edit,
             .ACaption = "",
             .LCaption = "",
             .Hidden = true},
            {.Id = "GROUP_ID",
             .Field = "GROUP_ID",
             .Kind = C::Foreign,
             .ACaption = "رقم المجموعة",
             .LCaption = "Group No",
             .Dict_Id = "DS_GROUP",
             .Hidden = true},
            {.Id = "HELD",
             .Field = "HELD",
             .Kind = C::Check,
             .ACaption = "ايقاف التعامل",
             .LCaption = "Hold",
             .Hidden = true},
            {.Id = "DETAILED_CTRL",
             .Field = "DETAILED",
             .Kind = C::Check,
             .ACaption = "تفصيلي",
             .LCaption = "Detailed",
             .Hidden = true},
            {.Id = "LEVEL",
             .Field = "ID_LEVEL",
             .Kind = C::Edit,
             .ACaption = "المستوى",
             .LCaption = "ID Level",
             .Hidden = true},
            {.Id = "DISTR_ORDER",
             .Field = "DISTR_ORDER",
             .Kind = C::Number,
             .ACaption = "",
             .LCaption = "",
             .Hidden = true},
            {.Id = "DISTR_ICODE",
             .Field = "ICODE",
             .Kind = C::Edit,
             .ACaption = "",
             .LCaption = "",
             .Hidden = true},
            {.Id = "YEAR_STATUS",
             .Field = "YEAR_STATUS",
             .Kind = C::Edit,
             .ACaption = "",
             .LCaption = "",
             .Hidden = true},
            {.Id = "YEAR_DISTR_TYPE",
             .Field = "YEAR_DISTR_TYPE",
             .Kind = C::Edit,
             .ACaption = "",
             .LCaption = "",
             .Hidden = true},
            {.Id = "LAST_RENEWAL_DATE",
             .Field = "LAST_RENEWAL_DATE",
             .Kind = C::Date,
             .ACaption = "",
             .LCaption = "",
             .Hidden = true},
            {.Id = "SHIFT_ID",
             .Field = "SHIFT_ID",
             .Kind = C::Edit,
             .ACaption = "",
             .LCaption = "",
             .Hidden = true},
            {.Id = "MAX_SON_ORDER",
             .Field = "",
             .Kind = C::Number,
             .ACaption = "",
             .LCaption = "",
             .Saved = false,
             .Hidden = true},
            {.Id = "TERMS",
             .Field = "ATERMS",
             .Kind = C::Edit,
             .ACaption = "شروط الدفع",
             .LCaption = "Payment Terms",
             .Hidden = true,
             .Page = 1},
            {.Id = "CREDIT_LIMIT",
             .Field = "CR_LMT_TYP",
             .Kind = C::Edit,
             .ACaption = "حد المديونية",
             .LCaption = "Cedit Limit",
             .Hidden = true,
             .Page = 1},
            {.Id = "CREDIT_AMOUNT",
             .Field = "CRE_LIMIT",
             .Kind = C::Number,
             .ACaption = "",
             .LCaption = "",
             .Hidden = true,
             .Page = 1},
            {.Id = "DUE_DAYS",
             .Field = "",
             .Kind = C::Number,
             .ACaption = "مدة الاستحقاق",
             .LCaption = "Due Days",
             .Saved = false,
             .Hidden = true,
             .Page = 1},
            {.Id = "AR_AC_ID",
             .Field = "AR_AC_ID",
             .Kind = C::Foreign,
             .ACaption = "الحساب",
             .LCaption = "A/R Account",
             .Dict_Id = "AR_ACC",
             .Page = 1},
        },
        {},
        nullptr,
        true,
        "LONG_NAME",
        {
            {"البيانات الرئيسية", "Basic Information", 16},
            {"بيانات المقبوضات", "A/R - A/P Information"},
        },
    };
    return member;
}

// A parameter that does not exist reads as an empty text, so callers cannot tell it from a blank
// one.
std::string Distr_Form_Param(TC_SA_Params& params, std::string_view key) {
    const O_Abs_Property* prop = params.Param_By_Key(key);
    return prop != nullptr ? Trim_Text(prop->AsText()) : std::string();
}

// A missing parameter reads as 0, which suits the callers that test for a value above 0.
long double Distr_Form_Param_Num(TC_SA_Params& params, std::string_view key) {
    const O_Abs_Property* prop = params.Param_By_Key(key);
    return prop != nullptr ? prop->AsNum() : 0;
}

// On is exactly the text "1"; a missing parameter, a blank one or another text such as "Y" is off.
bool Distr_Form_Param_On(TC_SA_Params& params, std::string_view key) {
    return Distr_Form_Param(params, key) == "1";
}

// The status list: the stored letters with their texts.
void Distr_Form_Status_List(O_ComboBox* status) {
    // The stored value is a one-letter text made from the status. Both captions are given here, so
    // the list can follow the form's language.
    for (T_Distr_Status value :
         {dsNewRecruit, dsNewActiveRecruit, dsNewActive, dsActive, dsInActive, dsTerminated}) {
        const std::string letter(1, Distr_Status_Char(value));
        status->Add_Item(letter, letter, Distr_Status_Text(value, ARABIC),
                         Distr_Status_Text(value, LATIN));
    }
}

// The bilingual text control also reads and writes the Latin column.
void Distr_Form_Bilingual(O_Control* control, const char* latin_field) {
    control->set_Fld_Name_Latin(latin_field);
    // As a single-value control it would hold one text for both languages, and the Latin column
    // would have no text of its own.
    control->set_Single_Value(Logic_False);
}

}  // namespace

TB_DS_DISTR::TB_DS_DISTR(plat::Component* owner) : TDS_Master_Form(owner, Distr_Form_Member()) {}

TB_DS_DISTR::~TB_DS_DISTR() = default;

// An id without a control reads as empty, just like a blank control.
std::string TB_DS_DISTR::Text(const char* id) const {
    const O_Control* control = Ctrl(id);
    return control != nullptr ? Trim_Text(control->AsText()) : std::string();
}

// The order matters: the base design makes the controls that the later lines look up by id,
// F_Extra must exist before its key is linked, and the rules come last because they attach to what
// has been made here.
void TB_DS_DISTR::Design() {
    TDS_Master_Form::Design();
    Key()->Caption().Assign("رقم الموزع", "Distr ID");
    Distr_Form_Bilingual(Ctrl("FAMILY_NAME"), "FAMILY_LNAME");
    Distr_Form_Bilingual(Ctrl("IDENT_PLACE"), "IDENT_LPLACE");
    Distr_Form_Bilingual(Ctrl("TERMS"), "LTERMS");
    // The cast rests on DISTR_STATUS being declared as C::Combo in the member table.
    Distr_Form_Status_List(static_cast<O_ComboBox*>(Ctrl("DISTR_STATUS")));
    auto* extra_button = plat::Make<O_UserBtn>(this);
    extra_button->set_Name("EXTRA_DATA_BTN");
    extra_button->set_Parent(this);
    // Centred on the key's row: clear of the key on the left (English) and on the right (Arabic).
    extra_button->SetBounds((Width() - Distr_Form_Button_Width) / 2, 40, Distr_Form_Button_Width,
                            24);
    extra_button->Caption().Assign("بيانات إضافية", "Extra Data");
    // Start_Form hides this button when the extra table does not exist.
    extra_button->set_OnClick([this](plat::Component*) {
        if (F_Extra == nullptr) return;
        // The dialog speaks the form's language, which may have changed since it was made.
        F_Extra->Set_Lang(Language());
        F_Extra->ShowModal();
    });
    Add_Name_Beside("AREA_ID", "AREA_NAME");
    Add_Name_Beside("AR_AC_ID", "AR_AC_NAME");
    F_Extra = plat::Make<TDS_DISTR_EXTRA_Data>(this);
    // The dialog holds the key control and not a copy of the id, so an id drawn during the save is
    // the one its row is saved under.
    F_Extra->distr_ctrl = Key();
    set_Update_By_Key(Logic_True);
    Add_Rules();
}

// Splits the place of one code control between the code and its name, so the row keeps its outer
// width: a code of 380 shrinks to 255, then come a gap of 5 and the name of 120.
void TB_DS_DISTR::Add_Name_Beside(const char* code_id, const char* name_id) {
    // The code's name in the form's language beside it, filled when the code is loaded or
    // entered; never saved.
    O_Control* code = Ctrl(code_id);
    code->SetBounds(code->Left(), code->Top(), code->Width() - Distr_Form_Name_Width - 5,
                    code->Height());
    auto* name = plat::Make<O_EDIT>(this);
    name->set_Name(name_id);
    // The code's parent and not the form: AR_AC_ID stands on the second page, and its name must go
    // there with it.
    name->set_Parent(code->Parent());
    name->set_ID(name_id);
    name->set_Caption_Width(0);
    name->SetBounds(code->Left() + code->Width() + 5, code->Top(), Distr_Form_Name_Width,
                    code->Height());
    name->set_External_Ctrl(true);
    // Ties the name to its code control; Start_Form later calls Adjust_Slave_Ctrls so that it
    // follows the code's dictionary.
    name->set_Master_Ctrl_ID(code_id);
    name->set_Single_Value(Logic_False);
    name->set_Fld_Name("ANAME");
    name->set_Fld_Name_Latin("LNAME");
    // ANAME and LNAME belong to the record behind the code. The distributor's own row has columns
    // of the same names, which this text must not overwrite.
    name->set_Saved2Disk(false);
    name->Force_Mode(CONTROL_IS_ALWAYS_DISPLAYED);
}

// Loads on the first call and keeps the result. The same call sets F_Shift_Id and F_Shift_Date, so
// code that uses either must have called Params() before, even when it needs no parameter.
TC_SA_Params& TB_DS_DISTR::Params() {
    if (!F_Params) {
        F_Params.reset(plat::Make<TC_SA_Params>(nullptr, session_id()));
        F_Params->Load_Parameters();
        // The open shift: today and no id without one; an empty date is today.
        if (Get_Open_Shift(session_id(), Get_Session_User_Id(session_id()), F_Shift_Id,
                           F_Shift_Date) != 0)
            F_Shift_Id.clear();
        // Besides a blank date, one made of zeros, such as "00000000", counts as empty. The test
        // also follows a failed read of the shift, so the date is usable either way.
        if (Trim_Text(F_Shift_Date).empty() || Has_No_Nonzero_Digit(F_Shift_Date))
            F_Shift_Date = Today_Date_Text();
    }
    return *F_Params;
}

// The kernel's check answers 0 for an existing table; this turns it into a plain yes or no.
bool TB_DS_DISTR::Has_Extra_Table() { return Distr_Extra_Table_Exists(session_id()) == 0; }

// Null when no shipment form is open or when what is found is not an O_Form; the callers treat
// both as no shipment.
O_Form* TB_DS_DISTR::Shipment_Form() const {
    return dynamic_cast<O_Form*>(Find_Open_Form_By_Id("T_DS_SHIPMENT"));
}

// Fits the designed form to the user, the parameters and the database. Parts are hidden or locked
// here rather than left out of Design, so that code which reads them by id still finds them.
void TB_DS_DISTR::Start_Form() {
    TC_SA_Params& params = Params();
    auto* extra_button = dynamic_cast<plat::Control*>(Find_Component("EXTRA_DATA_BTN"));
    const bool extra = Has_Extra_Table();
    if (extra_button != nullptr) extra_button->set_Visible(extra);
    // The rights the menu gave stay with an administrator of the program.
    if (Current_User().Is_Admin() != Logic_True) {
        // Both rights are withdrawn before Set_Buttons_By_Perms, which carries them over to the
        // buttons. Other rights, such as adding, are left as they were.
        set_perm_item(ptUPD_PERM, Logic_False);
        set_perm_item(ptDEL_PERM, Logic_False);
        Set_Buttons_By_Perms();
    }
    // A value above 0 fixes the way of payment, so the choice is shown but not open.
    // Initial_Fees_Type takes the value itself from the same parameter.
    if (Distr_Form_Param_Num(params, "DS_FEES_TYPE") > 0)
        Force_Master_Ctrl_Mode(Ctrl("FEES_TYPE"), CONTROL_IS_ALWAYS_DISPLAYED);
    // The control is hidden, not removed, so Text("BANK_AC") still works in the load and the save.
    if (params.DS_USE_SELF_CONTRACTOR() == Logic_True)
        Force_Master_Ctrl_Mode(Ctrl("BANK_AC"), CONTROL_IS_ALWAYS_HIDDEN);
    // The fee tax controls keep their rows on the page and are shown only with the parameter.
    const bool tax = Distr_Form_Param_On(params, "DS_SHOW_TAX_IN_INVOICE");
    // Calc_Fees_Tax fills these two whether or not they are shown, and Write_Fees_Invoice reads
    // its tax from the first.
    for (const char* id : {"REG_FEES_TAX", "REG_FEES_AFTER_TAX"})
        Force_Master_Ctrl_Mode(Ctrl(id),
                               tax ? CONTROL_IS_ALWAYS_DISPLAYED : CONTROL_IS_ALWAYS_HIDDEN);
    // A width that is set is cut to whole characters and to the column's size: 14 gives 14, 80
    // gives 50. Without the parameter the size from the member table stays.
    if (const long double width = Distr_Form_Param_Num(params, "DS_ID_CARD_WIDTH"); width > 0)
        Ctrl("DISTR_IDENT")
            ->set_SizeInChar(std::min(static_cast<int>(width), Distr_Form_Ident_Size));
    // The dialog's start is run here although the dialog is not shown yet: the fill and the save
    // of its row depend on the column bindings that FormStart settles for the country, and the
    // user may not open it at all. The session id goes in first.
    if (extra) {
        F_Extra->set_session_id(session_id());
        F_Extra->FormStart(F_Extra);
    }
    Ctrl("FAX")->set_edit_color_forced(plat::color::yellow);
    // AREA_ID's and AR_AC_ID's dictionaries are bound by now: their name controls follow them.
    Adjust_Slave_Ctrls();
}

// Goes from the open shipment form to its "DS_Shipment" control. With either of them absent the
// result is empty, so a distributor entered on his own starts without a shipment.
std::string TB_DS_DISTR::Shown_Shipment() const {
    O_Form* shipment = Shipment_Form();
    auto* shown = shipment != nullptr
                      ? dynamic_cast<O_Control*>(shipment->Find_Component("DS_Shipment"))
                      : nullptr;
    return shown != nullptr ? Trim_Text(shown->AsText()) : std::string();
}

// The parameter counts from 1 and the radio from 0: 1 gives 0 (cash), 2 gives 1 (credit), and 0 or
// a missing parameter gives cash. A filled shipment overrides this with credit.
int TB_DS_DISTR::Initial_Fees_Type() {
    int fees_type = 0;
    if (const long double kind = Distr_Form_Param_Num(Params(), "DS_FEES_TYPE"); kind > 0)
        fees_type = static_cast<int>(kind) - 1;
    return Text("DS_SHIPMENT").empty() ? fees_type : 1;
}

// The tax is a percentage on top of the fee: a fee of 200 at 14 percent gives a tax of 28 and 228
// after tax. Nothing is rounded here, and without the parameter the tax is 0.
void TB_DS_DISTR::Calc_Fees_Tax() {
    const long double fees = Ctrl("REG_FEES")->AsNum();
    const long double tax = fees * Distr_Form_Param_Num(Params(), "DS_INV_TAX_PERCENT") / 100;
    Ctrl("REG_FEES_TAX")->set_AsNum(tax);
    Ctrl("REG_FEES_AFTER_TAX")->set_AsNum(fees + tax);
}

// Hung on After_Key by Add_Rules. The id level and the detailed mark are worked out for a new id
// too; what follows the RecExist test is for a stored distributor.
void TB_DS_DISTR::Show_Loaded_Distr() {
    const O_Dict* dict = get_dict("DS_DISTR");
    // Without the dictionary the level falls back to 1.
    const int level = dict != nullptr ? dict->Format().Get_Level(Key()->AsText()) : 1;
    Ctrl("LEVEL")->set_AsText(std::to_string(level));
    Set_Detailed(Key(), Ctrl("DETAILED_CTRL"));
    if (RecExist() != Logic_True) return;
    const std::string sid = session_id();
    Calc_Fees_Tax();
    // The pointer may be null; period 0 is then passed below.
    const o_periods_basic* periods = Get_Comp_Periods(sid, "SA");
    T_DS_Net_BP_BV totals;
    // The totals are taken by ICODE for the branch, in the last open period. Their controls have
    // no column, so the figures are worked out again at each load.
    Calc_Subtree_Period_BP_BV(sid, Text("DISTR_ICODE"), periods ? periods->Last_Open() : 0, "",
                              totals);
    Ctrl("TOTAL_BP")->set_AsNum(totals.BP);
    Ctrl("TOTAL_BV")->set_AsNum(totals.BV);
    // The ratio follows from the points just read, so this line must stay after the totals.
    Ctrl("PD_RATIO")->set_AsNum(PD_Bonus_Ratio_For_BP(sid, totals.BP));
    // The sponsor of a stored distributor is shown but not open to change: his order and ICODE
    // were claimed under that sponsor.
    Ctrl("SPONSOR_ID")->Put_Mode(CONTROL_IS_DISPLAYED);
    // A distributor with others below him cannot be deleted from here, as they would be left
    // without their sponsor.
    if (Count_Distr_Children(sid, Trim_Text(Key()->AsText())) > 0)
        Set_Button_Status("SYS_BTN_DELETE", Logic_False);
    if (Has_Extra_Table()) {
        F_Extra->fill_distr_extra_data_form();
        // The account in the distributor's own row wins over the one in the extra row when it is
        // filled. The copy must follow the fill, which would otherwise overwrite it.
        if (!Text("BANK_AC").empty()) F_Extra->BANK_AC->set_AsText(Text("BANK_AC"));
    }
}

// Hangs the checks, initial values and save hooks on what Design has made. The handlers run long
// after this method has returned, so they capture the form's pointer, and the local helper taken
// goes into them by value, not by reference.
void TB_DS_DISTR::Add_Rules() {
    O_Control* name = dynamic_cast<O_Control*>(Find_Component("LONG_NAME"));
    name->Caption().Assign("الإسم", "Name");
    After_Key.push_back([this] { Show_Loaded_Distr(); });

    // A value another distributor holds is told; `refuse` says whether it is refused.
    auto taken = [this](const char* column, const std::string& value, const char* a_text,
                        const char* l_text) {
        // A blank value is not looked up, so several distributors may leave a field empty. The
        // key's id goes along so that a distributor's own row does not count against him.
        if (value.empty() ||
            !Distr_Value_Taken(session_id(), column, value, Trim_Text(Key()->AsText())))
            return false;
        Show_Info_Msg(Language(), a_text, l_text);
        return true;
    };
    // An invalid name is refused, while a duplicate is just told, since two people may share a
    // name; the answer of taken is therefore not used.
    name->set_OnValidate([this, taken](O_Control* sender, T_Logic& ok) {
        const std::string text = Trim_Text(sender->AsText());
        if (Check_Distr_Name(text) != 0) {
            Show_Error_Msg(Language(), Distr_Msg_Invalid_Name);
            ok = Logic_False;
            return;
        }
        // Compares with the name column of the form's language.
        taken(Language() == ARABIC ? "ANAME" : "LNAME", text, "الإسم مكرر", "Name is exist");
    });
    // The format is the one check here; unlike the full name, a family name that others have
    // brings no notice.
    Ctrl("FAMILY_NAME")->set_OnValidate([this](O_Control* sender, T_Logic& ok) {
        if (Check_Distr_Name(Trim_Text(sender->AsText())) == 0) return;
        Show_Error_Msg(Language(), Distr_Msg_Invalid_Name);
        ok = Logic_False;
    });
    // The duplicate notice comes first and does not refuse; the format check after it does, so one
    // number can bring up two messages. A blank telephone passes.
    Ctrl("TELEPHONE")->set_OnValidate([this, taken](O_Control* sender, T_Logic& ok) {
        const std::string phone = Trim_Text(sender->AsText());
        if (phone.empty()) return;
        taken("TELEPHONE", phone, "التليفون مكرر", "Telephone is exist");
        if (const int code = Check_Mobile_No(phone); code != 0) {
            Show_Error_Msg(Language(), code);
            ok = Logic_False;
        }
    });
    // The identity number, the bank account and the tax number each against their own column.
    for (const auto& [id, column] :
         {std::pair{"DISTR_IDENT", "DISTR_IDENT"}, std::pair{"BANK_AC", "SM_ID"},
          std::pair{"TAX_NO", "AP_AC_ID"}}) {
        // own_column copies the pointer to the column name, a literal that stays valid; the loop's
        // own binding is gone when the handler runs.
        Ctrl(id)->set_OnValidate([taken, own_column = column](O_Control* sender, T_Logic& ok) {
            // taken stands first in the condition, so the message appears whatever the country is;
            // the value is refused just for "IND".
            if (taken(own_column, Trim_Text(sender->AsText()), "رقم البطاقة مكرر مكرر",
                      "Ident. is exist") &&
                DS_Country() == "IND")
                ok = Logic_False;
        });
    }
    // AREA_ID's and AR_AC_ID's validations also show the name beside them.
    for (const char* id : {"SPONSOR_ID", "GROUP_ID", "AR_AC_ID", "AREA_ID"}) {
        Ctrl(id)->set_OnValidate([this, id](O_Control* sender, T_Logic& ok) {
            // Compared as a string_view, since == on two char pointers would compare addresses. An
            // unchanged sponsor is not checked again, while the other three ids are checked at
            // each validation.
            if (std::string_view(id) == "SPONSOR_ID" && sender->Is_Value_Changed() != Logic_True)
                return;
            // A refused id is told, not only kept from leaving the field.
            if (const int code = Valid_Foreign_Id(sender, Logic_False, nullptr); code != 0) {
                Show_Error_Msg(Language(), code);
                ok = Logic_False;
            }
        });
    }
    Ctrl("DS_SHIPMENT")->set_OnValidate([this](O_Control* sender, T_Logic&) {
        if (sender->Empty_Data() != Logic_True &&
            Valid_Foreign_Id(sender, Logic_False, nullptr) == 0)
            Show_Error_Msg(Language(), Distr_Form_Bad_Shipment);
    });
    // Keeps the tax and the amount after tax in step with an edited fee.
    Ctrl("REG_FEES")->set_OnValidate([this](O_Control*, T_Logic&) { Calc_Fees_Tax(); });

    // Initial values.
    auto initial = [this](const char* id, std::function<void(O_Control*)> value) {
        // The function is moved into the handler, which outlives this call and gets the control to
        // fill as its argument.
        Ctrl(id)->set_OnInitData([value = std::move(value)](O_Control* c) { value(c); });
    };
    initial("DISTR_STATUS", [](O_Control* c) { c->set_AsText("N"); });
    initial("SERVICE_CENTER",
            [this](O_Control* c) { c->set_AsText(Distr_Form_Param(Params(), "SA_DEF_SL_LOC")); });
    // With the parameter off the handler does nothing, and the sponsor is left for the operator to
    // enter.
    initial("SPONSOR_ID", [this](O_Control* c) {
        if (Distr_Form_Param_On(Params(), "DS_PORLA_DEF_SPONSOR"))
            c->set_AsText(Distr_Form_Param(Params(), "DS_PORLA_DISTR"));
    });
    for (const char* id : {"JOIN_DATE", "LAST_RENEWAL_DATE"})
        initial(id, [this](O_Control* c) {
            // Called for its side effect: F_Shift_Date is set on the first Params() call.
            Params();
            c->set_AsDate(F_Shift_Date);
        });
    initial("SHIFT_ID", [this](O_Control* c) {
        // Here it is F_Shift_Id that the call provides; it is empty when no open shift could be
        // read.
        Params();
        c->set_AsText(F_Shift_Id);
    });
    initial("REG_FEES",
            [this](O_Control* c) { c->set_AsNum(Distr_Form_Param_Num(Params(), "DS_REG_FEES")); });
    // The shipment of an open shipment form; the fees then on credit.
    initial("DS_SHIPMENT", [this](O_Control* c) { c->set_AsText(Shown_Shipment()); });
    // The cast rests on FEES_TYPE being declared as C::Radio; the position set here is also the
    // value that is stored.
    initial("FEES_TYPE", [this](O_Control* c) {
        static_cast<o_radiogroupbox*>(c)->set_RadioChecked(Initial_Fees_Type());
    });
    initial("HELD", [](O_Control* c) { c->set_AsLogic(Logic_False); });
    initial("DETAILED_CTRL", [](O_Control* c) { c->set_AsLogic(Logic_True); });

    O_DEFrmProp* prop = Properties();
    prop->OnStartForm = [this](plat::Component*) { Start_Form(); };
    // The dialog is a form of its own, so it has to be cleared along with this one. Otherwise
    // save_distr_extra would write the former distributor's data to the next one's row.
    prop->OnClear = [this](plat::Component*) {
        if (Has_Extra_Table()) F_Extra->Clear_Form();
    };
    // The hook answers in T_Logic, the method in error numbers: 0 lets the save go on, another
    // number stops it. After_Save is bridged in the same way.
    prop->Before_Save = [this](T_Logic& ok) { ok = Bool_To_Logic(Distr_Before_Save() == 0); };
    // The next id of the branch prefix, drawn at the insert of the row.
    Draw_Key_Event = [this](O_CustomControl& key) {
        Put_Control_Text(key, Next_Distr_Id(session_id(), DS_Branch_Prefix()));
        return 0;
    };
    prop->After_Save = [this](T_Logic& ok) { ok = Bool_To_Logic(Distr_After_Save() == 0); };
    prop->After_Commit = [this](plat::Component*) {
        // Only the save of a new distributor: a later commit (a delete) neither tells nor prints.
        const bool saved_new = F_New, drawn = F_Id_Drawn;
        // Cleared as soon as they are copied, so the messages and the print below work with this
        // save's answers while the next commit starts from false.
        F_New = F_Id_Drawn = false;
        if (!saved_new) return;
        // An id the save gave is told: the operator has no other way to learn it.
        if (drawn) {
            std::string a_text, l_text;
            Get_Caption_Texts("S_SAVE_WITH_NO", a_text, l_text,
                              "تم الحفظ برقم :", "Saved With No :");
            // Read from the key at this point, after the commit, because the number was not known
            // before the row's insert.
            const std::string id = Trim_Text(Key()->AsText());
            Show_Info_Msg(Language(), a_text + id, l_text + id);
        }
        // The print waits for the commit, so no registration goes out for a distributor who was
        // not stored.
        if (Distr_Form_Param_On(Params(), "DS_PRN_DISTR_REG")) Print_Distr_Registration(*this);
    };
    // The extra row goes with the distributor; if it cannot be deleted, ok turns false and the
    // whole deletion counts as failed.
    prop->After_Delete = [this](T_Logic& ok) {
        if (Has_Extra_Table() && F_Extra->del_distr_extra() != 0) ok = Logic_False;
    };
    // Both searches offer detailed groups only.
    for (const char* id : {"GROUP_ID", "AR_AC_ID"})
        Ctrl(id)->set_Search_Query_Filter_Event([this](O_CustomControl*, O_Flds&) {
            Ctrl("GROUP_ID")->set_SQL_Where("DETAILED = \"1\"");
        });
}

// Prepares the values that the row takes with it: the place under the sponsor, the level, the paid
// fee, the year status and the renewal date. A non-zero result stops the save. F_New and
// F_Id_Drawn are set here and read by Distr_After_Save and After_Commit, so this must run before
// them.
int TB_DS_DISTR::Distr_Before_Save() {
    const std::string sid = session_id();
    Params();  // the open shift's date too
    // Settled before the row is written; the later hooks need to know how the save began.
    F_New = RecExist() != Logic_True;
    const std::string sponsor = Text("SPONSOR_ID");
    const std::string centre = Text("SERVICE_CENTER");
    // The place is claimed under the sponsor's row lock in the save's transaction; a new
    // distributor takes the first free order whatever a failed attempt left in the control.
    int order = F_New ? 0 : Ctrl("DISTR_ORDER")->AsInt();
    std::string icode;
    // order and icode are handed over to be filled in. For a new distributor the own id is sent as
    // empty, since the key may hold no number yet.
    if (const int claimed = Claim_Distr_Place(sid, F_New ? "" : Trim_Text(Key()->AsText()), sponsor,
                                              centre, order, icode);
        claimed != 0) {
        Show_Error_Msg(Language(), claimed);
        return claimed;
    }
    // Written back to hidden controls, through which the base form saves them with the row.
    Ctrl("DISTR_ORDER")->set_AsInt(order);
    Ctrl("DISTR_ICODE")->set_AsText(icode);
    O_Flds key, sponsor_row;
    key.Add_Text_Fld("DISTR_ID", sponsor);
    // A sponsor who cannot be read counts as level 0, which puts the distributor at level 1; under
    // a sponsor of level 3 he gets level 4.
    const bool has_sponsor =
        Get_Rec(sid, "DS_DISTR_TBL", &key, "DISTR_LEVEL", "", sponsor_row) == 0;
    Ctrl("DISTR_LEVEL")->set_AsInt((has_sponsor ? sponsor_row.get_int("DISTR_LEVEL") : 0) + 1);
    // A cash fee counts as paid in full at once. On credit PAID_FEES is left as it stands.
    if (Text("FEES_TYPE") == "0") Ctrl("PAID_FEES")->set_AsNum(Ctrl("REG_FEES")->AsNum());

    const std::string join_date = Ctrl("JOIN_DATE")->AsDate();
    const std::string comp = Get_Session_Comp_Id(sid);
    // Worked out from the join month and the period of the shift's date. That is why Params() is
    // called at the top: F_Shift_Date has no value before it.
    Ctrl("YEAR_STATUS")
        ->set_AsText(Distr_Saved_Year_Status(Text("YEAR_STATUS"), Distr_Join_Month(sid, join_date),
                                             Get_Date_Period_Num(sid, "SA", comp, F_Shift_Date),
                                             F_New));
    // A later save keeps the renewal date that is already there.
    if (F_New) Ctrl("LAST_RENEWAL_DATE")->set_AsDate(join_date);
    // An empty id reads as zeros in its padded format. The insert of the row draws it
    // (Draw_Key_Event), again when another station stored the same id first.
    F_Id_Drawn = Key()->Empty_Data() == Logic_True;

    // Carries the account to the dialog before Distr_After_Save writes the extra row, so that both
    // rows hold the same one. A blank account leaves the dialog's own value in place.
    if (Has_Extra_Table() && !Text("BANK_AC").empty())
        F_Extra->BANK_AC->set_AsText(Text("BANK_AC"));
    return 0;
}

// Does what needs the stored row and its id: the extra row for new and changed distributors alike,
// then for a new one the prefix check, the starter kit and the fee invoice. The first non-zero
// result is returned, which turns After_Save's ok to false and leaves out the steps after it.
int TB_DS_DISTR::Distr_After_Save() {
    // The insert should have drawn an id by now; without one the rows written below would have no
    // distributor to belong to.
    if (Key()->Empty_Data() == Logic_True) {
        Show_Error_Msg(Language(), Distr_Form_Empty_Key);
        return Distr_Form_Empty_Key;
    }
    if (Has_Extra_Table()) {
        if (const int saved = F_Extra->save_distr_extra(); saved != 0) return saved;
    }
    // A change of an existing distributor ends here, so his kit and his fee invoice are not issued
    // a second time.
    if (!F_New) return 0;
    // Tested on the final id, whether it was typed or drawn.
    if (const int prefix = Check_Branch_Prefix(Trim_Text(Key()->AsText())); prefix != 0) {
        Show_Error_Msg(Language(), prefix);
        return prefix;
    }
    if (const int issued = Issue_Starter_Kit(); issued != 0) return issued;
    return Write_Fees_Invoice();
}

int TB_DS_DISTR::Issue_Starter_Kit() {
    TC_SA_Params& params = Params();
    // With the parameter off there is no kit, and 0 lets the save go on to the invoice.
    if (params.Logic("DS_ALLOW_STARTER_KIT") != Logic_True) return 0;
    const std::string sid = session_id();
    // Filled by position, so the values must keep the order of the struct's members. The last one,
    // the voucher id, is also read back after the call.
    T_Distr_Starter_Kit kit{Distr_Form_Param(params, "DS_STARTER_KIT_PACKAGE"),
                            Distr_Form_Param(params, "SA_DEF_ST"),
                            Ctrl("JOIN_DATE")->AsDate(),
                            Trim_Text(Key()->AsText()),
                            Distr_Form_Param(params, "DS_STARTER_KIT_DOC_TYPE"),
                            Distr_Form_Param_On(params, "ST_Z_QTY"),
                            Text("KIT_ST_VOU_ID")};
    if (const int issued = Issue_Distr_Starter_Kit(this, sid, kit); issued != 0) {
        Show_Error_Msg(Language(), issued);
        return issued;
    }
    // The control gets the number as well, so that the form agrees with the row updated below.
    Ctrl("KIT_ST_VOU_ID")->set_AsText(kit.Voucher_Id);
    // The row, written before the kit, names its voucher.
    O_Flds keys, voucher;
    keys.Add_Text_Fld("DISTR_ID", Key()->AsText());
    voucher.Add_Text_Fld("KIT_ST_VOU_ID", kit.Voucher_Id);
    // The result becomes this method's own: a voucher that cannot be noted in the distributor's
    // row fails the save.
    return Update_Recs_No_Params(sid, "DS_DISTR_TBL", &keys, 0, voucher, "");
}

// Bills the registration fee of a new distributor. The writing call provides fees.Inv_Id, which
// the shipment's invoice list and the print use afterwards.
int TB_DS_DISTR::Write_Fees_Invoice() {
    TC_SA_Params& params = Params();
    // REG_FEES_TAX is read below as the invoice's tax, so it is brought up to date with the fee
    // here, even if no validation of the fee has run.
    Calc_Fees_Tax();
    T_Distr_Fees_Invoice fees;
    fees.Distr_Id = Trim_Text(Key()->AsText());
    fees.Service_Center = Text("SERVICE_CENTER");
    fees.Date = Ctrl("JOIN_DATE")->AsDate();
    fees.Store = Distr_Form_Param(params, "SA_DEF_ST");
    fees.Item = Distr_Form_Param(params, "DS_NEW_DISTR_FEES_ITEM");
    // Without a fees item there is nothing to bill: no invoice of an empty line is written.
    if (Trim_Text(fees.Item).empty()) return 0;
    // The radio's second position is credit; the same flag later picks "CR" or "CA" for the print.
    fees.Credit = Text("FEES_TYPE") == "1";
    fees.Shipment = Text("DS_SHIPMENT");
    fees.Fees = Ctrl("REG_FEES")->AsNum();
    fees.Tax = Ctrl("REG_FEES_TAX")->AsNum();
    // A failure is shown and returned before the shipment's list or the printer is touched.
    if (const int written = Write_Distr_Fees_Invoice(this, session_id(), fees); written != 0) {
        Show_Error_Msg(Language(), written);
        return written;
    }
    // The invoice joins the open shipment's invoice list once.
    if (O_Form* shipment = Shipment_Form())
        if (O_Column* column = Form_Grid_Column(*shipment, "INV_Grid", "INV_DOC_ID"))
            Add_Column_Text_Once(*column, fees.Inv_Id);
    // The type and the number together name the invoice row that the print reads back.
    Print_Distr_Fees_Invoice(session_id(), fees.Credit ? "CR" : "CA", fees.Inv_Id, fees.Item);
    return 0;
}

void Print_Distr_Fees_Invoice(std::string_view session_id, std::string_view inv_type,
                              std::string_view inv_id, std::string_view fees_item) {
    // The layout is filled from the invoice's header row and the fees item.
    O_Flds keys;
    // The key takes both columns, so a number is looked up within its own type, "CR" or "CA".
    keys.Add_Text_Fld("FLAG_TYPE", inv_type);
    keys.Add_Text_Fld("DOC_ID", inv_id);
    O_Flds invoice;
    // Without the row there is nothing to print; the function returns with no message.
    if (Get_Rec(session_id, "AR_INV_TBL", &keys, "*", "", invoice) != 0) return;
    // The fees item is added to the header's columns, so the layout can use both from one record.
    invoice.Add_Text_Fld("ITEM_ID", fees_item);
    Print_Preprinted_Flds(session_id, invoice, "DISTR_INVOICE", pdPrinter);
}

// Works on the open form itself, where the invoice print works on a row read back from the
// database.
void Print_Distr_Registration(TB_DS_DISTR& form) { Print_Form_Preprinted_Default(form); }

}  // namespace qzv
