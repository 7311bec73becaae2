// The status-change documents: one form, shaped by its kind's row of the members' table
// (shipments/shipment_status_docs.h), lists the shipments that make the move (typed, or loaded by
// the Fill button) and saving it moves them (shipments/shipment_moves.h). Each kind is a class of
// its own (TT_DS_SHIPMENT_DLV, TT_DS_SHIPMENT_RET_DLV, ...) so that menus open it by form id.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "shell/desktop/form_classes.h"
#include "shipments/bakery_summary.h"
#include "shipments/shipment_moves.h"
#include "shipments/shipment_status_docs.h"
#include "ui/forms/data_entry_form.h"

namespace qzv {

class O_Column;
class O_Control;
class O_DEFrmProp;
class O_Grid;
class O_UserBtn;
class TDS_SHIPMENT_RET_SELECT;

class TT_DS_Status_Doc : public O_DEForm {
protected:
    TT_DS_Status_Doc(plat::Component* owner, T_Ship_Move_Kind kind);

public:
    void Design() override;

    const T_Ship_Move& Move() const { return f_move; }
    const T_Status_Doc_Member& Member() const { return f_member; }
    O_Control* Ctrl(std::string_view id) const;
    O_Grid* GRID = nullptr;                  // owned as a component
    O_UserBtn* Fill_Btn = nullptr;           // none for a kind without a fill
    O_UserBtn* Fill_RET_Btn = nullptr;       // the delivery and the branch delivery
    O_UserBtn* calc_programs_Btn = nullptr;  // the delivery and its return
    O_UserBtn* bakery_data_Btn = nullptr;    // the delivery return
    O_Grid* TEMP_GRID = nullptr;             // the delivery's bakery grids, owned as components
    O_Grid* TEMP_GRID_2 = nullptr;
    O_DEFrmProp* Properties() const { return f_prop; }
    const T_Bakery_Table& Bakery() const { return f_bakery; }

    // Shows the returned-shipment picker modally; tests choose in its place.
    std::function<void(TDS_SHIPMENT_RET_SELECT& picker)> Show_Picker;
    // Shows the bakery items of the shipments; tests look in its place.
    std::function<void(const std::vector<std::string>& shipments)> Show_Bakery;

    // ---- Handlers.
    // A changed number loads its document; a loaded document of a read-only kind takes no
    // further changes, the branch payment shows what its shipments come to.
    void Number_Validate(O_Control* sender, T_Logic& ok);
    // The kind's fill: the grid cleared, then its shipments listed (the delivery's within its
    // bounds, ordered by place), validated as typed ones where the kind says so.
    void Fill_BtnClick(plat::Component* sender);
    // A shipment the move accepts; the delivery's amount recomputed and stored at once.
    void DS_SHIPMENT_Valid(O_Column* column, int row, T_Logic& ok);
    // A row whose shipment has moved on can be neither edited nor deleted.
    void Row_Can_Change(int row, T_Logic& ok);
    void Before_Save(T_Logic& result);
    void After_Save(T_Logic& result);
    void Before_Delete(T_Logic& result);
    void After_Delete(T_Logic& result);
    // The programme items' names as the captions of their count columns.
    void Start_Form();
    // The latest document of this kind listing the shipment loaded, its row made current.
    void DS_SHIPMENT_REQUESTValidate(O_Control* sender, T_Logic& ok);
    // The receiver's returned shipments chosen in the picker added to the grid.
    void Fill_RET_BtnClick(plat::Component* sender);
    // Each row's quantities of the four programme items.
    void Load_Program_Counts();
    // The delivery's rows sorted by area notes, then the question whether to print.
    void After_Commit(plat::Component* sender);
    // The delivery's summary and own layouts, after the bakery summaries when asked.
    void Print_Delivery(bool bakery);

    // The grid's shipments, blank rows left out.
    std::vector<std::string> Shipments() const;

private:
    void Add_Header();
    void Add_Grid(plat::WinControl* parent, int top);
    std::string Text(std::string_view id) const;
    std::string Receiver() const;
    T_Ship_Move_Doc Move_Doc() const;
    // Shows the shipment's row in the grid's display columns; false when it has none.
    bool Show_Shipment(int row, const std::string& shipment);
    void Add_Shipment_Row(const std::string& shipment, bool validate);
    void Update_Count();
    void Refresh_Rows();
    void Rebuild_Bakery();
    void Add_Side_Controls();
    void Add_Buttons();
    // The delivery's tabs: its shipments, the Load tab and the second bakery grid.
    plat::WinControl* Add_Delivery_Pages();
    // Refuses a change of a stored document of a read-only kind, or one posted to the ledger.
    bool Stored_May_Change();

    const T_Ship_Move& f_move;
    const T_Status_Doc_Member& f_member;
    O_DEFrmProp* f_prop = nullptr;  // owned as a component
    std::map<std::string, O_Control*, std::less<>> f_ctrls;
    std::vector<std::string> f_stored;
    T_Bakery_Table f_bakery;
};

// One class per kind, named as the members' table names it.
template <T_Ship_Move_Kind Kind>
class TT_DS_Status_Doc_Of : public TT_DS_Status_Doc {
protected:
    explicit TT_DS_Status_Doc_Of(plat::Component* owner) : TT_DS_Status_Doc(owner, Kind) {}
};

using TT_DS_SHIPMENT_DLV = TT_DS_Status_Doc_Of<T_Ship_Move_Kind::Delivery>;

// The classes of every member, under their class names.
std::vector<T_Form_Class> Status_Doc_Form_Classes();

}  // namespace qzv
