// The image column: a grid column whose cells hold picture streams. Its in-cell editor is a
// picture control laid over the column's whole row area, and a double click on a cell shows the
// cell's picture in the picture viewer.
#pragma once

#include <memory>

#include "ui/controls/pictures.h"
#include "ui/grids/grid_column.h"

namespace qzv {

class O_Image;

class O_Image_Column : public O_Column {
protected:
    explicit O_Image_Column(plat::Component* owner);

public:
    ~O_Image_Column() override;

    // Cells of data type IS_IMAGE; pictures stretched.
    void Create() override;
    void Init_Control_Type() override;
    // The column's step, then the editor over the column's rows from the first shown one.
    void Show_Edit_Control() override;
    // Once, when the column stands on a grid: a hidden picture control owned by the column.
    void Create_Edit_Control() override;
    // The column's setup, then the editor as high as the grid's rows.
    void Setup_Edit_Control() override;
    // '1' when the cell's stream is empty.
    T_Logic Empty_Cell(int row) override;
    // OnDblClick, then the row's picture at its own size in the picture viewer.
    void do_DblClick(int row) override;

    // ---- Where the editor stands: from the top of the column's cell in the first shown row,
    // over the height of all the grid's shown rows.
    virtual int Edit_Control_Top() const;
    virtual int Edit_Control_Height() const;

    // The row's cell (column language) takes a stream of the picture.
    void set_picture(int row, const T_Picture& picture);
    // A new picture read from the row's cell; an empty one for an empty cell.
    std::unique_ptr<T_Picture> get_picture(int row);
    bool Stretch() const { return F_Stretch; }
    // Stored, passed to the editor, and the column repainted.
    void set_Stretch(bool on);
    // The editor as a picture control; none until the column stands on a grid.
    O_Image* Image_Control() const;

private:
    bool F_Stretch = true;
};

}  // namespace qzv
