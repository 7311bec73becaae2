// The shipment items review on screen (shipments/shipment_items_review.h): the review form where
// every unit's barcode is scanned against the shipment's net items, the one-field dialog giving
// the next scan's count, the list of missing items with the compensation it can make, and the
// launcher of four review windows side by side.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/component/component.h"
#include "shipments/shipment_items_review.h"
#include "ui/forms/process_form.h"

namespace qzv {

class O_Control;
class O_EDIT;
class O_Grid;
class O_Num_EDIT;
class O_UserBtn;
class TDS_Shipment_items_Msg;

// The count the next scan counts: validating its one field closes it.
class TDS_Fill_qty_form : public O_PForm {
protected:
    explicit TDS_Fill_qty_form(plat::Component* owner);

public:
    void Design() override;
    O_Num_EDIT* ITEM_COUNT = nullptr;  // owned as a component
};

class TP_DS_SHIPMENT_Items_Review : public O_PForm {
protected:
    explicit TP_DS_SHIPMENT_Items_Review(plat::Component* owner);

public:
    ~TP_DS_SHIPMENT_Items_Review() override;
    void Design() override;

    // ---- Handlers.
    // The shipment's stock items to count, the bag item left out; a reviewed shipment says how
    // often it was reviewed.
    void fill_net_items_grid();
    // A scanned barcode counts ITEM_COUNT units of its item; unknown ones and counts beyond the
    // quantity raise the alarm. The count goes back to 1.
    void ITEM_BARCODEValidate(O_Control* sender, T_Logic& ok);
    // ITEM_COUNT asked in the count dialog.
    void Get_qty_BtnClick(plat::Component* sender);
    // '1' when every item is counted in full; else '0' with the missing-items list shown.
    T_Logic Check_Counted_Items();
    void O_PFrmProp1DoIt(plat::Component* sender);
    // After a compensation: the items read again with their counts and found marks kept.
    void Reload_Review();
    void KeysHandling(plat::Component* sender, plat::Key_Code& key,
                      plat::Shift_State shift) override;

    const std::vector<T_Review_Item>& Items() const { return f_items; }
    TDS_Shipment_items_Msg* Msg_Form() const { return f_msg_form.get(); }

    T_Logic ok_review = Logic_False;
    O_EDIT* DS_SHIPMENT = nullptr;  // owned as components
    O_EDIT* REVIEW_COUNT = nullptr;
    O_EDIT* ITEM_BARCODE = nullptr;
    O_Num_EDIT* ITEM_COUNT = nullptr;
    O_Grid* ITEMS_GRID = nullptr;

    // Asks the next scan's count; tests answer in its place. False leaves it.
    std::function<bool(long double& count)> Ask_Count;
    // Shows the missing-items list without waiting; tests look in its place.
    std::function<void(TDS_Shipment_items_Msg& form)> Show_Msg_Form;

private:
    void Show_Items();
    void Show_Row(int index);
    // Three beeps and the message as a question, again until it is confirmed.
    void Alarm(int message);

    std::vector<T_Review_Item> f_items;
    std::vector<T_Missing_Item> f_missing;
    plat::Owned<TDS_Shipment_items_Msg> f_msg_form;
};

// The missing items of a review, with the compensation document made from them.
class TDS_Shipment_items_Msg : public O_PForm {
protected:
    explicit TDS_Shipment_items_Msg(plat::Component* owner);

public:
    void Design() override;
    // The grid filled from the list: missing units of scanned items in yellow rows, items never
    // scanned in silver rows, each with its stock in f_store_id.
    void Show_Missing_Items(const std::vector<T_Missing_Item>& items);
    // Saves a compensation of the missing quantities taken from the shipment's documents; its
    // save's code (0 with nothing to compensate).
    int Create_Compensation();

    std::string f_shipment_id;
    std::string f_store_id;
    T_Logic f_compensate_is_created = Logic_False;
    std::function<void()> f_reload_review_event;
    O_Grid* ITEMS_GRID = nullptr;  // owned as components
    O_UserBtn* Compensate_Btn = nullptr;
};

// Four review windows, each opened by its button and made again after it was closed.
class TDS_REVIEW_SHIPMENT_ITEMS : public O_PForm {
protected:
    explicit TDS_REVIEW_SHIPMENT_ITEMS(plat::Component* owner);

public:
    ~TDS_REVIEW_SHIPMENT_ITEMS() override;
    void Design() override;
    // The window of button n (1 to 4), made when it has none, shown without waiting.
    TP_DS_SHIPMENT_Items_Review* Show_Review(int n);

private:
    std::vector<plat::Owned<TP_DS_SHIPMENT_Items_Review>> f_reviews;
};

}  // namespace qzv
