// The message table and its built-in messages.
#include "core/message_table.h"

namespace qzv {

namespace {

// Keeps the program's numbered messages in two languages and answers lookups by number. The
// built-in texts lie in a constant array, which is copied into the one global list the first time
// Message_Text_List() is called, so the free functions below need no start-up call before them.
// The list owns the message objects in their order of registration, while index_ maps a number to
// the object that answers for it. Registration goes through Add_Message, which edits a known
// number in place and appends an unknown one; lookups go through Get_Message_text, and the text
// getters build on it.
struct Basic_Message {
    int id;
    // The table rows are filled by position, so the order of these two members decides which
    // language a text belongs to. Neither may be null, because building a string_view from a null
    // pointer is undefined.
    const char* a_text;
    const char* l_text;
};

// The built-in messages, Arabic text then Latin text.
constexpr Basic_Message basic_messages[] = {
    {-1003, "هل أنت متأكد  ? ـ", "Are You Sure ?"},
    {-1005, "هذه النسخة قديمة تحتاج إلى تحديث ... ", "Old Version - Needs upgrade"},
    {-1010, "خطأ في اسم مسار المحرك", "ERROR IN PATH DRIVE NAME"},
    {-1011, "Ext. Separator Not In Right Position", "Ext. Separator Not In Right Position"},
    {-1012, "Invalid Char. in The Path ", "Invalid Char. in The Path "},
    {-1020, "ERROR IN CREATE TABLE , DB NAME NOT EXIST",
     "ERROR IN CREATE TABLE , DB NAME NOT EXIST"},
    {-1021, "ERROR IN CREATE TABLE ,TABLE NAME NOT EXIST",
     "ERROR IN CREATE TABLE ,TABLE NAME NOT EXIST"},
    {-1022, "ERROR IN CREATE TABLE , TABLE TYPE NOT EXIST",
     "ERROR IN CREATE TABLE , TABLE TYPE NOT EXIST"},
    {-1023, "ERROR IN CREATE TABLE ,FIELDS NOT EXIST", "ERROR IN CREATE TABLE ,FIELDS NOT EXIST"},
    {-1025, "ERROR IN DROP TABLE ,DB NAME NOT EXIST", "ERROR IN DROP TABLE ,DB NAME NOT EXIST"},
    {-1026, "ERROR IN DROP TABLE,TABLE NAME NOT EXIST", "ERROR IN DROP TABLE,TABLE NAME NOT EXIST"},
    {-1027, "ERROR IN DROP TABLE , TABLE TYPE NOT EXIST",
     "ERROR IN DROP TABLE , TABLE TYPE NOT EXIST"},
    {-1028, "لا يمكن حذف ملف مفتوح", "CAN NOT DROP OPENED TABLE"},
    {-1030, "لا يمكن فتح ملف غير موجود", "CAN NOT OPEN NON EXIST TABLE"},
    {-1031, "لا يمكن فتح الملف", "CAN NOT OPEN TABLE"},
    {-1032, "لا يمكن إنشاء المستند", "CAN NOT CREATE DOC."},
    {-1035, "لا يمكن حذف السجل", "CAN NOT Delete Record"},
    {-1036, "CAN NOT Update Record", "CAN NOT Update Record"},
    {-1037, "CAN NOT Add Record", "CAN NOT Add Record"},
    {-1038, "السجل غير موجود", "Record is not exist"},
    {-1039, "موقع السجل غير صحيح", "Invalid Record Location"},
    {-1040, "CAN NOT DROP INDEX ,EXCLUSIVE REQUIRED", "CAN NOT DROP INDEX ,EXCLUSIVE REQUIRED"},
    {-1041, "CAN NOT CREATE EXISTING INDEX", "CAN NOT CREATE EXISTING INDEX"},
    {-1042, "CAN NOT DROP NON EXIST INDEX", "CAN NOT DROP NON EXIST INDEX"},
    {-1043, "الفهرس غير موجود", "INDEX NOT EXIST"},
    {-1044, "NO INDEX WITH PASSED FIELDS", "NO INDEX WITH PASSED FIELDS"},
    {-1045, "FILTER FIELDS ARE NOT DEFINED", "FILTER FIELDS ARE NOT DEFINED"},
    {-1046, "RELATION FIELDS ARE NOT EXIST", ""},
    {-1047, "فهرس العلاقة غير موجود", "RELATION INDEX IS NOT EXIST"},
    {-1050, "قاعدة البيانات غير مفتوحة", "DATABASE IS NOT OPENED"},
    {-1051, "لا يمكن فتح قاعدة البيانات", "Can Not Open DB"},
    {-1052, "لا يمكن اعتماد عمليات قاعدة البيانات", "Can Not Commit DB"},
    {-1053, "لا يمكن إغلاق قاعدة البيانات", "Can Not Close DB"},
    {-1054, "خطأ فى كتابة البيانات تم إلغاء العملية كاملة",
     "Cancelling database operations .. Rollback is done"},
    {-1056, "لا يمكن إنشاء قاعدة بيانات موجودة", "CAN NOT CREATE AN EXIST DATABASE"},
    {-1057, "خطأ فى قاعدة البيانات", "Database Error"},
    {-1058, "خطأ في الكتابة في قاعدة البيانات", "Database Write Error"},
    {-1059, "خطأ في قاعدة البيانات عند تنفيذ جملة SQL", "SQL EXEC. Database Error"},
    {-1060, "الملف غير موجود", "TABLE NOT FOUND"},
    {-1061, "لا يمكن إغلاق الملف - الملف غير مفتوح", "CAN NOT CLOSE TABLE - NOT OPENED"},
    {-1062, "لا يمكن إنشاء ملف موجود", "CAN NOT CREATE EXISTING TABLE"},
    {-1063, "لا يمكن حذف ملف غير موجود", "CAN NOT DROP NON EXIST TABLE"},
    {-1064, "قاعدة البيانات غير موجودة", "DATABASE IS NOT FOUND"},
    {-1065, "لا يمكن الوصول إلى خادم قاعدة البيانات .. لم يتم الحفظ",
     "The database server can not be reached .. nothing is saved"},
    {-1066, "قاعدة البيانات مقفلة من مستخدم آخر .. لم يتم الحفظ، برجاء المحاولة مرة أخرى",
     "The database is locked by another user .. nothing is saved, please try again"},
    {-1070, "رقم النظام غير موجود", "MODULE ID IS NOT EXIST"},
    {-1071, "الشركة المجمعة هي نفس الشركة الحالية",
     "Consolidated Company is Equal to Running Company"},
    {-1072, "الشركة غير موجودة", "Company is not exist"},
    {-1074, "كلمة السر مستخدمة سابقا", "password is used before"},
    {-1075, "كلمة السر منتهية الصلاحية", "password is expaired"},
    {-1076, "طول كلمة السر غير صحيح", "Invalid password length "},
    {-1077, "كلمة السر لا تحتوي على حروف وأرقام ورموز خاصة",
     "password has no letters and digits and special letters"},
    {-1078, "المستخدم موجود", "User is Exist"},
    {-1079, "المستخدم غير موجود", "User is not exist"},
    {-1080, "لا يمكن حذف مستخدم غير موجود", "CAN NOT DELETE NON EXIST USER"},
    {-1081, "لا يمكن حذف مجموعة غير موجودة", "CAN NOT DELETE NON EXIST GROUP"},
    {-1082, "خطأ ..... رقم المستخدم غير موجود ... برجاء المحاولة مرة أخرى",
     "Error ..... User Id Not Exist ... Please Try Again "},
    {-1083, "خطأ في التاريخ", " Date Error"},
    {-1084, "خطأ .... كلمة السر غير صحيحة ... برجاء المحاولة مرة أخرى",
     "Error .... Password Is Not Correct ... Please Try Again"},
    {-1085, "خطأ في كلمة السر", "Password Error"},
    {-1086, "كلمة السر لا تطابق كلمة السر السابقة", "Password is not matched previous Password"},
    {-1087, "تم إدخال كلمة سر خاطئة عدة مرات ... سيتم إغلاق البرنامج",
     "Wrong password entered too many times ... the program ends"},
    {-1088, "المستخدم ليس لديه صلاحية", "User Has No Permission"},
    {-1089, "الموقع غير صحيح", "Invalid location"},
    {-1090, "لا يمكن تحميل القائمة", "CAN NOT LOAD MENU"},
    {-1091, "لا يمكن فتح ملف القوائم", "CAN NOT OPEN MENU TABLE"},
    {-1092, "القائمة الرئيسية غير موجودة", "MENU FATHER IS NOT EXIST"},
    {-1093, "النظام غير موجود للحصول على صلاحيات القائمة",
     "MODULE IS NOT EXIST TO GET MENU PERMISSION"},
    {-1094, "القائمة ليس لها قوائم فرعية", "Menu has no sons"},
    {-1095, "لم يتم اختيار قائمة", "No Menu choosen"},
    {-1100, "لا يمكن فتح ملفات الشاشة ... يجب إغلاق الشاشة",
     "Can Not Open Form Tables ... Form Should Be Closed"},
    {-1101, "مدير النظام فقط يمكنه الدخول", "Module Adminstrator Only Can Access "},
    {-1102, "لا توجد سجلات .............", "No Records are exist............."},
    {-1103, "نهاية الملف ............ لا توجد سجلات أخرى",
     "End Of File ............No More Records "},
    {-1104, "بداية الملف ......... لا توجد سجلات سابقة",
     " End Of File .........No More Prev. Records "},
    {-1105, "هذا الرقم تجميعي .... يقبل الرقم التفصيلي فقط",
     "ID Code Is Summary .... Accept Only Detailed ID "},
    {-1106, "هـذا الرقــم غيــر موجــود بالملف الرئيسى ربما لم يتم إدخـاله من قبل برجـاء التأكد",
     "Code Does Not Exist In Master File .... "},
    {-1107, "حقول مهمة فارغة ...... غير مسموح ..!",
     "Important Field(s) are empty ...... Not Allowed ..!"},
    {-1108, "بيانات غير صحيحة في الحقل الحالي .......!",
     "Invalid Data in The Current Field .......!"},
    {-1109, "هذا الرقم موقوف .... لا يمكن استخدامه الآن !",
     "This Is ID Code Was Marked As Hold .... Can not use it Now.!."},
    {-1110, "الرقم محمي .. لا يمكن الوصول إليه", "CODE IS SECURED .. CAN NOT BE ACCESSED"},
    {-1111, "الرقم الرئيسي لهذا الرقم تفصيلي .... يقبل رقما رئيسيا تجميعيا فقط",
     "Father of The Code Is Detailed .... Accept Only Summary Father"},
    {-1112, "اسم الحقل غير موجود", "Field name is not exist "},
    {-1113, "هذا الرقم تم إدخاله من قبل ", "This Code is Exist In Table .... "},
    {-1114, "لا يمكن فتح ملف فترات العمل", "CAN NOT OPEN WORKING PREIODS TABLE"},
    {-1115, "التاريخ غير صحيح", "Invalid Date"},
    {-1116, "الرقم غير صحيح", "Invalid Number"},
    {-1117, "لا يمكن توليد المفتاح", "Can not generate key"},
    {-1118, "حقل المفتاح فارغ", "Empty Key Control"},
    {-1120, "الرقم عليه حركات", "CODE HAS TRANSACTIONS"},
    {-1121, "لا يوجد بحث لهذا الحقل", "No Search for this control"},
    {-1122, "شاشة البحث غير موجودة", "Search Form is not exist"},
    {-1123, "الشاشة غير موجودة", "Form is not exist"},
    {-1124, "الرقم عليه بيانات ..", "The Code has data .. "},
    {-1125, "تم ترحيل السجل", "Record was posted"},
    {-1126, "توجد حركات قبل التاريخ", "There are trans. before date"},
    {-1127, "تم إغلاق السجل بمستوى الاعتماد", "Record was Closed by approval level"},
    {-1128, "السجل غير معتمد", "Record is not Approved"},
    {-1130, "تكرار البيانات غير مسموح .....!", "Duplicated Data is not allowed.....!"},
    {-1140, "العمود الرئيسي ليس به بيانات ........!", "Master Column Has No Data ........! "},
    {-1141, "عدد الأكواد المختارة أكبر من المسموح به", "More codes chosen than allowed"},
    {-1150, "الطول الكلي أكبر من طول الرقم", "TOTAL LENGTH IS MORE THAN ID CODE LENGTH"},
    {-1151, "لا يسمح بمستوى فارغ في الوسط", "Empty Level in The Middle is not Allowed "},
    {-1152, "التاريخ لا يقع في فترة مفتوحة  ", " Date is out of open periods "},
    {-1153, "مسلسل المستند لا يطابق التاريخ", " Document Serial does not match the Date "},
    {-1154, "رقم الفترة غير صحيح", " Invalid Period No "},
    {-1160, "الرقم مستخدم بواسطة مستخدم آخر", "Object ID is used by another user"},
    {-1161, "السجل مغلق بواسطة جهة أخرى ......!", "Rescord Is Closed.by Another Entity......!"},
    {-1162, "ملف البيانات مستخدم بواسطة مستخدم آخر", "The Data Table is used by another user"},
    {-1163, "بادئة النظام غير موجودة في الرقم", "System Prefix is not exist in the code"},
    {-1164, "هذا سجل خاص بالنظام .......!", "This is a System Rescord  .......!"},
    {-1165, "تم إرسال السجل بواسطة خدمة الاتصالات .....",
     "Record Was Sent By Communication Service ..... "},
    {-1166, "السجل منشأ بواسطة نظام آخر .......!", "Rescord Is Created By Another Module .......!"},
    {-1167, "السجل منشأ بواسطة جهة أخرى .......!", "Record Is Created By Another Entity .......!"},
    {-1168, "الرقم موقوف", "Code is Held"},
    {-1169, "الرقم مستخدم", "Code is used"},
    {-1170, "بعض الحقول المهمة فارغة .. لا يمكن الحفظ .. !",
     "Some Important Fields Are Empty .. Can not Save .. !"},
    {-1172, "الرقم التجميعي غير موجود", "Summary Code Is Not Exist"},
    {-1173, "ملف البيانات غير موجود", "DATA TABLE IS NOT EXIST"},
    {-1174, "لا يسمح بقيمة مفتاح فارغة", "EMPTY KEY VALUE IS NOT ALLOWED"},
    {-1175, "رقم الصفحة خارج النطاق", "Page Number Out Of Range"},
    {-1176, "تم تعديل السجل الحالي بواسطة مستخدم آخر", "Current Record is changed by another user"},
    {-1177, "خطأ في صيغة الرقم", "Error In Number Format"},
    {-1178, "طول الصيغة أكبر من العرض", "Format length is greater than the width"},
    {-1185, "التاريخ مغلق", "Date is Closed"},
    {-1186, "لا يسمح بقيمة سالبة", "Negative Value Not Allowed"},
    {-1187, "هل تريد الطباعة ?", "Do you want to print ?"},
    {-1188, "الجدول ليس به بيانات", "Grid has empty data"},
    {-1189, "لا يمكن تغيير البيانات", "Can Not Change The Data"},
    {-1190, "قاعدة البيانات قيد التشغيل", "Database in progress"},
    {-1191, "لا يمكن حذف السطر", "Can not delete row"},
    {-1192, "بيانات ملف الجدول غير موجودة", "Grid table info is not exist"},
    {-1193, "بيانات الملف غير موجودة", "table info is not exist"},
    {-1194, "رقم السطر غير صحيح", "Invalid row No"},
    {-1195, "المستند به أسطر أكثر مما يعرضه الجدول",
     "The document has more lines than the grid shows"},
    {-1212, "الرقم التجميعي غير مسموح", "Summary Code is not Allowed"},
    {-1213, "السند ليس له قيمة", "Voucher has no value"},
    {-1214, "النسبة أكبر من 100", "Ratio more than 100"},
    {-1215, "يجب أن تكون القيمة أكبر من الصفر", "Value must be more than Zero"},
    {-1216, "الدالة غير موجودة", "Function not Found"},
    {-1217, "يجب أن يكون الإدخال أرقاما", "Entry must be numbers"},
    {-1218, "يجب أن يكون التاريخ إلى أكبر من التاريخ من", "To Date must be more than From Date"},
    {-1219, "البيانات المطلوبة غير مكتملة", "Required data is not complete"},
    {-1220, "لا يمكن أن يكون الحقل فارغا", "Field can not be empty"},
    {-1221, "يجب أن يكون التاريخ إلى أكبر من التاريخ من", "To Date must be more than From Date"},
    {-1222, "يجب أن يكون الحقل إلى أكبر من الحقل من", "To Field must be more than From Field"},
    {-1223, "سعر العملة غير صحيح", "Currency rate is incorrect"},
    {-1224, "الفترة أكبر من آخر فترة مفتوحة", "Period is greater than last open period"},
    {-1225, "البيانات غير موجوده", "Data is not exist"},
    {-1226, "لا توجد فترات معرفة", "No Periods Defined"},
    {-1229, "أول فترة مفتوحة مغلقة", "First Open Period is Closed"},
    {-1230, "يجب ألا يزيد المستوى عن أقصى مستوى", "Level must not be more than max level"},
    {-1231, "الأقواس غير متوازنة", "Brackets are not balanced"},
    {-1232, "خطأ في AND - OR", "Error in AND - OR"},
    {-1233, "لا توجد بيانات إضافية معرفة", "No Additional data defined"},
    {-1234, "أقصى عرض 265", "Max width 265"},
    {-1235, "البيانات فارغة", "Data is empty"},
    {-1236, "مصمم التقارير غير مسموح", "Report writer is not allowed"},
    {-1237, "لا توجد حقول في التقرير", "No fields in the report"},
    {-1238, "تم الحفظ سابقا", "Saved is done before"},
    {-1239, "لا توجد إعدادات تقرير محفوظة", "No Report config. saved"},
    {-1240, "برنامج Outlook غير مثبت", "Outlook is not installed"},
    {-1241, "نموذج الطباعة لهذه الشاشة غير متاح بعد",
     "The print layout of this form is not available yet"},
    {-1242, "هذه الشاشة غير متاحة بعد", "This form is not available yet"},
    {-1250, "المستخدم ليس مستخدما عاديا", "User is not a normal user"},
    {-1251, "خطأ في رسم الكود", "Invalid QR Code"},
    {-1280, "مستوى أمان المستخدم عال", "User Security is Heigh"},
    {-1281, "لا يمكن للمستخدم اعتماد حركاته", "User Can not approve his Trans."},
    {-1300, "الحقل غير موجود في الإعدادات", "Field is not exist in paramenters"},
    {-1301, "خطأ في الخادم عند تنفيذ الدالة", "Server Error in Execute Function"},
    {-1302, "كل أرقام تشغيل البرنامج مستخدمة ... أغلق نسخة منه ثم ابدأ من جديد",
     "All Program Instances Are Running ... Close One and Start Again"},
    {-1303, "لا يمكن إنشاء ملف تشغيل البرنامج", "Can Not Create The Instance File"},
    {-1304, "شجرة الرعاة أعمق مما يحفظه الرقم الداخلي للعضو ... لم يتم التسجيل",
     "The sponsor tree is deeper than the distributor's internal code can hold ... not saved"},
    {-1400, "لا يمكن الاتصال بالخادم", "Can not Connect to server"},
    {-1500, "الرقم مستخدم", "ID is used"},
    {-1501, "العملة غير مطابقة", "Curr. is not matched"},
    {-2001, "تم حفظ البيان .", "Data is saved ."},
    {-2002, "تمت العملية بنجاح", "Operation Done Successfully"},
    {-2003, "لم تتم العملية بنجاح", "Operation Done Not Successfully"},
    {-2004, "هل أنت متأكد ؟", "Are you sure ?"},
    {-2005, "سيتم الخروج من النظام - أرجو إعادة تشغيل النظام",
     "The system wull be closed- Re-Open the system"},
};

// Takes the list as a parameter instead of asking Message_Text_List() for it, because it also runs
// while that function is still initialising its statics, and entering it again at that point would
// be undefined behaviour.
void load_basic_messages(O_Message_Text_List& list) {
    // Add_Message makes the load repeatable: a second run finds each number and rewrites its texts
    // rather than appending it again. If two rows had the same number, the texts of the later row
    // would stay.
    for (const auto& m : basic_messages) list.Add_Message(m.id, m.a_text, m.l_text);
}

}  // namespace

// Appends without looking for the number first, so a second item with a known number makes the
// list longer but is not reached by number. For example, adding another -1003 to the loaded global
// table raises Count() by one, while Get_Message_text(-1003) still returns the built-in entry.
// Add_Message is the way to change a known message.
void O_Message_Text_List::Add(std::unique_ptr<O_Message_Text> item) {
    // A null item is dropped here, before the list or the index is touched, since the index step
    // below reads the number from the object.
    if (!item) return;
    // Ownership passes to the list here and item is empty afterwards, so the code goes on with the
    // plain pointer that Add_Owned returns.
    O_Message_Text* m = Add_Owned(std::move(item));
    // emplace leaves an existing key alone, which is what keeps the first entry in charge of its
    // number; operator[] with an assignment would hand the number to the newest item. This is the
    // one place that writes index_, so the key is the number the item has at this moment. The
    // mapped pointer does not own the object and is good only as long as the list keeps it.
    index_.emplace(m->Id(), m);
}

// The index is a position in registration order, not a message number: in the freshly loaded
// global table position 0 holds message -1003. The cast is unchecked and relies on the list
// holding O_Message_Text objects only.
O_Message_Text* O_Message_Text_List::Get_Item(int index) const {
    return static_cast<O_Message_Text*>(get_obj(index));
}

// Looks the number up in the hash index, so the time does not grow with the length of the list as
// a scan would. The list keeps ownership of the result. Although the method is const, the returned
// entry can be changed, and Add_Message uses this to replace texts.
O_Message_Text* O_Message_Text_List::Get_Message_text(int number) const {
    auto it = index_.find(number);
    return it == index_.end() ? nullptr : it->second;
}

// Finds or creates the entry, then sets both texts in one shared step. A known number keeps its
// object and its place in the list, so pointers obtained earlier stay valid and show the new
// texts. Both texts are replaced together: to change one language only, the caller has to pass the
// present text of the other.
void O_Message_Text_List::Add_Message(int number, std::string_view a_text,
                                      std::string_view l_text) {
    O_Message_Text* m = Get_Message_text(number);
    if (!m) {
        auto item = std::make_unique<O_Message_Text>(number);
        // The address is taken before the move because item is null after it. Moving a unique_ptr
        // hands over the ownership without moving the object, so m still points to the same entry
        // once the list owns it.
        m = item.get();
        Add(std::move(item));
    }
    // Reached for new and known numbers alike; a new entry was made from its number alone and gets
    // its texts here.
    m->Text().set_AText(a_text);
    m->Text().set_LText(l_text);
}

// Returns a copy, so the result stays unchanged when the message is registered again later. An
// unknown number and a message whose text is blank both give an empty string; Get_Message_Texts
// tells the two apart by its result code.
std::string O_Message_Text_List::Get_AMessage(int number) const {
    const O_Message_Text* m = Get_Message_text(number);
    return m ? m->Text().AText() : std::string();
}

// Does not fall back to the Arabic text when the Latin one is empty; the caller gets the empty
// string.
std::string O_Message_Text_List::Get_LMessage(int number) const {
    const O_Message_Text* m = Get_Message_text(number);
    return m ? m->Text().LText() : std::string();
}

// Builds the table on the first call and returns the same object on later ones. Static locals make
// this independent of the order in which the units of the program are initialised, so a module may
// register messages from its own static initialisation. Those messages land after the built-in
// ones, because the load has finished before the reference is handed out.
O_Message_Text_List& Message_Text_List() {
    static O_Message_Text_List list;
    // The comma expression runs the load and yields true, so the load becomes part of initialising
    // a static and happens once. It has to stand after list, which must be constructed before it
    // is filled.
    static const bool loaded = (load_basic_messages(list), true);
    (void)loaded;
    // The reference leads to the live table, so changes made through it are seen by later lookups.
    return list;
}

// Registers in the global table. As the first call also loads the built-in messages, a text given
// here for a built-in number is applied after that load and replaces the built-in text.
void Add_Message_Text(int number, std::string_view a_text, std::string_view l_text) {
    Message_Text_List().Add_Message(number, a_text, l_text);
}

// Fetches both texts with a single lookup. For -1057 it returns 0 and l_text becomes "Database
// Error".
int Get_Message_Texts(int number, std::string& a_text, std::string& l_text) {
    const O_Message_Text* m = Message_Text_List().Get_Message_text(number);
    // Leaves before either output is assigned, so a caller can put default texts in both strings
    // and ignore the result code.
    if (!m) return -1;
    a_text = m->Text().AText();
    l_text = m->Text().LText();
    return 0;
}

std::string Get_Message_AText(int number) { return Message_Text_List().Get_AMessage(number); }

std::string Get_Message_LText(int number) { return Message_Text_List().Get_LMessage(number); }

// Tests for ARABIC alone, so a language added to T_Language later would get the Latin text without
// a change here. Some built-in rows, such as -1011, hold the same English text in both columns,
// and for those the choice makes no difference.
std::string Get_Message_Lang_Text(T_Language language, int number) {
    return language == ARABIC ? Get_Message_AText(number) : Get_Message_LText(number);
}

// Puts the built-in wording back for the built-in numbers, while messages registered under other
// numbers keep their texts. If this is the first use of the table, Message_Text_List() loads it
// and the outer call then runs the load again, which sets the same texts and adds no entries.
// Called after the modules or the database have replaced built-in texts, it undoes those
// replacements, so it belongs before them.
void Load_Basic_Messages() { load_basic_messages(Message_Text_List()); }

}  // namespace qzv
