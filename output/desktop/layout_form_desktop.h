// A form of the desktop as a print layout reads it: its controls by name (grids, pictures,
// memos, numbers, dates, captions), its grids and their columns and cells, its parameters.
#pragma once

#include <map>
#include <memory>
#include <string>

#include "output/layout_devices.h"

namespace qzv {

// Lets print layouts read a desktop form through the abstract Layout_Form and Layout_Grid.
// Layout_Desktop_Form wraps one form and hands out Layout_Grid pointers, while each
// Layout_Desktop_Grid wraps one on-screen grid. Both hold plain references, so the form and its
// grids must outlive the adapters.
class O_Custom_Grid;
class o_preForm;

class Layout_Desktop_Grid : public Layout_Grid {
public:
    explicit Layout_Desktop_Grid(O_Custom_Grid& grid) : grid_(grid) {}
    std::string Name() const override;
    int Non_Empty_Row_Count() override;
    bool Empty_Row(int row) override;
    bool Row_Printable(int row) override;
    Layout_Column_Info Column(std::string_view id, T_Language language) override;
    std::string Cell_Text(std::string_view id, int row, T_Language language) override;
    long double Cell_Number(std::string_view id, int row) override;
    long double Column_Sum(std::string_view id) override;
    long double Group_Sum(std::string_view id, const O_Flds& group) override;
    void Sort_By(std::string_view id) override;
    void Remove_Empty_Rows() override;
    // Ownership of the returned fields passes to the caller, unlike the raw grid pointers that the
    // form adapter returns.
    std::unique_ptr<O_Flds> Row_Fields(int row) override;

private:
    O_Custom_Grid& grid_;
};

class Layout_Desktop_Form : public Layout_Form {
public:
    explicit Layout_Desktop_Form(o_preForm& form) : form_(form) {}
    std::string Session_Id() const override;
    T_Language Language() const override;
    std::string Component_Name() const override;
    Layout_Control Control(std::string_view name, std::string_view data_type,
                           T_Language language) override;
    Layout_Grid* Grid(std::string_view name) override;
    Layout_Grid* Column_Grid(std::string_view column_id) override;
    bool Param(std::string_view name, std::string& text) override;
    bool Data_Changed() override;
    std::unique_ptr<O_Flds> Control_Fields() override;
    long double Calc_Expression(std::string_view expression, const O_Flds& extra) override;
    int Amount_Decimals() override;

private:
    Layout_Grid* Grid_Of(O_Custom_Grid* grid);

    o_preForm& form_;
    // Keyed by the grid's address, so a grid has at most one wrapper here. The map owns the
    // wrappers: a raw pointer to one is valid only while its entry and this form adapter live.
    std::map<O_Custom_Grid*, std::unique_ptr<Layout_Desktop_Grid>> grids_;
};

}  // namespace qzv
