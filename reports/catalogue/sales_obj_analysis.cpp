// The items additional data analysis: dictionaries, measures and the rows that print.
#include "reports/catalogue/sales_obj_analysis.h"

namespace qzv {

// Supplies the choices of a cross table of sales and works out its cells. A measure is known only
// by its position: the caption list, the switch that reads a sales record and the column format
// all depend on the same numbering, so a measure inserted or moved in one must be changed in all
// three. The row total sums the switch over the entity list, and the print test is built on that
// total.
const std::vector<std::string>& Sales_Obj_Analysis_Dicts() {
    static const std::vector<std::string> dicts = {"BRANCH", "ST_STORE", "CC", "PRJ"};
    return dicts;
}

const std::vector<T_Pair_Text>& Sales_Obj_Analysis_Measures() {
    static const std::vector<T_Pair_Text> measures = {{"صافي مبيعات الكميات", "Net Sales Qty"},
                                                      {"مبيعات الكميات", "Sales Qty"},
                                                      {"مرتجع مبيعات الكميات", "Ret. Sales Qty"},
                                                      {"صافي المبيعات", "Net Sales"},
                                                      {"المبيعات", "Sales"},
                                                      {"مرتجعات المبيعات", "Ret. Sales"},
                                                      {"الربحية", "Profit"}};
    return measures;
}

long double Sales_Obj_Analysis_Measure(const SA_Sales_Info& info, int measure) {
    switch (measure) {
        case 0:
            return info.Quantity;
        case 1:
            // Cash and credit are kept apart in the record, so sales and returns are each the sum
            // of two fields; free quantities are not counted.
            return info.Cash_Quantity + info.Credit_Quantity;
        case 2:
            return info.Cash_Ret_Quantity + info.Credit_Ret_Quantity;
        case 3:
            return info.Net_Sales;
        case 4:
            return info.Net_Cash + info.Net_Credit;
        case 5:
            return info.Net_Ret_Cash + info.Net_Ret_Credit;
        case 6:
            return info.Net_Sales - info.Total_Cost;
        default:
            return 0;
    }
}

std::string Sales_Obj_Analysis_Column_Dict(int measure) {
    return measure >= 0 && measure <= 2 ? "ST_QTY" : "SA_PRICE";
}

long double Sales_Obj_Analysis_Total(const C_SA_Sales_Entities& entities, int measure) {
    long double total = 0;
    for (int i = 0; i < entities.count(); ++i)
        total += Sales_Obj_Analysis_Measure(entities.Get_Item(i)->Sales_Data, measure);
    return total;
}

bool Sales_Obj_Analysis_Row_Prints(const C_SA_Sales_Entities& entities, int measure,
                                   bool include_zero) {
    // Zero rows included means the total is not even computed. Otherwise entities of 100 and -100
    // cancel out, and the row is left out although its cells hold figures.
    return include_zero || Sales_Obj_Analysis_Total(entities, measure) != 0;
}

}  // namespace qzv
