// The image control: loading its picture, the property writes that reload or repaint, and
// painting the picture by its kind.
#include "ui/controls/image_control.h"

#include "core/dir_files.h"
#include "core/disk_file_names.h"
#include "core/main_settings.h"
#include "ui/controls/image_form.h"
#include "ui/controls/picture_drawing.h"

namespace qzv {

// Shows one picture on a data control and chooses in Paint how to draw it by its image type. Load
// reads the source named by F_PictureType and leaves a bitmap picture, empty when nothing could be
// read; set_Picture takes a ready picture with its own type instead. Changing the source in use
// reloads at once, while the layout setters only store and repaint. A bitmap picture that was
// never loaded is read at the first painting.
O_Image::O_Image(plat::Component* owner) : O_Control(owner) {}

O_Image::~O_Image() = default;

void O_Image::Create() {
    O_Control::Create();
    F_Loaded = false;
    F_PictureType = imRes;
    SetBounds(Left(), Top(), 105, 105);
    set_BorderWidth(2);
}

void O_Image::Init_Control_Type() { F_Control_Type = IS_PICTURE; }

std::string O_Image::Picture_File_Path() const {
    const O_Disk_File_Name name(F_FileName);
    if (name.Path_has_Drive() == Logic_True || name.Is_Path_From_Root() == Logic_True)
        return Slash_Path(F_FileName);
    return Join_Path(Program_Path(), Slash_Path(F_FileName));
}

void O_Image::Load() {
    plat::Bitmap bitmap;
    if (F_PictureType == imFile) {
        const std::string file = Find_File_Ignore_Case(Picture_File_Path());
        // When the reading fails, whatever it left in the bitmap is replaced by a new empty one.
        if (!file.empty() && !bitmap.Load_From_File(file)) bitmap = plat::Bitmap();
    } else if (F_PictureType == imRes && !F_ResID.empty()) {
        Load_Bitmap_Resource(F_ResID, bitmap);
    }
    // Runs also when nothing was read, so a missing file or an empty ResID removes the former
    // picture instead of leaving it on screen.
    F_Picture.Assign_Bitmap(bitmap);
    F_Picture.set_Image_Type(stBmp);
    Invalidate();
    // Set after a failed reading too; otherwise Paint would try the source again at each painting
    // while the picture is empty.
    F_Loaded = true;
}

void O_Image::set_Transparent(bool on) {
    O_Control::set_Transparent(on);
    Invalidate();
}

T_Logic O_Image::Empty_Data() const { return F_Picture.empty(); }

void O_Image::Init_Data() {
    F_Picture.set_Image_Type(stAny);
    Clear();
}

void O_Image::Paint(plat::Canvas& canvas) {
    O_Control::Paint(canvas);
    const plat::Rect client = ClientRect();
    switch (F_Picture.Image_Type()) {
        case stjpg:
            F_Picture.Draw(
                canvas, F_Stretch ? client
                                  : plat::Bounds_Rect(0, 0, F_Picture.Width(), F_Picture.Height()));
            break;
        case stBmp: {
            // The Invalidate inside Load asks for one more painting, which does not load again
            // because F_Loaded is then set.
            if (F_Picture.Empty() && !F_Loaded) Load();
            plat::Bitmap bitmap = F_Picture.To_Bitmap();
            if (bitmap.Empty()) break;
            bitmap.set_Transparent(Transparent());
            bitmap.set_Transparent_Color(plat::color::default_color);
            const plat::Rect target =
                Image_Paint_Rect(client, bitmap.Width(), bitmap.Height(), F_Stretch, F_Center,
                                 F_FlippedHorizontally, F_FlippedVertically);
            canvas.Stretch_Draw(target, bitmap);
            break;
        }
        default:
            break;
    }
}

void O_Image::DblClick() {
    O_Control::DblClick();
    // Zero for width and height leaves the viewer at its own size.
    Show_Image_Form(session_id(), F_Picture, 0, 0);
}

void O_Image::set_Picture(const T_Picture& picture) {
    F_Picture = picture;
    Picture_Changed();
}

void O_Image::Picture_Changed() {
    if (F_Picture.Empty()) Clear_Area();
    Invalidate();
}

void O_Image::set_PictureType(TImageType type) {
    // Choosing imDBase also runs Load, which reads nothing for it and empties the picture, so the
    // type has to be set before set_Picture gives the picture.
    if (type == F_PictureType || type == imNone) return;
    F_PictureType = type;
    Load();
}

void O_Image::set_FileName(std::string_view name) {
    if (name == F_FileName) return;
    F_FileName = name;
    // A name given while another source is in use is kept and read when the type becomes imFile.
    if (F_PictureType == imFile) Load();
}

void O_Image::set_ResID(std::string_view id) {
    if (id == F_ResID) return;
    F_ResID = id;
    if (F_PictureType == imRes) Load();
}

void O_Image::set_Stretch(bool on) {
    Clear_Area();
    F_Stretch = on;
    Invalidate();
}

void O_Image::set_Center(bool on) {
    F_Center = on;
    // A stretched picture fills the control, so centring cannot change what is shown.
    if (!F_Stretch) Invalidate();
}

void O_Image::set_FlippedHorizontally(bool on) {
    F_FlippedHorizontally = on;
    Invalidate();
}

void O_Image::set_FlippedVertically(bool on) {
    F_FlippedVertically = on;
    Invalidate();
}

void O_Image::Clear() {
    F_Picture.Clear();
    Clear_Area();
}

// Painting always starts from the control's colour, so showing the area again clears it.
void O_Image::Clear_Area() { Invalidate(); }

}  // namespace qzv
