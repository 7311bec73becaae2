// Tests of the picture conversions: every picture format decoded from streams by its bytes or
// by the stream's kind, bad and foreign streams, pictures written to streams as the database
// keeps them, bitmap streams, the image type a picture carries, and the named bitmaps.
#include "ui/controls/pictures.h"

#include <gtest/gtest.h>

#include "core/typed_values.h"
#include "tests/ui/controls/desktop_test_support.h"
#include "tests/ui/controls/picture_test_support.h"

namespace qzv {
namespace {

using test::Sample;

// A row pairs a sample with the extension given to its stream and the type expected from
// detection. The width is 20 except for the GIF, which is a single pixel.
struct Format_Case {
    Sample sample;
    const char* ext;
    t_stream_Type kind;
    int width;
};

const Format_Case format_cases[] = {
    {Sample::bmp, "BMP", stBmp, 20},  {Sample::png, "PNG", stPng, 20},
    {Sample::jpeg, "JPG", stjpg, 20}, {Sample::gif, "GIF", stGif, 1},
    {Sample::ico, "ICO", stico, 20},
};

// Bytes and extension are set separately, so a test can pair bytes with an extension that does not
// belong to them, as the misnamed case below does.
T_Stream& Fill(T_Stream& stream, const std::string& bytes, const char* ext) {
    stream.set_Bytes(bytes);
    stream.set_file_ext(ext);
    return stream;
}

TEST(Pictures, StreamsOfEveryFormatDecodeIntoBitmaps) {
    for (const Format_Case& c : format_cases) {
        SCOPED_TRACE(c.ext);
        T_Stream stream;
        Fill(stream, test::Sample_Bytes(c.sample), c.ext);
        EXPECT_EQ(Get_Stream_Image_Type(stream), c.kind);

        plat::Bitmap by_bytes;
        EXPECT_EQ(Load_Stream_To_Bitmap(stream, by_bytes), 0);
        // The same stream is decoded a second time through the function that returns a bitmap
        // instead of a result code. The loop below holds both results to the same checks.
        plat::Bitmap by_kind = Stream_To_Bitmap(stream);
        for (plat::Bitmap* b : {&by_bytes, &by_kind}) {
            EXPECT_EQ(b->Width(), c.width);
            // The comparison has a tolerance of less than 40 per colour channel because JPEG
            // coding shifts colours. Pixel (0, 0) is red in every sample, including the one-pixel
            // GIF.
            EXPECT_TRUE(test::Near_Colour(b->Canvas_().Pixel(0, 0), plat::color::red));
        }
        // Whatever the stream's format was, the new picture holds a plain bitmap, so its type is
        // stBmp even for JPEG or GIF bytes.
        auto picture = New_Picture_From_Stream(stream);
        EXPECT_EQ(picture->Image_Type(), stBmp);
        EXPECT_EQ(picture->Format(), plat::Image_Format::bitmap);
        EXPECT_EQ(picture->Width(), c.width);
    }
}

TEST(Pictures, EmptyForeignAndBadStreams) {
    const plat::Bitmap original = test::Two_Colour_Bitmap();
    struct Case {
        const char* what;
        std::string bytes;
        const char* ext;
        // The results expected from Load_Stream_To_Bitmap and Load_T_Stream_To_Bitmap, in that
        // order.
        int by_bytes, by_kind;
        bool kept;  // the bitmap is left as it was
    };
    // Half a JPEG keeps its opening bytes but lacks the rest of its data, so it stands for a
    // picture that fails while being decoded.
    std::string cut = test::Sample_Bytes(Sample::jpeg);
    cut.resize(cut.size() / 2);
    // An empty stream and a foreign document are no errors: both loaders return 0 and leave the
    // bitmap alone. Only a damaged picture gives -1108.
    for (const Case& c : {Case{"empty", "", "JPG", 0, 0, true},
                          Case{"pdf", "%PDF-1.4 not a picture at all", "PDF", 0, 0, true},
                          Case{"cut jpeg", cut, "JPG", -1108, -1108, false},
                          // a PNG stored under a JPEG extension is still read by its bytes
                          Case{"misnamed", test::Sample_Bytes(Sample::png), "JPG", 0, 0, false}}) {
        SCOPED_TRACE(c.what);
        T_Stream stream;
        Fill(stream, c.bytes, c.ext);
        // Both targets start with the two-colour picture, so a bitmap left alone can be told from
        // one that was emptied.
        plat::Bitmap a = original, b = original;
        EXPECT_EQ(Load_Stream_To_Bitmap(stream, a), c.by_bytes);
        EXPECT_EQ(Load_T_Stream_To_Bitmap(stream, b), c.by_kind);
        for (plat::Bitmap* bm : {&a, &b}) {
            if (c.kept) {
                EXPECT_EQ(bm->Width(), 20);
                // Pixel (15, 5) lies in the blue right half. It is compared exactly, because an
                // untouched bitmap has been through no JPEG coding.
                EXPECT_EQ(bm->Canvas_().Pixel(15, 5), plat::color::blue);
            } else if (c.by_bytes < 0) {
                EXPECT_TRUE(bm->Empty());
            } else {
                EXPECT_EQ(bm->Width(), 20);
            }
        }
    }
    T_Stream bad;
    Fill(bad, cut, "JPG");
    T_Picture picture;
    // Loading into a picture follows the same rule as loading into a bitmap: the damaged stream
    // gives -1108 and the picture ends up empty.
    EXPECT_EQ(Load_Bitmap_Picture(bad, picture), -1108);
    EXPECT_EQ(picture.empty(), Logic_True);
}

TEST(Pictures, PicturesStreamAsJpegOrGifAndBitmapsAsBmp) {
    plat::Bitmap bitmap = test::Two_Colour_Bitmap();
    T_Picture as_bitmap;
    as_bitmap.Assign_Bitmap(bitmap);
    T_Picture gif;
    ASSERT_TRUE(gif.Load_From_Bytes(test::Red_Gif));
    const std::string jpeg_bytes = test::Sample_Bytes(Sample::jpeg);
    T_Picture jpeg;
    ASSERT_TRUE(jpeg.Load_From_Bytes(jpeg_bytes));
    T_Picture png;
    ASSERT_TRUE(png.Load_From_Bytes(test::Sample_Bytes(Sample::png)));

    struct Case {
        const char* what;
        const T_Picture* picture;
        const char* ext;
        t_stream_Type kind;
    };
    // A plain bitmap is coded as JPEG on its way to the stream, while a GIF stays a GIF. A PNG
    // picture and an empty one write nothing, yet the call still returns 0.
    for (const Case& c : {Case{"bitmap", &as_bitmap, "JPG", stjpg},
                          Case{"jpeg", &jpeg, "JPG", stjpg}, Case{"gif", &gif, "GIF", stGif},
                          Case{"png", &png, "", stAny}, Case{"empty", nullptr, "", stAny}}) {
        SCOPED_TRACE(c.what);
        T_Stream stream;
        // Earlier content shows that the stream is replaced, and that it is emptied when there is
        // nothing to write.
        stream.set_Bytes("old content");
        EXPECT_EQ(Picture_To_Stream(c.picture ? *c.picture : T_Picture(), stream), 0);
        EXPECT_EQ(Get_Stream_Image_Type(stream), c.kind);
        // The checks after this branch read c.picture, which is null in the empty case, so the
        // loop has to move on here.
        if (c.kind == stAny) {
            EXPECT_EQ(stream.Size(), 0u);
            continue;
        }
        EXPECT_EQ(stream.file_ext(), c.ext);
        EXPECT_EQ(stream.Stream_Type(), c.kind);
        plat::Bitmap back = Stream_To_Bitmap(stream);
        EXPECT_EQ(back.Width(), c.picture->Width());
        EXPECT_TRUE(test::Near_Colour(back.Canvas_().Pixel(0, 0), plat::color::red));
    }
    // A JPEG picture is written as it was read, not coded again.
    EXPECT_EQ(New_Picture_Stream(jpeg)->Bytes(), jpeg_bytes);

    // A bitmap stream is BMP data without loss, so the blue pixel can be compared exactly.
    auto stream = New_Bitmap_Stream(bitmap);
    EXPECT_EQ(stream->file_ext(), "BMP");
    EXPECT_EQ(Get_Stream_Image_Type(*stream), stBmp);
    EXPECT_EQ(Stream_To_Bitmap(*stream).Canvas_().Pixel(15, 5), plat::color::blue);
    plat::Bitmap empty;
    // The stream still holds the BMP from above, so a size of 0 shows that an empty bitmap clears
    // it.
    Bitmap_To_Stream(empty, *stream);
    EXPECT_EQ(stream->Size(), 0u);
}

TEST(Pictures, ImageTypeTravelsWithThePictureAndJpegConversions) {
    T_Picture jpeg = New_Jpeg_From_Bitmap(test::Two_Colour_Bitmap());
    EXPECT_EQ(jpeg.Image_Type(), stjpg);
    EXPECT_EQ(jpeg.Format(), plat::Image_Format::jpeg);
    T_Picture copy;
    EXPECT_EQ(copy.empty(), Logic_True);
    EXPECT_EQ(copy.Image_Type(), stAny);
    // The copy started with type stAny, so stjpg can only have come with the assignment.
    copy = jpeg;
    EXPECT_EQ(copy.Image_Type(), stjpg);
    EXPECT_EQ(copy.empty(), Logic_False);

    // The target starts at 3 x 3 to show that it takes the size of the picture, 20 x 10, and does
    // not keep its own.
    plat::Bitmap b(3, 3);
    Jpeg_To_Bitmap(jpeg, b);
    EXPECT_EQ(b.Width(), 20);
    EXPECT_EQ(b.Height(), 10);
    EXPECT_TRUE(test::Near_Colour(b.Canvas_().Pixel(15, 5), plat::color::blue));

    plat::Picture icon;
    plat::Bitmap glyph = test::Two_Colour_Bitmap();
    // Blue is made the transparent colour. When the icon is drawn back to a bitmap, the blue half
    // shows white at (15, 5) while the red half stays red at (5, 5).
    glyph.set_Transparent_Color(plat::color::blue);
    Bitmap_To_Icon(glyph, icon);
    EXPECT_EQ(icon.Format(), plat::Image_Format::icon);
    plat::Bitmap on_white = icon.To_Bitmap();
    EXPECT_EQ(on_white.Canvas_().Pixel(15, 5), plat::color::white);
    EXPECT_EQ(on_white.Canvas_().Pixel(5, 5), plat::color::red);
}

TEST(Pictures, NamedBitmapsThroughTheResourceLoaders) {
    // Each name must be found by both loaders, the one that fills a bitmap and the one that fills
    // a picture.
    for (const char* name : {"SEARCH", "CALCULATOR", "CALENDAR", "USER_BTN", "PORTRAIT", "LANDSCAP",
                             "ZELVANES_LOGO", "TREE_LEAF"}) {
        plat::Bitmap b;
        T_Picture p;
        EXPECT_EQ(Load_Bitmap_Resource(name, b), Logic_True) << name;
        EXPECT_EQ(Load_Picture_Resource(name, p), Logic_True) << name;
        EXPECT_FALSE(b.Empty());
        EXPECT_FALSE(p.Empty());
    }
    // An unknown name gives Logic_False and leaves the target with its old 20-pixel width, so a
    // caller may load over a default picture.
    plat::Bitmap kept = test::Two_Colour_Bitmap();
    EXPECT_EQ(Load_Bitmap_Resource("NO_SUCH_BITMAP", kept), Logic_False);
    EXPECT_EQ(kept.Width(), 20);
}

}  // namespace
}  // namespace qzv
