// The direct-selling program's message lists.
#include "directsales/kernel/ds_messages.h"

#include <span>
#include <string_view>

#include "dictionary/data_modules.h"

namespace qzv {

namespace {

// One message: its number within its list and its texts.
struct T_Module_Message {
    // Unique within its list but not across lists: 63 stands in both DS_Messages and
    // GL_ID_Messages, and their offsets of 20000 and 0 keep the two apart. Numbers need not be in
    // order or without gaps, since the rows are grouped by use.
    int N;
    // Views of string literals, which last as long as the program. The Arabic text comes first in
    // a row, the Latin second. Some rows, such as 19, 21 and 22 of DS_Messages, carry the same
    // Latin text in both.
    std::string_view AText, LText;
};

// The stock module's messages (1000 + n).
constexpr T_Module_Message Stock_Messages[] = {
    {1, " الكمية المطلوبة لا توجد بالمخزن ", "Required Quantity Is Not Available In Store "},
    {3, "هذا الصنف ليس من الأصناف المركبة", "This is not an Item Set"},
    {4, "يجب أن لا يكون الصنف من الأصناف المركبة", "Item should not be an Item Set"},
    {21, "لا يمكن ترك رقم الصنف خالي.", "Item Id Cannot Be Empty."},
    {29, "كمية الصنف تخطت الكمية فى الفاتورة", "Item Qty is more than qty in invoice"},
    {33, "يجب إدخال كميات الاصناف ... برجاء المراجعة",
     "Item Qty Must Not Equal Zero .. Please Check."},
    {35, "رقم العبوة ليست لهذا الصنف", "Item Packing No. Not For This Item"},
    // Alternative gift items.
    {5, "لا يمكن إدخال نفس الصنف أكثر من مرة في الجدول",
     "Cannot Enter Same Item More Than Once In Table"},
    {6, "الصنف الرئيسي يجب ان يكون مختلفا عن الأصناف البديله",
     "Master Item And Alternative Items Must Be Different"},
    {23, "يجب إدخال صنف مخزني ... برجاء المراحعة", "Item Must Be Stock Item ... Please Check."},
    {24, "يجب إدخال صنف غير مخزني ... برجاء المراجعة",
     "Item Must Be Non-Stock Item ... Please Check."},
    {25, "يجب إدخال صنف مركب .. برجاء المراجعة", "Item Must Be Item Set ... Please Check."},
    // Return invoices.
    {135, "كمية خطأ", "Error in Qty"},
    // Stock vouchers.
    {18, "لايمكن ترك جدول الأصناف خاليا", "Items Grid Should not be empty"},
};

// The sales module's messages (1200 + n).
constexpr T_Module_Message Sales_Messages[] = {
    {12, "الصنف غير موجود في بيانات الفاتورة الأصليـــة",
     "Item Not Found In Original  Invoice Data"},
    {20, "هذا المستند تم عمله من نظام آخر", "Document is created by another module"},
    {26, " هذه الفاتورة بها قيمة مرتجعات .... غير مسموح بالتعديل أو الألغا'ء",
     "This Invoice Has Return Value ... Modification Is Not Allowed"},
    // Return invoices.
    {11, "يجب ألا يكون تاريخ الفاتورة أكبر من تاريخ الفاتورة المرتجعة ... برجاء المراجعة",
     "Invoice Date Greater Than Returned Invoice Date."},
    {19, "الكمية اكبر من الكمية فى الفاتورة الأصلية", "Qty is more than qty in original invoice"},
    {24, "تاريخ فاتورة المرتجع لابد ان يكون أكبر من تاريخ الفاتورة الأصلية",
     "Original Invoice Date Must Be less Than Returned Invoice Date"},
};

// The direct-selling module's messages (20000 + n).
constexpr T_Module_Message DS_Messages[] = {
    {11, "لاتوجد وردية مفتوحة ", "No Opened shift"},
    {12, "قيمة الفاتورة أقل من المسموح به", "Inv. is Less Min."},
    {19, "Sponsor is in the same tree", "Sponsor is in the same tree"},
    {20, "مركز خدمة خطأ", "Wrong Service center"},
    {22, "Service Center No is greater than allowed", "Service Center No is greater than allowed"},
    // The invoice exchange.
    {30, "غير مسموح بالإجمالي سالب", "Nigative Total is not allowed"},
    {32, "إجمالي غير صحيح للفاتورة", "Incorrect Invoice Total"},
    {36, "الشحنة مسددة", "Shipment is paid"},
    {37, "تم تسليم الشحنة", "Shipment is deleivered"},
    {38, "تم عد الشحنة", "Shipment is counted"},
    {39, "تم مراجعة الشحنة", "Shipment is reviewed"},
    {52, "رقم البوليصة خالي", "Empty Shipment Code"},
    {53, "البوليصة غير محفوظة", "Shipment is not saved"},
    {54, "رقم العضو خالي", "Empty Distr Code"},
    {55, "خطأ في قراءة الميزان", "Balance Reading Error"},
    // The prefix is set in the system parameters: "Codes Start Prefix", else the default service
    // centre; the texts say where.
    {56, "رقم بداية الأرقام خالي .. يحدد في ملفات > محددات النظام > مركز الخدمة الاعتبارى",
     "Empty System Prefix .. set it in Files > System Parameters > Default Service Center"},
    {57,
     "رقم الفرع غير موجود في رقم المستند .. يبدأ الرقم ببداية الأرقام أو مركز الخدمة الاعتبارى "
     "في ملفات > محددات النظام",
     "Doc id Prefix is wrong .. the id begins with the Codes Start Prefix or the Default Service "
     "Center of Files > System Parameters"},
    {60, "الرقم مستخدم مع بوليصة أخرى", "Ref No used with other shipment"},
    {78, "للعضو اصناف محجوزة لم تصرف", "Distr has reserved items "},
    {81, "بالفاتورة عرض مجموعة أصناف", "Invoice has item set offer"},
    {83, "رقم الصرف خطأ", "Invalid OTP"},
    {84, "رقم موبيل خطأ", "Invalid Mobile No."},
    // Shifts.
    {9, "توجد وردية مفتوحة", "There is opend shift"},
    {10, "الوردية مغلقة", "Shift is Closed"},
    // Invoice lines, quantities and stock.
    {42, "كمية المخزن أكبر من كمية الفاتورة", "St Qty more than inv Qty"},
    {62, "تخطيت أقصى كمية مسموح بها", "Exceed Max Allowed Qty"},
    {63, "الصنف لأمر بيع", "Item is for sales order"},
    {75, "نقاط الأصناف الأخرى لا تغطي الحد الأدنى من النقاط للصنف",
     "Other items' BP do not cover the item's min BP"},
    {79, "نقاط الفاتورة أقل من نقاط العرض", "Inv. BP Less Than Offer BP"},
    {80, "ناريخ العرض غير متوافق مع تاريخ الفاتورة", "Offer Date not match invoice date"},
    // Saving an invoice.
    {61, "لم يتم عمل فاتورة عضوية", "Has no Distr. Inv"},
    {24, "تم التغيير في البيانات بدون حساب العروض", "Data Changed without recalc. Offers"},
    // Item offers on invoice lines.
    {23, "بعض أصناف جوائز العروض خالية", "Empty Offer Prizes Items not allowed"},
    // Return invoices.
    {21, "Invalid Distr ID", "Invalid Distr ID"},
    {25, "تاريخ الفاتورة أقل من عدد الأيام المسموح بالإرجاع فيها",
     "Invoice Date out of due date to return"},
    {26, "مصروفات الشحن خالية", "Empty Shipment fees items"},
    {31, "لا يوجد في الفاتورة أصناف للإرجاع", "Invoice has non returned item"},
    {33, "الفاتورة لقيمة الشحن", "Invoice is for shipping amount"},
    {43, "يوجد برنامج في الفاتورة", "Invoice has program"},
    // The programme and offer choice.
    {69, "النقاط المتبقة غير كافية", "Rest BP Not Enough"},
    {73, "عدد المرات خطأ", "Too Much Times"},
    // The return's offer and exchange checks, the cash leaves' bonus.
    {35, "المرتجع أكثر من النقاط", "Return is more than BP"},
    {77, "صنف محجوز ويوجد رصيد في المخزن", "reserved item , has stock balance"},
    {85, "تخطيت عدد الأيام المسموح فيها بالإستبدال", "Exceed max days for change"},
    {64, "الفاتورة معها صرف مكافأة", "Invoice has bonus"},
    {67, "لم يتم عمل مستند سداد مكافئة", "Can not Create Bonus payment Doc."},
    {68, "خطأ في حساب المكافأة", "Error in bonus Calc."},
    // The invoice's shower share and item share limits.
    {76, "نسبة الشاور غير متحققة", "Shower Percent not exist"},
    {82, "تخطيت نسبة الصنف في الفاتورة", "Item ratio exceed in Inv."},
    // Shipment processes: renumbering, moving documents, deleting a shipment.
    {45, "الشحنة ملغية", "shipmet is void"},
    {201, "لا يمكن إختيار فاتورة مصروفات الشحن", "Can not Choose exp. invoice"},
    {202, "لا يمكن مسح فاتورة مصروفات الشحن", "Can not delete exp. invoice"},
    {203, "البوليصة بها فواتير أو مرتجعات .. تنقل منها بإضافة وحذف مستندات البوليصة أولا",
     "Shipment has invoices or returns .. move them out by adding and removing shipment "
     "documents first"},
    // Bonus payouts.
    {46, "تم سداد المكافأة", "Bonus is paid"},
    {47, "لايوجد مكافأة هذا الشهر", "No Bonus for this month"},
    {48, "المكافأة موقوفة", "Bonus is held"},
    {49, "تاريخ الصرف غير مسموح به", "Pay date is not allowed"},
    {50, "تم صرف العمولة", "Bonus is paid before"},
    {59, "موزع عادي", "Normal Distr"},
    // The return sales receipt.
    {13, "الفاتورة لها سند مخزني", "Inv. has Stock Voucher"},
};

// The ledger's messages on analysis ids (their own numbers), shown when an analysis id is
// checked against its account.
constexpr T_Module_Message GL_ID_Messages[] = {
    {66, "رقم حساب الأسـتاذ العام لايطابق الحساب المعرف بالرقم التحليلى",
     "Error .... GL Account Dose Not Matching The Pre-Defined Account With Analytical No. "
     "definition"},
    {67, "لايمكن ترك الرقم التحليلى فـارغـاً ... أعد محاولة الأدخال",
     "Error .... Can not Leave Analytical No Empty ...."},
    // The ledger's checks of a posting's accounts and voucher type.
    {4, "لايمكن ترك رقم الحساب خالياً", "Account ID can not be left empty"},
    {14, "نوع اليومية غير موجود", "Empty JVR  Type "},
    {25, "الرقم التحليلي خاليا", "Analytical Code is empty"},
    {69, "نوع اليومية لا يقبل عملات", "This Journal Voucher type  not support currency..."},
    // Shown after the message of a print mark that failed: the shipment printed nothing.
    {63, "لم يتم تسجيل طباعة البوليصة .. لم يطبع منها شيء",
     "The shipment could not be marked printed .. nothing of it was printed"},
};

// The return invoices' messages under their own numbers.
constexpr T_Module_Message Return_Inv_Messages[] = {
    {410, "لا يمكن ترك رقم الفاتورة الاصلية فارغا", "Empty Org Invoice is not allowed"},
};

// The receivables' messages (300 + n) the distributor payment receipt shows.
constexpr T_Module_Message Receivables_Messages[] = {
    {23, "رقم الحساب فى المستند لا يتطابق مع رقم حساب سند القبض",
     "Account of Original Voucher Not match Payment Receipt Account"},
    {65, "هـذا الحساب تم تسجليه على أنه حسـاب للتعاملات النقـدية فقـــط",
     "This Account Marked As Cash Account Only"},
};

// Turns one constant array into a message list component on the module. The span lets arrays of
// different lengths share the function, from the single row of Return_Inv_Messages to the long
// DS_Messages. Items are added without looking for a number already present, so a number written
// twice in an array would become two items with the same ID; uniqueness has to be kept in the
// arrays.
void Add_Message_List(TDLLModule& module, const char* name, int offset,
                      std::span<const T_Module_Message> messages) {
    // The module is passed as the owner and no pointer is returned, so the list is reached
    // afterwards through the module.
    auto* strings = plat::Make<O_Strings>(&module);
    // Each caller below passes the name of its array, which keeps the names on one module
    // distinct.
    strings->set_Name(name);
    // Held once on the list and not added into the items. By the numbering of offset plus n, item
    // 12 of Sales_Messages is message 1212 and item 203 of DS_Messages is message 20203.
    strings->Offset = offset;
    // Items keep the array's order. An empty array would still leave a list with its name and
    // offset.
    for (const T_Module_Message& message : messages) {
        O_StringItem* item = strings->Strings().Add();
        // The bare number of the row. Adding the offset here as well would count it twice: stock
        // message 1 would come out as 2001 instead of 1001.
        item->ID = message.N;
        // Both texts go in unchanged, outer spaces included, as in stock message 1, whose Latin
        // text ends with a space.
        item->AText = message.AText;
        item->LText = message.LText;
    }
}

}  // namespace

// Makes six lists, one per array. Nothing here looks for lists made earlier, so a second call on
// the same module would make a second set. Before giving an array a new number, add its offset and
// compare the sum with the other lists, above all with the last three, which share the range below
// 1000.
void Add_DS_Message_Lists(TDLLModule& module) {
    // The numbers reach 135, so this list ends at 1135. A number of 200 or more would run into the
    // sales range.
    Add_Message_List(module, "Stock_Messages", Stock_Message_Offset, Stock_Messages);
    // The numbers 11 to 26 become 1211 to 1226. The offset is a constant of the header, so code
    // that needs a full message number can form it from the same value.
    Add_Message_List(module, "Sales_Messages", Sales_Message_Offset, Sales_Messages);
    // The numbers 9 to 203 become 20009 to 20203, well above the other lists, so a small number
    // can be used again here: 24 is 1024 in the stock list, 1224 in the sales list and 20024 in
    // this one.
    Add_Message_List(module, "DS_Messages", DS_Message_Offset, DS_Messages);
    // With offset 0 the row's number is already the full number. Msg_Shipment_Not_Marked_Printed
    // is 63 and has to stay equal to the row 63 of this array, or it would name another text or
    // none.
    Add_Message_List(module, "GL_ID_Messages", 0, GL_ID_Messages);
    // Also without an offset, so this array and the ledger's must not use the same number; 410
    // lies clear of the ledger's 4 to 69.
    Add_Message_List(module, "Return_Inv_Messages", 0, Return_Inv_Messages);
    // This offset is written out, as the header has no constant for it. Rows 23 and 65 become 323
    // and 365, between the ledger's numbers and 410; a row numbered 110 here would collide with
    // 410.
    Add_Message_List(module, "Receivables_Messages", 300, Receivables_Messages);
}

}  // namespace qzv
