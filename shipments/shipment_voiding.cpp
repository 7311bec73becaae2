// Voiding a shipment.
#include "shipments/shipment_voiding.h"

#include <cmath>
#include <cstdlib>

#include "core/dates.h"
#include "core/field_records.h"
#include "core/numbers.h"
#include "core/sql_pieces.h"
#include "core/text_basics.h"
#include "data/record_writes.h"
#include "data/sql_runners.h"
#include "data/transaction_writes.h"
#include "directsales/kernel/ds_codes.h"
#include "shipments/shipment_moves.h"
#include "shipments/shipment_totals.h"
#include "shipments/shipment_trans.h"

namespace qzv {

namespace {

std::string Voidable_Filter() { return Shipment_Status_Changeable_Filter("A."); }

}  // namespace

int Load_Voiding_Shipment(std::string_view session_id, std::string_view shipment_id,
                          T_Voiding_Shipment& shipment) {
    const Text_Lines lines{
        "Select A.DS_SHIPMENT, A.SHIPMENT_STATUS, A.DISTR_ID, A.SL_LOC_ID, A.DOC_DATE, "
        "A.SHIP_AMOUNT_INV_ID,",
        "       A.SHIP_AMOUNT_RET_INV_ID, A.INVOICES_TOTAL, A.RETURN_TOTAL,",
        "       CHARGE.NET_VAL AS CHARGE_NET, CHARGE.INV_NET_AFTER_TAX AS CHARGE_AFTER_TAX",
        "From &DS_SHIPMENT_TBL A",
        "Left Join &AR_INV_TBL CHARGE On CHARGE.FLAG_TYPE = " + Sql_Text_Literal("CR") +
            " And CHARGE.DOC_ID = A.SHIP_AMOUNT_INV_ID",
        "Where A.DS_SHIPMENT = " + Sql_Text_Literal(Trim_Text(shipment_id)) + " And " +
            Voidable_Filter()};
    O_Flds row;
    if (Get_Sql_Rec(session_id, lines, nullptr, row) != 0) return -1106;
    shipment.Id = Trim_Text(row.AsText("DS_SHIPMENT"));
    shipment.Status = Trim_Text(row.AsText("SHIPMENT_STATUS"));
    shipment.Distr_Id = Trim_Text(row.AsText("DISTR_ID"));
    shipment.Loc_Id = Trim_Text(row.AsText("SL_LOC_ID"));
    shipment.Doc_Date = row.AsDate("DOC_DATE");
    shipment.Charge_Inv_Id = Trim_Text(row.AsText("SHIP_AMOUNT_INV_ID"));
    shipment.Charge_Ret_Id = Trim_Text(row.AsText("SHIP_AMOUNT_RET_INV_ID"));
    shipment.Invoices_Total = Str_To_Num(row.AsText("INVOICES_TOTAL"));
    shipment.Return_Total = Str_To_Num(row.AsText("RETURN_TOTAL"));
    shipment.Charge_Net = Str_To_Num(row.AsText("CHARGE_NET"));
    shipment.Charge_After_Tax = Str_To_Num(row.AsText("CHARGE_AFTER_TAX"));
    return 0;
}

bool Shipment_Goods_Returned(const T_Voiding_Shipment& shipment) {
    // The charge counts after its tax: the invoices' total holds it so.
    const long double left = std::trunc(shipment.Invoices_Total) -
                             std::trunc(shipment.Return_Total) -
                             std::trunc(shipment.Charge_After_Tax);
    return std::fabs(static_cast<double>(left)) <= 1;
}

int Check_Void_Date(std::string_view shipment_date, std::string_view void_date, int max_days) {
    if (max_days <= 0) return 0;
    const std::string last = Add_Days_To_Date(Month_End_Date(shipment_date), max_days);
    return std::string(void_date) > last ? DS_Msg_Return_Days_Over : 0;
}

int Void_Shipment(std::string_view session_id, const T_Charge_Writer& writer,
                  T_Voiding_Shipment& shipment, bool void_it, std::string_view void_date) {
    return Write_In_Session_Transaction(session_id, [&] {
        O_Flds locked;
        const T_Ship_Lock_Cond voidable{Voidable_Filter(), "1=1"};
        if (const int result = Lock_Shipment_If(session_id, shipment.Id, voidable, locked);
            result != 0)
            return result;
        std::string status = Trim_Text(locked.AsText("SHIPMENT_STATUS"));
        std::string date(void_date);
        if (void_it) {
            const T_Charge_Doc doc{shipment.Distr_Id, "", date, shipment.Id, shipment.Loc_Id, ""};
            const int result = Write_Charge_Return(session_id, writer, doc, shipment.Charge_Inv_Id,
                                                   shipment.Charge_Net, shipment.Charge_Ret_Id);
            if (result != 0) {
                shipment.Charge_Ret_Id.clear();
                return result;
            }
            status = "9";
        } else {
            if (const int result = Delete_Charge_Return(session_id, writer, shipment.Charge_Ret_Id);
                result != 0)
                return result;
            shipment.Charge_Ret_Id.clear();
            date.clear();
            if (const int result = Update_Shipment_Totals(session_id, shipment.Id); result != 0)
                return result;
        }
        O_Flds texts;
        texts.Add_Text_Fld("TRANS_ANAME", void_it ? "إلغاء تأثير بوليصة" : "إعادة تأثير بوليصة");
        texts.Add_Text_Fld("TRANS_LNAME", void_it ? "Voiding Shipment" : "Cancel Voiding Shipment");
        if (const int result = Add_Shipment_Trans(session_id, "DS_SHIP_VOID", shipment.Id, &texts);
            result != 0)
            return result;
        O_Flds set;
        set.Add_Logic_Fld("VOID", void_it ? Logic_True : Logic_False);
        if (date.empty())
            set.Add_empty_Fld("VOID_DATE", IS_DATE);
        else
            set.Add_Date_Fld("VOID_DATE", date);
        set.Add_Text_Fld("SHIPMENT_STATUS", status);
        set.Add_Text_Fld("SHIP_AMOUNT_RET_INV_ID", shipment.Charge_Ret_Id);
        return Update_Shipment_Fields(session_id, shipment.Id, set);
    });
}

}  // namespace qzv
