// The shipment enquiry "P_DS_SHIPMENT_INFO": one credit shipment shown whole and changed in
// nothing (header, money, weights, delivery, its documents and its items with delivered and
// invoiced quantities), found by its number or through a pick list narrowed by distributor,
// date and status. Its print button asks the dialog "P_DS_SHIPMENT_CHOOSE_PRINT" what to print
// (the short sheet, the item list), how many copies and the item list's printer, kept for the
// next time.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "ui/forms/process_form.h"

namespace qzv {

class O_Control;
class O_Grid;

class TP_DS_SHIPMENT_CHOOSE_PRINT : public O_PForm {
protected:
    explicit TP_DS_SHIPMENT_CHOOSE_PRINT(plat::Component* owner);

public:
    void Design() override;
    O_Control* Ctrl(std::string_view id) const;
    // The installed printers into DS_ITEMS_PRINTER, set to the one kept.
    void Fill_Printers();
    // A printer other than the one kept is kept (module "SA", the session's company).
    void Keep_Printer();

    bool Print_Short() const;
    bool Print_Items() const;
    int Printing_Times() const;
    std::string Items_Printer() const;

private:
    std::map<std::string, O_Control*, std::less<>> f_ctrls;
    std::string f_items_printer;
};

class TP_DS_SHIPMENT_INFO : public O_PForm {
protected:
    explicit TP_DS_SHIPMENT_INFO(plat::Component* owner);

public:
    void Design() override;
    O_Control* Ctrl(std::string_view id) const;
    std::string Ctrl_Text(std::string_view id) const;

    O_Grid* INV_GRID = nullptr;  // owned as components
    O_Grid* ST_DOC_GRID = nullptr;
    O_Grid* RET_INV_GRID = nullptr;
    O_Grid* ITEMS_GRID = nullptr;

    // A typed number shows its shipment (a void one too); no shipment: -1106, the rest kept.
    void DS_SHIPMENT_Validate(O_Control* sender, T_Logic& ok);
    // The pick list's condition from the search controls.
    std::string Search_Where() const;
    // The print dialog, then what it asked for.
    void Short_Printing();

    // Shows the print dialog modally; tests answer it in place of the user.
    std::function<void(TP_DS_SHIPMENT_CHOOSE_PRINT& dialog)> Run_Print_Dialog;
    // Prints the form by a layout (empty: the form's own) with the copies on the printer (empty:
    // the current one).
    std::function<void(std::string_view layout, int copies, std::string_view printer)> Print_Layout;

private:
    void Add_Controls();
    void Add_Pages();
    void Show_Shipment(const std::string& shipment);
    void Fill_Items(const std::string& shipment);

    std::map<std::string, O_Control*, std::less<>> f_ctrls;
    long double f_packing_unit_weight = 0.5;
};

}  // namespace qzv
