// The image control: a data control that shows a picture, read from a file, from the program's
// named bitmaps or given by the form (a picture from the database), stretched over the control,
// centred or at its top-left corner, and mirrored either way.
#pragma once

#include <string>
#include <string_view>

#include "ui/controls/data_control.h"
#include "ui/controls/pictures.h"

namespace qzv {

// Where the control's picture comes from.
enum TImageType : int { imNone, imFile, imRes, imDBase };

class O_Image : public O_Control {
protected:
    explicit O_Image(plat::Component* owner);

public:
    ~O_Image() override;

    // 105 x 105 with a border width of 2.
    void Create() override;

    // ---- Virtual operations of this level.
    // The picture becomes an empty bitmap; for imFile the file (a relative name taken in the
    // program's folder) is read into it when it exists, for imRes the named bitmap of ResID.
    // The image type becomes stBmp; repaints; the control counts as loaded.
    virtual void Load();

    // ---- Overrides.
    void Init_Control_Type() override;
    // The control's transparency; a bitmap picture is then drawn without its transparent colour
    // (that of its bottom-left pixel). Repaints.
    void set_Transparent(bool on) override;
    // '1' without a picture or with an empty one.
    T_Logic Empty_Data() const override;
    // Image type stAny, then Clear.
    void Init_Data() override;
    // The background, then the picture by its image type: a JPEG stretched over the client area
    // or at its natural size from the top-left corner; a bitmap where Image_Paint_Rect puts it
    // (read first when empty and never loaded); other kinds draw nothing.
    void Paint(plat::Canvas& canvas) override;
    // The control's own double click, then the picture at its natural size in the viewer.
    void DblClick() override;

    // ---- Properties.
    const T_Picture& Picture() const { return F_Picture; }
    // Changes made through this reference show after Picture_Changed.
    T_Picture& Picture() { return F_Picture; }
    // Takes a copy of the picture, its image type with it.
    void set_Picture(const T_Picture& picture);
    // Repaints, clearing the area first when the picture is empty.
    void Picture_Changed();
    TImageType PictureType() const { return F_PictureType; }
    // A different type other than imNone is stored and loaded.
    void set_PictureType(TImageType type);
    const std::string& FileName() const { return F_FileName; }
    // Stored; loaded when the type is imFile.
    void set_FileName(std::string_view name);
    const std::string& ResID() const { return F_ResID; }
    // Stored; loaded when the type is imRes.
    void set_ResID(std::string_view id);
    bool Stretch() const { return F_Stretch; }
    void set_Stretch(bool on);
    bool Center() const { return F_Center; }
    // Stored; repaints unless stretched.
    void set_Center(bool on);
    bool FlippedHorizontally() const { return F_FlippedHorizontally; }
    void set_FlippedHorizontally(bool on);
    bool FlippedVertically() const { return F_FlippedVertically; }
    void set_FlippedVertically(bool on);
    // Stored only: painting does not change with it.
    bool is_ellipse() const { return F_is_ellipse; }
    void set_is_ellipse(bool on) { F_is_ellipse = on; }
    bool Loaded_Picture() const { return F_Loaded; }

    // ---- Non-virtual operations.
    // The picture emptied and the area cleared.
    void Clear();
    // The client area shown in the control's colour again.
    void Clear_Area();

protected:
    bool F_Loaded = false;
    T_Picture F_Picture;
    TImageType F_PictureType = imRes;
    std::string F_FileName;
    std::string F_ResID;
    bool F_Stretch = false;
    bool F_Center = false;
    bool F_FlippedHorizontally = false;
    bool F_FlippedVertically = false;
    bool F_is_ellipse = false;

private:
    // The file name to read: a name without drive and not from the root is taken in the
    // program's folder.
    std::string Picture_File_Path() const;
};

}  // namespace qzv
