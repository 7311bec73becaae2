/*
 * Describes the direct-selling parameter controls as one constant table and turns its entries into
 * controls on a form. Small builder functions fill an entry and then adjust it, so a table row
 * reads as a base entry wrapped in its exceptions. The table is built on first use and only read
 * afterwards; the lookup by key and the spans hand out views into it. A caller can make a sheet
 * for a tab, place entries on it and step down by the height given for each entry. The layout
 * rests on fixed pixel constants shared by radio groups, edits and check boxes.
 */
#include "directsales/desktop/ds_param_ctrls.h"

#include <algorithm>
#include <vector>

#include "core/system_params.h"
#include "core/text_basics.h"
#include "platform/gui/page_control.h"
#include "ui/controls/custom_control.h"
#include "ui/controls/data_control.h"
#include "ui/controls/edit_controls.h"
#include "ui/controls/page_control.h"
#include "ui/controls/radio_group.h"

namespace qzv {

namespace {

using K = T_Master_Ctrl;

// An entry whose component carries its key's name, or one of its own (name differs).
T_DS_Param_Ctrl Param_Entry(int tab, const char* name, const char* key, K kind, const char* a,
                            const char* l, const char* dict = "", bool hidden = false) {
    // The inner braces fill the field's first five members by position: component name, key, kind,
    // Arabic caption, Latin caption. Name and key have the same type, so swapping them would still
    // compile and would put the parameter under the wrong key. Starts_Checked is not given here
    // and keeps its default of false.
    T_DS_Param_Ctrl ctrl{tab, {name, key, kind, a, l}};
    ctrl.Field.Dict_Id = dict;
    ctrl.Field.Hidden = hidden;
    // The decimals follow from the kind: a Number such as DS_REG_FEES gets 2, an edit, check box,
    // date or radio group gets 0. Whole-number parameters are corrected afterwards by Param_Count.
    ctrl.Field.Decimals = kind == K::Number ? 2 : 0;
    return ctrl;
}
// Passes the key twice, as the component's name and as the key. Where the two differ the table
// calls Param_Entry directly, as for the component DS_CB_CASHTYPE with the key DS_CB_CASH_TYPE.
T_DS_Param_Ctrl Param_Of(int tab, const char* key, K kind, const char* a, const char* l,
                         const char* dict = "", bool hidden = false) {
    return Param_Entry(tab, key, key, kind, a, l, dict, hidden);
}
// Builds on Param_Of without a dictionary or hidden flag, then attaches the options. Their number
// matters later: Place_DS_Param_Ctrl makes one column per option, so three options share 340
// pixels at about 113 each, while the two of DS_PACKAGE_TYPE get 170 each.
T_DS_Param_Ctrl Param_Radio(int tab, const char* key, const char* a, const char* l,
                            T_Radio_Items items) {
    T_DS_Param_Ctrl ctrl = Param_Of(tab, key, K::Radio, a, l);
    ctrl.Field.Radio = std::move(items);
    return ctrl;
}
// A count of days, months, characters or invoices: a whole number.
T_DS_Param_Ctrl Param_Count(T_DS_Param_Ctrl ctrl) {
    // Takes back the two decimals that Param_Entry gives a Number, so DS_MAX_RET_DAYS goes from 2
    // to 0. The wrapper has to go around a finished entry; the kind and the other settings stay as
    // they were.
    ctrl.Field.Decimals = 0;
    return ctrl;
}
// Marks a finished entry as a display field and leaves the rest of it alone. The table uses it for
// DS_RET_TAX_PERCENT and DS_ITEMS_PRINTER.
T_DS_Param_Ctrl Param_Display(T_DS_Param_Ctrl ctrl) {
    ctrl.Field.Display = true;
    return ctrl;
}
// Sets a flag that has no effect until Place_DS_Param_Ctrl reads it and gives the control the
// initial value "1". It is used for the two forced-default check boxes, which are also flagged
// hidden, so their starting value matters even though they are not meant to be seen.
T_DS_Param_Ctrl Param_Checked(T_DS_Param_Ctrl ctrl) {
    ctrl.Starts_Checked = true;
    return ctrl;
}

// Shared by the forced service centre and the forced store, so that both check boxes carry the
// same Arabic caption.
constexpr const char* Forced_Default_A = "الالتزام بالاعتبارى ";
// The place of a choice (radio group) in its column: from the captions' left to the column's end.
constexpr int Param_Radio_Left = 20;
// Despite its name this width also bounds the edits and the check boxes: Place_DS_Param_Ctrl uses
// it for the three shapes. With the left edge at 20, a control ends at 360 at the latest, so a
// second column has to start beyond that.
constexpr int Param_Radio_Width = 340;
// DS_Param_Ctrl_Height adds its gap to this value, so a change here moves the controls below a
// radio group as well.
constexpr int Param_Radio_Height = 44;
// Leaves 340 - 200 = 140 pixels at most for the entry part of an edit. Raising it shrinks the
// entry by the same amount, because the total width stays capped.
constexpr int Param_Caption_Width = 200;

// Returns the same table on each call. It is a local static, so it is built when first asked for
// and does not depend on the order in which global objects of other files are initialised. Entries
// must stay grouped by ascending tab number, since the header promises tab order to those who walk
// through the span.
const std::vector<T_DS_Param_Ctrl>& Param_Ctrls() {
    static const std::vector<T_DS_Param_Ctrl> ctrls = {
        // Tab 1. The shared parameters read the forced service centre as SA_FORCE_DEF_SL.
        Param_Entry(1, "DS_DEF_SRV_CENTER", "SA_DEF_SL_LOC", K::Edit, "مركز الخدمة الاعتبارى",
                    "Default Service Center", "SA_SA_LOC"),
        Param_Checked(Param_Entry(1, "DS_FORCE_DEF_SC", "SA_FORCE_DEF_SL", K::Check,
                                  Forced_Default_A, "Force Default", "", true)),
        Param_Entry(1, "DEF_STORE", "SA_DEF_ST", K::Edit, "المخزن الاعتبارى", "Default Store",
                    "ST_STORE"),
        Param_Checked(Param_Entry(1, "FORCE_DEF_ST", "SA_FORCE_DEF_ST", K::Check, Forced_Default_A,
                                  "Force Default", "", true)),
        Param_Entry(1, "DS_LINK2CM", "DS_LINK2CB", K::Check, "مرتبط مع نظام النقدية",
                    "Link To Cashbox sys.", "", true),
        Param_Entry(1, "DS_REQ_ORG_VOU", "SA_REQ_ORG_VOU", K::Check,
                    "يسمح بترك رقم الفاتورة الاصلية فارغا عند الارتجاع",
                    "Allow empty Org Invoice at invoice return"),
        Param_Radio(1, "SA_XCEED_LMT", "يستطيع الموزع تخطى حد المديونية",
                    "Dsitributor Can Exceed Credit Limit",
                    {{"موافق", "Accept"}, {"غير موافق", "Do not accept"}, {"تحذير", "Warning"}}),
        Param_Radio(1, "SA_INV_MODE", "صرف المخزون", "Stock Issue",
                    {{"مع الفاتورة", "With Inv."},
                     {"قبل الفاتورة", "Before Inv."},
                     {"بعد الفاتورة", "After Inv."}}),
        Param_Radio(1, "DS_PACKAGE_TYPE", "هدايا البيع", "Sales Packages",
                    {{"بدون", "Without"}, {"وحدة هدية", "Package"}}),
        Param_Count(Param_Of(1, "DS_MAX_RET_DAYS", K::Number, "أقصى عدد أيام الإرتجاع للنقدي",
                             "Max Ret. Cash Days")),
        Param_Count(
            Param_Of(1, "DS_USER_ID_WIDTH", K::Number, "عرض كود المستخدم", "User id width")),
        Param_Count(Param_Of(1, "DS_MAX_CR_RET_DAYS", K::Number, "أقصى عدد أيام الإرتجاع الآجل",
                             "Max Ret. Credit Days")),
        Param_Of(1, "DS_PORLA_DISTR", K::Edit, "رقم عضوية Porla", "Porla Distr Id", "DS_DISTR"),
        Param_Radio(1, "DS_FEES_TYPE", "دفع الإشتراك", "Fees Payment",
                    {{"عام", "General"}, {"نقدي", "Cash"}, {"آجل", "Credit"}}),
        Param_Of(1, "DS_SHOW_ORDER_IN_INVOICE", K::Check, "إظهار أمر البيع في الفاتورة",
                 "Show Order in Invoice"),
        Param_Of(1, "DS_BRANCH_PREFIX", K::Edit, "بداية الأرقام", "Codes Start Prefix"),
        Param_Of(1, "DS_MIN_ADMIN_INV_BP", K::Number, "نقاط الحد الأدني للمصروفات الإدارية",
                 "Min BP For Admin Frees"),
        Param_Of(1, "DS_USER_IN_INVOICE_ID", K::Check, "إستخدام رقم المستخدم في ترقيم المستندات",
                 "use user id in doc. numbers", "", true),
        Param_Count(Param_Of(1, "DS_RET_DAYS_NEXT_MONTH", K::Number,
                             "أقصى عدد أيام الإرتجاع في الشهر التالي",
                             "Max Ret. Days in another month", "", true)),
        Param_Of(1, "DS_MIN_ADMIN_INV_AMOUNT", K::Number, "قيمة الحد الأدني للمصروفات الإدارية",
                 "Min Admin Frees Amount"),
        Param_Of(1, "DS_ADMIN_INV_AMOUNT", K::Number, "قيمة المصروفات الإدارية",
                 "Admin Frees Amount"),
        Param_Of(1, "DS_USER_IN_CASH_INV", K::Check, "رقم المستخدم في الفواتير النقدية",
                 "user id in Cash Inv"),
        Param_Of(1, "DS_SO_CASH_CREDIT", K::Check, "أمر البيع نقدي أو آجل",
                 "Sales Order Cash or Credit"),
        Param_Of(1, "DS_USE_OTP", K::Check, "يستخدم كود صرف العمولة OTP", "Use Bonus OTP"),
        Param_Of(1, "DS_INV_IN_ISSUE_OTHER_BR", K::Check,
                 "التأكد من الفاتورة في فك الحجز من فرع آخر",
                 "Check in inv in issue for other branch"),
        Param_Of(1, "DS_CAN_UPDATE_DISTR_DATA", K::Check, "أي مستخدم يمكن تعديل بيانات العضو",
                 "Any User can Update Distr data"),
        Param_Count(Param_Of(1, "DS_MAX_DAYS_FOR_CHANGE", K::Number,
                             "أقصى أيام إستبدال الأصناف المسلمة",
                             "Max Days for change dlv. Items")),
        Param_Of(1, "DS_SAVE_PARAM2INI", K::Check, "حفظ المحددات في ملف نصي",
                 "Save Params. in Ini file"),
        Param_Of(1, "DS_COUNTRY", K::Edit, "البلد", "Country", "", true),
        Param_Of(1, "DS_MOBILE_DISTR", K::Edit, "رقم عضوية الموبيل", "Mobile Distr Id", "DS_DISTR"),
        Param_Count(Param_Of(1, "DS_MAX_INV_IN_SHIPMENT", K::Number, "أقصي عدد فواتير في البوليصة",
                             "Max Invoices in shipment")),
        Param_Of(1, "DS_PORLA_DEF_SPONSOR", K::Check, "Porla الراعي الإفتراضي ",
                 "Porla Def. Sponsor"),
        // Tab 2. The shared parameters read the inactive months as SA_INACTIVE_MONTHES.
        Param_Of(2, "DS_MIN_RECRUIT_BP", K::Number, "الحد الأدنى للفواتير", "Min BP in Orders"),
        Param_Of(2, "DS_REG_FEES", K::Number, "قيمة الإشتراك", "Regist. Fee"),
        Param_Count(Param_Entry(2, "DS_INACTIVE_MONTHES", "SA_INACTIVE_MONTHES", K::Number,
                                "عدد شهور غير النشطاء", "Inactive Monthes For Dist.")),
        Param_Of(2, "DS_HANDEL_LIMIT", K::Number, "أقل مبلغ للقاتورة", "Min. Inv. Amount"),
        Param_Count(Param_Of(2, "DS_TERMINATED_MONTHES", K::Number, "عدد شهور إنهاء الإشتراك",
                             "Terminated Monthes For Dist.")),
        Param_Of(2, "DS_HANDEL_FEES_ITEM", K::Edit, "صنف مصاريف التعامل", "Handling Fees Item",
                 "ST_ITEM"),
        Param_Of(2, "DS_ALLOW_STARTER_KIT", K::Check, "يسمح بالباقة الأبتدائية",
                 "Allow Starter Kit"),
        Param_Of(2, "DS_STARTER_KIT_PACKAGE", K::Edit, "أصناف البداية", "Starter Kit ",
                 "DS_PACKAGE_UNIT"),
        Param_Of(2, "DS_STARTER_KIT_DOC_TYPE", K::Edit, "نوع مستند أصناف البداية",
                 "Starter Kit Doc Type", "ST_GL_DISTR_GRP"),
        Param_Of(2, "SA_PRINT_INV", K::Check, "طباعة الفواتير", "Print Invoices"),
        Param_Of(2, "SA_PRINT_STK", K::Check, "طباعة للمخزن", "Print In Stock"),
        Param_Of(2, "SA_PRINT_ORDER", K::Check, "طباعة أمر الشراء", "Print Order"),
        Param_Of(2, "DS_PRN_DISTR_REG", K::Check, "طباعة سند التسجيل", "Print Reg. Receipt"),
        Param_Of(2, "DS_RENEWAL_FEES", K::Check, "يسمح بتجديد الإشتراك", "Allow Renewal Fees"),
        Param_Of(2, "DS_RENEWAL_FEES_ITEM", K::Edit, "صنف مصاريف التجديد", "Renewal Fees Item",
                 "ST_ITEM"),
        Param_Of(2, "DS_NEW_DISTR_FEES_ITEM", K::Edit, "صنف مصاريف الإشتراك", "New Distr Fees Item",
                 "ST_ITEM"),
        Param_Of(2, "DS_BAG_ITEM", K::Edit, "صنف الشنطة", "Bag Item", "ST_ITEM"),
        Param_Of(2, "DS_PAG_BP", K::Number, "عدد نقاط الشنطة", "Bag BP"),
        Param_Of(2, "DS_USE_SELF_CONTRACTOR", K::Check, "يستخدم المقاول الذاتي",
                 "Uses Self Contractor"),
        Param_Display(Param_Of(2, "DS_RET_TAX_PERCENT", K::Number, "نسبة القيمة المستردة",
                               "Tax ret. percent")),
        Param_Of(2, "DS_GENERATE_TAX_INV", K::Check, "عمل فاتورة ضرائب", "Gen. Tax Invoices"),
        Param_Count(Param_Of(2, "DS_ID_CARD_WIDTH", K::Number, "عرض رقم البطاقة", "ID Card Width")),
        Param_Of(2, "DS_CHANGE_PASSWORD", K::Check, "تغيير كلمة السر عند الدخول",
                 "Change Password on log"),
        Param_Of(2, "DS_NEW_DISTR_FREE_USE", K::Check, "يستخدم محددات العضو الجديد",
                 "Use New Distr Params."),
        Param_Of(2, "DS_NEW_DISTR_FREE_BP", K::Number, "عدد نقاط الإعفاء لأول فاتورة",
                 "First Inv. BP for free "),
        Param_Of(2, "DS_NEW_DISTR_FREE_FROM_DATE", K::Date, "إعفاء من تاريخ", "Free From Date"),
        Param_Of(2, "DS_NEW_DISTR_FREE_TO_DATE", K::Date, "إعفاء إلى تاريخ", "Free To Date"),
        Param_Of(2, "DS_NO_INV_IF_RSRV", K::Check, "ممنوع عمل فواتير لعضو له حجز",
                 "No In for distr has reserved items"),
        Param_Of(2, "DS_NO_INV_RSRV_TO_DATE", K::Date, "الحجز حتى تاريخ", "Reserve to date"),
        Param_Of(2, "DS_NO_INV_RSRV_FROM_DATE", K::Date, "الحجز من تاريخ", "Reserve from date"),
        Param_Of(2, "DS_INV_MAX_QTY", K::Check, "يستخدم أقصى كمية في الفاتورة",
                 "Use Max Qty in Invocie"),
        Param_Of(2, "DS_MAX_QTY_FROM_ITEM_DEF", K::Check, "يستخدم أقصى كمية معرفة مع الصنف",
                 "Use Max Qty defined with item"),
        Param_Of(2, "DS_MAX_QTY_IN_PERIOD", K::Check, "يستخدم أقصى كمية خلال فترة",
                 "Use Max Qty In Period"),
        Param_Of(2, "DS_MAX_QTY_FROM_DATE", K::Date, "أقصى كمية من تاريخ", "Max Qty From Date"),
        Param_Of(2, "DS_MAX_QTY_TO_DATE", K::Date, "أقصى كمية إلى تاريخ", "Max Qty To Date"),
        Param_Of(2, "DS_NO_BAG_WITH_SHIPMENT", K::Check, "الشحن بدون شنط", "Shipment without bags"),
        Param_Of(2, "DS_CALC_TAX_WITH_INVOICE", K::Check, "حساب الضريبة مع الفاتورة",
                 "Calc. Tax with invoice", "", true),
        // Tab 3. The shared parameters read the cash type as DS_CB_CASH_TYPE.
        Param_Of(3, "DS_CB_FEES_DOC_TYPE", K::Edit, "نوع سند قبض الأشتراكات", "Reg. Fees Cash Doc",
                 "CB_DOCTYPE"),
        Param_Of(3, "DS_CB_CASH_DOC_TYPE", K::Edit, "نوع سند الصندوق المبيعات",
                 "Cash Sales Doc Type", "CB_DOCTYPE"),
        Param_Of(3, "DS_CB_CASHBOX", K::Edit, "رقم صندوق التحصيلات", "Collection Cashbox",
                 "CB_CASHBOX"),
        Param_Entry(3, "DS_CB_CASHTYPE", "DS_CB_CASH_TYPE", K::Edit, "نوع النقدية", "Cash Type",
                    "CB_CASHTYPE"),
        Param_Of(3, "DS_AR_AC_ID", K::Edit, "حساب المقبوضات", "A/R Account", "AR_ACC"),
        Param_Of(3, "DS_AP_AC_ID", K::Edit, "حساب المدفوعات", "A/P Account", "AP_ACC"),
        Param_Of(3, "DS_AP_PD_DOC_TYPE", K::Edit, "نوع سند المكافآت", "A/P PD Bonus Doc Type",
                 "AP_VOU_SUB_TYPE"),
        Param_Of(3, "DS_AP_TITLE_DOC_TYPE", K::Edit, "نوع سند مكافأة الألقاب",
                 "A/P Title Bonus Doc Type", "AP_VOU_SUB_TYPE"),
        Param_Of(3, "DS_AR_CR_FEES_DOC_TYPE", K::Edit, "نوع سند التسجيل الآجل",
                 "A/R Credit Fees Doc Type", "AR_VOU_SUB_TYPE"),
        // Tab 4.
        Param_Of(4, "DS_GEN_TAX_FREE", K::Number, "إعفاء عام سنوي", "Yearly Gen Tax Free"),
        Param_Of(4, "DS_FAMILY_TAX_FREE", K::Number, "إعفاء أعباء عائلية سنوية",
                 "Yearly Family Tax Free"),
        Param_Of(4, "DS_INCOME_RATIO_TAX_FREE", K::Number, "نسبة إعفاء الحصول على الإيراد",
                 "Income Tax Free Percent"),
        Param_Of(4, "DS_TAX_PERCENT", K::Number, "نسبة الضريبة", "Tax Percent"),
        Param_Of(4, "DS_SHOW_TAX_IN_INVOICE", K::Check, "إظهار الضريبة في الفاتورة",
                 "Show Tax in invoice"),
        Param_Of(4, "DS_INV_TAX_PERCENT", K::Number, "نسبة ضريبة الفاتورة", "Invoice Tax Percent"),
        Param_Of(4, "DS_INV_BONUS_PERCENT", K::Number, "نسبة العمولة في الفاتورة",
                 "Invoice Bonus Percent"),
        Param_Of(4, "DS_NON_STOCK_NO_TAX", K::Check, "الأصناف الغير مخزنية ليس لها ضريبة",
                 "Non Stock Items Has No Tax"),
        Param_Of(4, "DS_SHIP_INV_TAX_PERCENT", K::Number, "نسبة ضريبة فاتورة الشحن",
                 "Ship. Invoice Tax Percent"),
        // Tab 5.
        Param_Count(Param_Of(5, "DS_LATE_BONUS_MONTHS", K::Number, "عدد شهور صرف المتأخر",
                             "No Of Months for Late Bonus")),
        Param_Count(Param_Of(5, "DS_START_LATE_BONUS_MONTHS", K::Number,
                             "عدد شهور بداية صرف المتأخر", "No Of Months for Start Late Bonus")),
        Param_Count(Param_Of(5, "DS_DAY_NO_FOR_LATE_BONUS", K::Number,
                             "يوم في الشهر لصرف العمولة المتأخرة", "Day No for pay late bonus")),
        Param_Of(5, "DS_MAX_BONUS_AS_ITEMS", K::Number, "أقصى قيمة للمكافأة الشهرية كأصناف",
                 "Max Month Bonus as items"),
        Param_Of(5, "DS_MAX_LATE_BONUS_AS_ITEMS", K::Number, "أقصى قيمة للمكافأة المتأخرة كأصناف",
                 "Max Late Bonus as items"),
        // Tab 6 (beside the discount grid).
        Param_Of(6, "DS_PACKING_WEIGHT", K::Number, "وزن عبوة الشحن", "Ship. Packing Weight"),
        Param_Of(6, "DS_SHIPMENT_FEES_ITEM", K::Edit, "صنف مصاريف الشحن", "Shipping Fees Item",
                 "ST_ITEM"),
        Param_Display(Param_Of(6, "DS_ITEMS_PRINTER", K::Edit, "طابعة الأصناف في معلومات البوليصة",
                               "Items Printer in shipment Info", "ST_ITEM")),
        Param_Of(6, "DS_ZONE_FOR_COMP", K::Check, "ربط الزون بشركة الشحن",
                 "Zone for Shipping Comp"),
        Param_Of(6, "DS_SHIP_PRICE_FOR_BRANCH", K::Check, "أسعار الشحن للفروع",
                 "Shipping prices for Branches"),
        Param_Of(6, "DS_SHIPMENT_PLACE_IN_INVOICE", K::Check,
                 "إدخال مكان الشحن في الفاتورة بدل البوليصة",
                 "Shipment Place in Invoice not Shipment"),
        // Tab 7.
        Param_Of(7, "DS_NO_OP_EXCHANGE", K::Check, "بدون عمليات عل الإستبدال",
                 "No Operations for Exchange Doc"),
        Param_Of(7, "DS_NO_OP_ST_ISSUE", K::Check, "بدون عمليات على الصرف المخزني",
                 "No Operations for Stock Issue"),
        Param_Of(7, "DS_NO_OP_CR_INV", K::Check, "بدون عمليات على فواتير آجلة",
                 "No Operations for CR Invoice"),
        // Tab 8 (beside the shower grid).
        Param_Of(8, "DS_ACTIVATION_PROG_CHOOSE_ITEM", K::Check, "إختيار أصناف برامج التنشيط",
                 "Choose Items in Activation Programs"),
        Param_Of(8, "DS_MAX_ACTIVATION_ITEM_BP", K::Number, "أقصى نقاط لهدية التنشيط",
                 "Activation Gift Max BP"),
        Param_Of(8, "DS_MIN_ACTIVATION_ITEM_BP", K::Number, "أقل نقاط لهدية التنشيط",
                 "Activation Gift Min BP"),
        Param_Of(8, "DS_PROGRAM_ITEM", K::Edit, "صنف البرامج", "Program Item", "ST_ITEM"),
        Param_Of(8, "DS_PROGRAM_ITEM2", K::Edit, "صنف البرامج 2", "Program Item 2", "ST_ITEM"),
        Param_Of(8, "DS_PROGRAM_ITEM3", K::Edit, "صنف البرامج 3", "Program Item 3", "ST_ITEM"),
        Param_Of(8, "DS_PROGRAM_ITEM4", K::Edit, "صنف البرامج 4", "Program Item 4", "ST_ITEM"),
        Param_Of(8, "DS_DISTR_OFFER_FROM_DATE", K::Date, "من تاريخ عروض العضوية الجديدة",
                 "New Distr Offer From Date", "", true),
        Param_Of(8, "DS_DISTR_OFFER_TO_DATE", K::Date, "إلى تاريخ عروض العضوية الجديدة",
                 "New Distr Offer To Date", "", true),
        Param_Of(8, "DS_INACTIVE_PROGRAM_FROM_DATE", K::Date, "من تاريخ عروض إعادة التنشيط ",
                 "inactive Distr Offer From Date"),
        Param_Of(8, "DS_INACTIVE_PROGRAM_TO_DATE", K::Date, "إلى تاريخ عروض إعادة التنشيط ",
                 "Inactive Distr Offer To Date"),
        Param_Of(8, "DS_USE_ORDER_DATE_WITH_PROGRAMS", K::Check,
                 "يستخدم تاريخ امر البيع مع البرامج", "Use Order Date with Programs"),
        Param_Of(8, "DS_MIN_INV_BP_FOR_ITEM_RATIO", K::Number, "أقل نقاط لنسبة الصنف في الفاتورة",
                 " Min BP for item ratio in inv."),
        // Tab 9 (beside the classification button).
        Param_Of(9, "DS_USE_ITEM_CLASSIFY", K::Check, "تفعيل تبويب الأصناف",
                 "Use Items Classifications"),
    };
    // Returned by reference to a constant vector: its storage does not move after construction,
    // which is what lets the span and the entry pointers below remain valid for the rest of the
    // run.
    return ctrls;
}

// The captions stand in tab order, while entries count their tabs from 1: tab n has its caption at
// index n - 1, so tab 4 finds "Tax Tab" at index 3. Inserting a caption in the middle means
// renumbering the entries of the tabs behind it.
constexpr T_DS_Param_Tab Param_Tabs[] = {
    {"المحددات  1", "Params 1"},
    {"المحددات  2", "Params 2"},
    {"المحددات  3", "Params 3"},
    {"محددات الضرائب", "Tax Tab"},
    {"محددات صرف العمولة", "Bonus payment"},
    {"محددات البولص", "Shipments Param."},
    {"محددات إستخدام الشاشات", "using Forms Permission"},
    {"محددات البرامج و الشاور", "Programs Param. and Shower"},
    {"محددات تبويب الأصناف", "Items Classification"},
};

}  // namespace

// The span views a constant array of fixed size, so it can be kept by the caller and its length is
// the number of tabs.
std::span<const T_DS_Param_Tab> DS_Sys_Param_Tabs() { return Param_Tabs; }
// Hidden and display entries are included; a caller that treats them differently has to look at
// the flags in Field.
std::span<const T_DS_Param_Ctrl> DS_Sys_Param_Ctrls() { return Param_Ctrls(); }

// Walks the table from the start and compares the stored key, not the component's name.
// "SA_DEF_ST" therefore finds the default store, whose component is DEF_STORE, while "DEF_STORE"
// itself finds nothing. If a key stood in the table twice, the first entry would win. The pointer
// refers into the static table: it must not be deleted and stays valid.
const T_DS_Param_Ctrl* DS_Sys_Param_Ctrl(std::string_view key) {
    for (const T_DS_Param_Ctrl& ctrl : Param_Ctrls())
        if (Same_Text(ctrl.Field.Field, key)) return &ctrl;
    // An unknown key is an ordinary answer here, so the caller has to test for null before using
    // the entry.
    return nullptr;
}

// Adds one tab at the end of the page control. The bilingual captions are matched to the tabs by
// position, so sheets have to be made in the order in which the tabs are to appear.
plat::WinControl* Place_DS_Param_Sheet(O_Form& form, plat::WinControl* pages,
                                       std::string_view a_caption, std::string_view l_caption) {
    auto* sheet = plat::Make<plat::Tab_Sheet>(&form);
    // The cast is unchecked: pages must really be a page control, although the parameter is typed
    // as a general window control. Any other control passed here would give undefined behaviour.
    sheet->set_PageControl(static_cast<plat::Page_Control*>(pages));
    // Sets the caption for the language the form has at this moment. On a plain page control this
    // is the final caption; on a bilingual one the lists below provide for a later change.
    sheet->set_Caption(std::string(form.Language() == Get_Lang1() ? a_caption : l_caption));
    // The tab changes its caption with the form's language.
    if (auto* bilingual = dynamic_cast<O_PageControl*>(pages)) {
        // Both lists are copied, extended by one caption and handed back whole. They must grow
        // together: with three tabs present each holds three captions, and the new sheet takes the
        // fourth place in both. Adding to one list alone would shift the captions of later tabs in
        // the other language.
        std::vector<std::string> a_captions = bilingual->Captions_A();
        std::vector<std::string> l_captions = bilingual->Captions_L();
        a_captions.emplace_back(a_caption);
        l_captions.emplace_back(l_caption);
        bilingual->set_Captions_A(a_captions);
        bilingual->set_Captions_L(l_captions);
    }
    // The form owns the sheet, so the caller uses the pointer as a parent for controls and does
    // not delete it.
    return sheet;
}

// Gives the vertical step to the next control rather than a measured height. A caller adds it to
// its running top before placing the next entry.
int DS_Param_Ctrl_Height(const T_DS_Param_Ctrl& ctrl) {
    // A radio group takes 44 + 4 = 48 pixels, the 4 being the gap below it. The other kinds step
    // by a fixed 26, so an edit or check box made taller than that would run into the control
    // under it.
    return ctrl.Field.Kind == K::Radio ? Param_Radio_Height + 4 : 26;
}

// The shared factory makes the control by its kind; this function then overrides the bounds to
// suit the parameter columns. The type of the finished control, not the entry's kind, picks the
// layout: radio group, captioned edit, or anything else. The left edge is fixed at 20 within the
// parent, so a second column needs a parent of its own or a later move.
O_Control* Place_DS_Param_Ctrl(O_Form& form, plat::WinControl* parent, const T_DS_Param_Ctrl& ctrl,
                               int top) {
    O_Control* control = Make_Master_Field_Ctrl(form, parent, ctrl.Field, top);
    // A choice takes the column's width with its options side by side: the parameter tabs hold
    // two columns of controls above their grids.
    if (auto* radio = dynamic_cast<o_radiogroupbox*>(control)) {
        // One column per option puts them in a single row, which is what allows the fixed height
        // of 44. With fewer columns the options would wrap onto further rows and need more room
        // than DS_Param_Ctrl_Height reserves.
        radio->set_Columns_Count(static_cast<int>(ctrl.Field.Radio.size()));
        radio->SetBounds(Param_Radio_Left, top, Param_Radio_Width, Param_Radio_Height);
    } else if (auto* edit = dynamic_cast<O_PreEDIT*>(control)) {
        // The parameters' captions are long: the caption takes more of the column's width.
        const int entry = std::min(edit->Width() - edit->Caption_Width(),
                                   Param_Radio_Width - Param_Caption_Width);
        // The entry's width was taken just above with the old caption width and has to be, since
        // afterwards the difference would no longer describe the entry. An edit of 300 with a
        // caption of 120 has an entry of 180, cut to 140; one of 250 with a caption of 150 keeps
        // its 100.
        edit->set_Caption_Width(Param_Caption_Width);
        // The total is caption plus entry, so the two examples end up 340 and 300 wide. Short
        // entries keep their size instead of being stretched to the column's end.
        edit->SetBounds(Param_Radio_Left, top, Param_Caption_Width + entry, edit->Height());
    } else {
        // A check box carries its caption beside it: it takes the column's width.
        control->SetBounds(Param_Radio_Left, top, Param_Radio_Width, control->Height());
    }
    // Goes through the initial value and not the current one, so the check belongs to the
    // control's starting state. Entries without the flag keep whatever initial value the factory
    // gave them.
    if (ctrl.Starts_Checked) control->Init_Value().set_AsText("1");
    return control;
}

}  // namespace qzv
