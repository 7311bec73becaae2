// The controls that choose dates of the company's calendar on criteria and data-entry forms: a
// combo of ten relative periods that fills a linked pair of "from" and "to" date edits, those
// edits (a date typed by hand turns the combo back to "Custom date"), an edit of a year and a
// month, and a combo of the accounting periods of the company's fiscal years.
#pragma once

#include <string>

#include "ui/controls/combo_boxes.h"
#include "ui/controls/typed_edits.h"

namespace qzv {

class O_Date_Range_Edit;

class O_Date_Combo : public O_ComboBox {
protected:
    explicit O_Date_Combo(plat::Component* owner);

public:
    ~O_Date_Combo() override;

    // The ten fixed items, the same text as value and caption in each language.
    void Create() override;
    // The caption "نوع التاريخ" / "Date Type".
    void Loaded() override;
    // A freed linked edit is unlinked.
    void Notification(plat::Component* c, plat::Operation op) override;
    // The choice stored and reported; then, with a linked edit, the dates of the chosen item
    // into the linked edits: from the company's periods when they are loaded, else from the
    // calendar.
    void Item_Selected() override;
    // The item lists are fixed: the count stays 10 and the list writers do nothing, so lists
    // stored in a form file are ignored.
    void set_Items_Count(int count) override;
    void set_Items_Arabic(const Text_Lines& lines) override;
    void set_Items_Latin(const Text_Lines& lines) override;
    void set_Items_Buffer_Arabic(const Text_Lines& lines) override;
    void set_Items_Buffer_Latin(const Text_Lines& lines) override;

    // The linked edits. Linking an edit that is linked in that role already, or is the other
    // role's edit, is refused; otherwise the edit is linked, gets the default caption of its
    // role where its caption is empty, and the chosen item's dates are written. None unlinks.
    O_Date_Range_Edit* FromDateEdit() const { return FFromDate; }
    void set_FromDateEdit(O_Date_Range_Edit* edit);
    O_Date_Range_Edit* ToDateEdit() const { return FToDate; }
    void set_ToDateEdit(O_Date_Range_Edit* edit);
    // Runs Item_Selected.
    void EditConnectedNow() { Item_Selected(); }
    // True while the combo writes dates into its edits.
    bool Filling_Edits() const { return F_Filling; }

private:
    void Link(O_Date_Range_Edit*& role, O_Date_Range_Edit* other, O_Date_Range_Edit* edit,
              const char* a_caption, const char* l_caption);
    void Unlink(O_Date_Range_Edit*& role);
    void Fill_Edits();

    O_Date_Range_Edit* FFromDate = nullptr;  // not owned
    O_Date_Range_Edit* FToDate = nullptr;    // not owned
    bool F_Filling = false;
};

class O_Date_Range_Edit : public O_Date_EDIT {
protected:
    explicit O_Date_Range_Edit(plat::Component* owner);

public:
    ~O_Date_Range_Edit() override;

    // Today at initialisation, and a change of value chooses the linked combo's first item.
    void Create() override;
    // A freed combo is unlinked.
    void Notification(plat::Component* c, plat::Operation op) override;

    O_Date_Combo* FDateCombo() const { return F_DateCombo; }

private:
    friend class O_Date_Combo;
    // Set by the combo when it links or unlinks the edit.
    void set_DateCombo(O_Date_Combo* combo);

    O_Date_Combo* F_DateCombo = nullptr;  // not owned
};

// A date edit of a year and a month: stored as "YYYY-MM" in the second-language buffer, shown
// and typed as "MM-YYYY".
class O_Month_EDIT : public O_Date_EDIT {
protected:
    explicit O_Month_EDIT(plat::Component* owner);

public:
    // The date edit's initialisation; with Init_Today, today's year and month.
    void Init_Data() override;
    // The mask "99-9999" with blank '0', then the buffer shown.
    void Set_Format() override;
    // A blank value becomes "0000-00"; a value that is not empty must have a valid year and
    // month, then the date edit's validation decides.
    T_Logic DoValidate() override;
    // The stored year and month shown as month, '-', year.
    void Show_Buffer(T_Language language) override;
    // The shown month and year stored as year, '-', month.
    void Read_Screen() override;
    // Day 1 of the stored month ("0000-00-00" for none); writing keeps the date's year and
    // month.
    std::string AsDate() const override;
    void set_AsDate(std::string_view date) override;

    // The stored year and month of AsDate.
    std::string AsMonth() const;
    std::string First_Date_In_Month() const;
    std::string Last_Date_In_Month() const;
};

// The accounting periods of the company's fiscal years, numbered from the first: the value of
// an item is its period number in three digits.
class O_Period_Combo : public O_ComboBox {
protected:
    explicit O_Period_Combo(plat::Component* owner);

public:
    // Caption width 60, the caption "الفترة" / "Period", open periods only.
    void Create() override;
    // The items built anew from the company's periods each time the form activates.
    void on_activate_form() override;
    // The combo's initialisation, then the last item chosen when there are items.
    void Init_Data() override;

    T_Logic Open_Periods_Only() const { return F_Open_Periods_Only; }
    void set_Open_Periods_Only(T_Logic on) { F_Open_Periods_Only = on; }
    // The first and last day of the chosen period; empty without periods.
    std::string Period_Start_Date() const;
    std::string Period_End_Date() const;

    // The items from the periods of the session's company and the control's module; none
    // without periods.
    void Build_Period_Items();

private:
    T_Logic F_Open_Periods_Only = Logic_True;
};

}  // namespace qzv
