// The pictures of a data-entry form's record: the picture controls that show a picture of the
// record (image type imDBase), numbered from 1 in the form's component order, kept with the
// record's code in the database (S_DICT_IMAGE_TBL) or, when the session keeps pictures as files,
// as files of the dictionary's images folder. They are written with the record inside its save,
// read again when a record is loaded and removed with the record.
#include <filesystem>
#include <string>
#include <system_error>

#include "core/basic_sessions.h"
#include "core/descriptors.h"
#include "core/system_params.h"
#include "data/dict_images.h"
#include "platform/gui/dialogs.h"
#include "ui/controls/control_search.h"
#include "ui/controls/image_control.h"
#include "ui/controls/picture_files.h"
#include "ui/forms/data_entry_form.h"

namespace qzv {

namespace {

// A file that holds no readable picture; a picture file that cannot be written.
constexpr int Picture_Unreadable = -1108;
constexpr int Picture_Not_Written = -1058;

// The kind of a picture as the table and the files name it.
std::string picture_kind(const plat::Picture& picture) {
    switch (picture.Format()) {
        case plat::Image_Format::bitmap:
            return "BMP";
        case plat::Image_Format::jpeg:
            return "JPG";
        case plat::Image_Format::png:
            return "PNG";
        case plat::Image_Format::gif:
            return "GIF";
        case plat::Image_Format::icon:
            return "ICO";
        case plat::Image_Format::none:
            break;
    }
    return "";
}

// The image type the picture control draws by: a JPEG as it is, any other kind as a bitmap.
t_stream_Type picture_stream_type(const plat::Picture& picture) {
    switch (picture.Format()) {
        case plat::Image_Format::jpeg:
            return stjpg;
        case plat::Image_Format::none:
            return stAny;
        default:
            return stBmp;
    }
}

// Every file of the picture of that number, whatever its kind.
void remove_picture_files(std::string_view session_id, std::string_view dict_id,
                          std::string_view code, int counter) {
    const Text_Lines files = Get_Folder_Files(Images_Folder(session_id, dict_id),
                                              Image_Key(session_id, dict_id, code, counter) + ".*");
    std::error_code ignored;
    for (int i = 0; i < files.count(); ++i) std::filesystem::remove(files[i], ignored);
}

}  // namespace

std::vector<O_Image*> O_DEForm::Form_Images() const {
    std::vector<O_Image*> images;
    for (plat::Component* c : Components())
        if (auto* image = dynamic_cast<O_Image*>(c); image && image->PictureType() == imDBase)
            images.push_back(image);
    return images;
}

std::string O_DEForm::Images_Dict_Id() const {
    if (!Is_Empty_Text(Dict_ID())) return Trim_Text(Dict_ID());
    const O_CustomControl* key = Key_Control();
    return key != nullptr ? Trim_Text(key->Dict_ID()) : std::string();
}

std::string O_DEForm::Images_Code() const {
    const O_CustomControl* key = Key_Control();
    return key != nullptr ? Trim_Text(Control_Text(*key)) : std::string();
}

void O_DEForm::Image_Btn_Click(plat::Component* Sender) {
    (void)Sender;
    const std::vector<O_Image*> images = Form_Images();
    if (images.empty()) return;
    O_Image* target = images.front();
    for (O_Image* image : images)
        if (static_cast<plat::Component*>(image) == static_cast<plat::Component*>(ActiveControl()))
            target = image;
    const plat::Owned<plat::Open_Dialog> dialog{plat::Make<plat::Open_Dialog>(nullptr)};
    dialog->Filter = "Pictures|*.JPG;*.JPEG;*.PNG;*.BMP;*.GIF;*.ICO|All|*.*";
    if (!dialog->Execute()) return;
    Execute_Error(Load_Image_From_Disk(*target, dialog->FileName));
}

int O_DEForm::Load_Image_From_Disk(O_Image& control, std::string_view file_name) {
    T_Picture picture;
    if (!picture.Load_From_File(std::string(file_name))) return Picture_Unreadable;
    picture.set_Image_Type(picture_stream_type(picture));
    control.set_Picture(picture);
    set_DataChanged(Logic_True);
    return 0;
}

int O_DEForm::Copy_Image(O_Image& control, int counter) {
    const std::string sid = session_id();
    const std::string dict_id = Images_Dict_Id();
    const std::string code = Images_Code();
    if (dict_id.empty() || code.empty()) return 0;
    std::string bytes;
    if (control.Picture().empty() != Logic_True) control.Picture().Save_To_Bytes(bytes);
    const std::string kind = picture_kind(control.Picture());
    if (Get_Session_Main_Params(sid).Images_to_Files() != Logic_True)
        return Save_Dict_Image(sid, dict_id, code, counter, bytes, kind);
    remove_picture_files(sid, dict_id, code, counter);
    if (bytes.empty()) return 0;
    const std::string folder = Images_Folder(sid, dict_id);
    std::error_code failed;
    std::filesystem::create_directories(folder, failed);
    const std::string file = folder + Image_Key(sid, dict_id, code, counter) + "." + kind;
    return control.Picture().Save_To_File(file) ? 0 : Picture_Not_Written;
}

int O_DEForm::save_form_images() {
    int counter = 0;
    for (O_Image* image : Form_Images())
        if (const int result = Copy_Image(*image, ++counter); result != 0) return result;
    return 0;
}

void O_DEForm::Load_Form_Images() {
    const std::string sid = session_id();
    const std::string dict_id = Images_Dict_Id();
    const std::string code = Images_Code();
    const bool as_files = Get_Session_Main_Params(sid).Images_to_Files() == Logic_True;
    int counter = 0;
    for (O_Image* image : Form_Images()) {
        ++counter;
        T_Picture picture;
        if (!dict_id.empty() && !code.empty()) {
            if (as_files) {
                Load_Picture_By_Key(sid, dict_id, code, picture, counter);
            } else if (std::string bytes;
                       Read_Dict_Image(sid, dict_id, code, counter, bytes) == 0 &&
                       picture.Load_From_Bytes(bytes)) {
                picture.set_Image_Type(picture_stream_type(picture));
            }
        }
        image->set_Picture(picture);
    }
}

int O_DEForm::Delete_Form_Images() {
    int counter = 0;
    for (O_Image* image : Form_Images()) {
        ++counter;
        const T_Picture shown = image->Picture();
        image->Picture() = T_Picture();
        const int result = Copy_Image(*image, counter);
        image->Picture() = shown;
        if (result != 0) return result;
    }
    return 0;
}

int O_DEForm::Save_Header_Data() {
    const int result = O_Form::Save_Header_Data();
    return result != 0 ? result : save_form_images();
}

int O_DEForm::Delete_Header_Data() {
    const bool existed = RecExist() == Logic_True;
    const int result = O_Form::Delete_Header_Data();
    return result != 0 || !existed ? result : Delete_Form_Images();
}

int O_DEForm::Copy_Flds2Form(const O_Flds& Flds) {
    const int result = O_Form::Copy_Flds2Form(Flds);
    Load_Form_Images();
    return result;
}

}  // namespace qzv
