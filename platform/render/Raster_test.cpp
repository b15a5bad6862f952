/*
 * Checks colour conversion, image storage, affine transforms, shape and picture drawing, masks and
 * text by painting into small in-memory images and reading the bytes back. The usual path is a
 * table of cases: a fresh Image is filled with a backdrop, a Raster draws into it, and the result
 * is compared with a rule worked out in the test itself. ExpectCoverage carries the shared
 * convention that a pixel belongs to a shape when its centre does. Several tests instead draw the
 * same thing along two routes and demand equal pixels. A Raster keeps its clip, mask layer and
 * mask mode between draws, so the order of those calls matters within a test.
 */
#include <gtest/gtest.h>
#include <stb/stb_image.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "platform/Log.h"
#include "platform/render/Font.h"
#include "platform/render/Image.h"
#include "platform/render/Raster.h"
#include "tests/support/PixelExpect.h"

namespace tp {
namespace {

// The alpha of 255 matters for the backdrops: a blend over an opaque pixel stays opaque, so
// expected colours such as (128, 0, 0, 255) need no separate reasoning about alpha.
constexpr Color32 kBlack{0, 0, 0, 255};
constexpr Color32 kWhite{255, 255, 255, 255};
constexpr Color32 kRed{255, 0, 0, 255};
constexpr Color32 kGreen{0, 255, 0, 255};
constexpr Color32 kBlue{0, 0, 255, 255};
constexpr Color32 kYellow{255, 255, 0, 255};

using test::ExpectPixels;
using test::Str;

/// Every pixel whose centre passes `inside` must be `on`, every other one `off`.
void ExpectCoverage(const Image& img, const std::function<bool(double, double)>& inside, Color32 on, Color32 off,
                    const std::string& label) {
    // Pixel (x, y) spans x to x + 1 and y to y + 1, so its centre sits half a pixel in. A shape
    // edge at 5 therefore takes in pixel 5 (centre 5.5) and leaves out pixel 4 (centre 4.5).
    ExpectPixels(img, [&](int x, int y) { return inside(x + 0.5, y + 0.5) ? on : off; }, label);
}

// The process id in the name keeps test processes that run at the same time from overwriting each
// other's files. Only the path is built here; the caller creates the file and removes it.
std::filesystem::path TempFile(const std::string& name) {
    return std::filesystem::temp_directory_path() / ("tp_raster_" + std::to_string(::getpid()) + "_" + name);
}

// ---------------------------------------------------------------------------------------------
// Colours and images

TEST(Color32Test, ConvertsFloatsByRoundingToNearestAndClamping) {
    // One value goes into all four channels, so alpha is held to the same rounding as the colours.
    // For example 0.5 * 255 = 127.5 goes up to 128, while 0.998 * 255 = 254.49 goes down to 254.
    // NaN has to be given a defined result, 0, because converting it straight to an integer is
    // undefined in C++.
    struct Case {
        float v;
        uint8_t want;
    };
    const Case cases[] = {{0.0f, 0},     {1.0f, 255},   {0.5f, 128},  {1.0f / 255.0f, 1}, {0.2f, 51},
                          {-0.3f, 0},    {1.7f, 255},   {0.998f, 254}, {std::numeric_limits<float>::quiet_NaN(), 0}};
    for (const Case& c : cases) {
        Color32 got = Color32::From(Color(c.v, c.v, c.v, c.v));
        EXPECT_EQ(got, (Color32{c.want, c.want, c.want, c.want})) << "value " << c.v;
    }
    // Four different values catch swapped channels, which the table above cannot see. The alpha
    // works out as 0.25 * 255 = 63.75, so 64.
    EXPECT_EQ(Color32::From(Color(1, 0, 0.5f, 0.25f)), (Color32{255, 0, 128, 64}));
}

TEST(ImageTest, RowZeroIsTheTopAndOutsideReadsAreTransparent) {
    Image img(3, 2, kBlack);
    img.SetPixel(2, 0, kRed);  // top right
    img.SetPixel(0, 1, kBlue);  // bottom left
    img.SetPixel(5, 5, kGreen);  // outside: ignored
    img.SetPixel(-1, 0, kGreen);
    EXPECT_EQ(img.GetPixel(2, 0), kRed);
    // Pixels are four bytes in R, G, B, A order with no gap, so byte 2 * 4 + 0 = 8 is the red of
    // pixel (2, 0).
    EXPECT_EQ(img.Data()[2 * 4 + 0], 255);  // first row of bytes holds the top row
    // Byte 2 of row 1 is the blue channel of pixel (0, 1), which shows that Row counts from the
    // top as SetPixel does.
    EXPECT_EQ(img.Row(1)[2], 255);
    EXPECT_EQ(img.GetPixel(-1, 0), (Color32{0, 0, 0, 0}));
    EXPECT_EQ(img.GetPixel(3, 0), (Color32{0, 0, 0, 0}));
    img.Fill(kYellow);
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 3; ++x) EXPECT_EQ(img.GetPixel(x, y), kYellow);
    // A negative size yields an empty image rather than a huge one from a wrapped multiplication.
    EXPECT_TRUE(Image(-4, 3).Empty());
}

TEST(ImageTest, PngRoundTripKeepsEveryByte) {
    // The odd, unequal sides show up a swap of width and height. Alpha runs from 255 down to 255 -
    // 6 * 20 - 4 = 131, so a save that dropped alpha or multiplied the colours by it would change
    // bytes. The x * y * 11 term reaches 264 and wraps to 8 in the cast, which does no harm here.
    Image img(7, 5);
    for (int y = 0; y < 5; ++y)
        for (int x = 0; x < 7; ++x)
            img.SetPixel(x, y, {static_cast<uint8_t>(x * 37), static_cast<uint8_t>(y * 51),
                                static_cast<uint8_t>(x * y * 11), static_cast<uint8_t>(255 - x * 20 - y)});
    auto path = TempFile("roundtrip.png");
    ASSERT_TRUE(img.SavePng(path.string()));

    int w = 0, h = 0, n = 0;
    // Decoding with stb directly checks the file without going through Image::LoadFile, so a
    // matching pair of mistakes in saving and loading cannot hide. The final 4 asks for RGBA
    // output whatever the file holds; n receives the file's own channel count.
    unsigned char* data = stbi_load(path.string().c_str(), &w, &h, &n, 4);
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(w, 7);
    EXPECT_EQ(h, 5);
    EXPECT_EQ(std::vector<uint8_t>(data, data + w * h * 4), img.Pixels());
    // The buffer belongs to stb and has to go back through its own release call. The vector built
    // above took a copy, so nothing refers to it afterwards.
    stbi_image_free(data);

    auto loaded = Image::LoadFile(path.string());
    ASSERT_TRUE(loaded.has_value());
    EXPECT_EQ(*loaded, img);
    std::filesystem::remove(path);
}

TEST(ImageTest, BadFilesAreLoggedAndGiveNothing) {
    // Has to exist before the calls below, since their log lines are what gets examined.
    LogCapture log;
    auto missing = TempFile("missing.png");
    EXPECT_FALSE(Image::LoadFile(missing.string()).has_value());
    EXPECT_TRUE(log.Contains(LogLevel::Error, "IMAGE: cannot read " + missing.string() + ": "));

    auto corrupt = TempFile("corrupt.png");
    // The text opens with the PNG signature, so the file is recognised by its first bytes and
    // fails only when the contents are read. The stream is a temporary, so it is flushed and
    // closed at the end of this statement, before LoadFile opens the path.
    std::ofstream(corrupt) << "\x89PNG\r\n\x1a\n this is not really a picture";
    EXPECT_FALSE(Image::LoadFile(corrupt.string()).has_value());
    EXPECT_TRUE(log.Contains("IMAGE: cannot read " + corrupt.string() + ": "));
    std::filesystem::remove(corrupt);

    // Saving does not create missing folders: it returns false and logs the path.
    EXPECT_FALSE(Image(2, 2).SavePng("/nonexistent-dir/x/shot.png"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "IMAGE: cannot write /nonexistent-dir/x/shot.png"));
    // An image without pixels cannot be saved; the call reports false even though the folder is
    // writable.
    EXPECT_FALSE(Image().SavePng(TempFile("empty.png").string()));
}

// ---------------------------------------------------------------------------------------------
// Transforms

TEST(Affine2Test, ComposesInvertsAndTurnsQuarterTurnsExactly) {
    // The comparisons below are exact, so a quarter turn must use precise 0 and 1 factors. The
    // sine and cosine of 90 degrees in floating point would leave a tiny residue in place of 0.
    Affine2 m = Affine2::TRS({10, 20}, 90, {2, 3});
    // Scale, then a quarter turn (+x to +y), then the move.
    EXPECT_EQ(m.Apply({1, 0}), Vec2(10, 22));
    // (0, 1) scales to (0, 3), turns to (-3, 0) and moves to (7, 20).
    EXPECT_EQ(m.Apply({0, 1}), Vec2(7, 20));
    auto inv = m.Inverse();
    ASSERT_TRUE(inv.has_value());
    Vec2 back = inv->Apply(m.Apply({3.5f, -2}));
    EXPECT_NEAR(back.x, 3.5f, 1e-5);
    EXPECT_NEAR(back.y, -2.0f, 1e-5);
    // In a product the right-hand transform acts first: (1, 1) doubles to (2, 2), then moves to
    // (3, 4). The other order would give (4, 6).
    EXPECT_EQ((Affine2::Translate({1, 2}) * Affine2::Scale({2, 2})).Apply({1, 1}), Vec2(3, 4));
    // Angles a full turn apart must give equal matrices, not merely close ones.
    EXPECT_EQ(Affine2::Rotate(-270), Affine2::Rotate(90));
    EXPECT_EQ(Affine2::Rotate(180).Apply({1, 0}), Vec2(-1, 0));
    // A zero scale squashes the plane onto a line, so there is no way back and Inverse returns an
    // empty optional. Code that dereferences the result must know its transform can be undone.
    EXPECT_FALSE(Affine2::Scale({0, 1}).Inverse().has_value());
}

// ---------------------------------------------------------------------------------------------
// Shapes

TEST(RasterTest, RectanglesCoverThePixelCentresInside) {
    // The expected area is written in picture coordinates, after the transform, so the predicate
    // does not share the transform code being tested.
    struct Case {
        const char* label;
        Rect rect;
        Affine2 xf;
        std::function<bool(double, double)> inside;
    };
    // The ranges are half open, and the half-pixel case depends on it: with edges at 2.5 and 6.5
    // the centre at 2.5 is in and the one at 6.5 is out, giving columns 2 to 5. In the quarter
    // turn (x, y) goes to (20 - y, 2 + x), so the 8 by 4 rectangle covers x from 16 to 20 and y
    // from 2 to 10.
    const Case cases[] = {
        {"plain square", Rect(5, 5, 10, 10), Affine2::Identity(),
         [](double x, double y) { return x >= 5 && x < 15 && y >= 5 && y < 15; }},
        {"half-pixel edges", Rect(2.5f, 3.25f, 4, 3), Affine2::Identity(),
         [](double x, double y) { return x >= 2.5 && x < 6.5 && y >= 3.25 && y < 6.25; }},
        {"moved and scaled", Rect(0, 0, 2, 3), Affine2::Translate({4, 6}) * Affine2::Scale({5, 2}),
         [](double x, double y) { return x >= 4 && x < 14 && y >= 6 && y < 12; }},
        {"quarter turn", Rect(0, 0, 8, 4), Affine2::Translate({20, 2}) * Affine2::Rotate(90),
         [](double x, double y) { return x >= 16 && x < 20 && y >= 2 && y < 10; }},
        {"45 degrees", Rect(-5, -5, 10, 10), Affine2::Translate({16.2f, 15.9f}) * Affine2::Rotate(45),
         [](double x, double y) {
             // A square of side 10 turned by 45 degrees is a diamond whose corners lie 5 *
             // sqrt(2), about 7.07, from its middle. The uneven middle keeps pixel centres off the
             // slanted edges; the nearest sums are about 7.1, so rounding cannot flip a pixel.
             double dx = x - 16.2, dy = y - 15.9;
             return std::fabs(dx) + std::fabs(dy) < 5 * std::sqrt(2.0);
         }},
    };
    for (const Case& c : cases) {
        Image img(32, 32, kBlack);
        Raster r(img);
        r.FillRect(c.rect, Color::White(), c.xf);
        ExpectCoverage(img, c.inside, kWhite, kBlack, c.label);
    }
    // The example every caller relies on.
    Image img(32, 32, kBlack);
    Raster r(img);
    r.FillRect(Rect(5, 5, 10, 10), Color::White());
    // Starting at 5 with a width of 10 covers pixels 5 to 14: both corner pixels are in and their
    // outer neighbours are out.
    EXPECT_EQ(img.GetPixel(5, 5), kWhite);
    EXPECT_EQ(img.GetPixel(4, 5), kBlack);
    EXPECT_EQ(img.GetPixel(14, 14), kWhite);
    EXPECT_EQ(img.GetPixel(15, 14), kBlack);
}

TEST(RasterTest, EllipsesMatchTheCentreInsideRule) {
    struct Case {
        const char* label;
        Vec2 centre, radii;
        Affine2 xf;
    };
    // The middles and radii avoid round numbers so that no result hangs on a centre lying exactly
    // on the curve, where float and double arithmetic could disagree. The last case has its middle
    // left of the picture, so its spans have to be cut at column 0.
    const Case cases[] = {
        {"circle", {20.3f, 17.7f}, {6.2f, 6.2f}, Affine2::Identity()},
        {"small circle", {5.1f, 30.4f}, {2.6f, 2.6f}, Affine2::Identity()},
        {"ellipse", {24.4f, 20.1f}, {12.3f, 4.7f}, Affine2::Identity()},
        {"rotated ellipse", {0, 0}, {11.1f, 3.3f}, Affine2::Translate({24.2f, 24.1f}) * Affine2::Rotate(30)},
        {"scaled circle", {1, 1}, {2.05f, 2.05f}, Affine2::Translate({3.3f, 4.1f}) * Affine2::Scale({4, 2})},
        {"clipped by the image", {-2.2f, 45.1f}, {9.3f, 9.3f}, Affine2::Identity()},
    };
    for (const Case& c : cases) {
        Image img(48, 48, kBlack);
        Raster r(img);
        r.FillEllipse(c.centre, c.radii, Color::White(), c.xf);
        // Dereferenced without a check, so a case added to the table must have a transform that
        // can be undone.
        Affine2 inv = *c.xf.Inverse();
        ExpectCoverage(
            img,
            [&](double x, double y) {
                // The pixel centre is taken back into the ellipse's own space, where dividing by
                // the radii turns the test into a plain unit circle. That covers turned and
                // unevenly scaled ellipses with one formula.
                Vec2 q = inv.Apply({static_cast<float>(x), static_cast<float>(y)});
                double lx = (q.x - c.centre.x) / c.radii.x, ly = (q.y - c.centre.y) / c.radii.y;
                return lx * lx + ly * ly < 1.0;
            },
            kWhite, kBlack, c.label);
    }
    Image img(40, 40, kBlack);
    Raster r(img);
    // On row 20 the centre is 0.5 below the middle, so the circle reaches sqrt(25 - 0.25), about
    // 4.97, to either side. Columns 15 to 24, with centres 15.5 to 24.5, are in.
    r.FillCircle({20, 20}, 5, Color::White());
    EXPECT_EQ(img.GetPixel(15, 20), kWhite);
    EXPECT_EQ(img.GetPixel(14, 20), kBlack);
    EXPECT_EQ(img.GetPixel(24, 19), kWhite);
    EXPECT_EQ(img.GetPixel(25, 19), kBlack);
    r.FillCircle({5, 5}, 0, Color::White());  // nothing, no crash
    r.FillCircle({5, 5}, std::numeric_limits<float>::quiet_NaN(), Color::White());
    EXPECT_EQ(img.GetPixel(5, 5), kBlack);
}

// Counts how often the outline wraps around the point by looking at edges that cross the
// horizontal ray running right from it: an edge going down the screen adds one, an edge going up
// takes one away. The outline closes itself from the last point to the first. Nonzero means inside
// under the non-zero rule.
int Winding(const std::vector<Vec2>& poly, double x, double y) {
    int w = 0;
    for (size_t i = 0; i < poly.size(); ++i) {
        Vec2 a = poly[i], b = poly[(i + 1) % poly.size()];
        // One end is compared with <= and the other with >, so a corner lying exactly at y is
        // counted for one of its two edges and not both. Horizontal edges match neither branch and
        // drop out.
        if (a.y <= y && b.y > y) {
            // The sign of this cross product tells which side of the edge the point is on. For a
            // downward edge a positive value puts the edge to the right of the point; for the
            // upward edge below the sign is reversed.
            if ((b.x - a.x) * (y - a.y) - (x - a.x) * (b.y - a.y) > 0) ++w;
        } else if (b.y <= y && a.y > y) {
            if ((b.x - a.x) * (y - a.y) - (x - a.x) * (b.y - a.y) < 0) --w;
        }
    }
    return w;
}

TEST(RasterTest, PolygonsFillByTheNonZeroRule) {
    struct Case {
        const char* label;
        std::vector<Vec2> points;
        Vec2 probe;     // a pixel centre whose state tells the rule apart
        bool probeIn;
    };
    // The arrow's probe sits in the notch, which filling the convex hull would cover. In the last
    // case both loops belong to one outline, so the link from (2.2, 2.2) to (10.2, 10.2) is walked
    // once each way and cancels out. The probe at (15.5, 15.5) is wrapped +1 and -1, which makes
    // 0.
    const Case cases[] = {
        {"concave arrow", {{2, 2}, {30, 16.3f}, {2, 30}, {12.2f, 16.1f}}, {6.5f, 16.5f}, false},
        // A pentagram: its middle winds twice; even-odd would leave a hole there.
        {"pentagram", {{16, 1.3f}, {25.4f, 29.9f}, {1.2f, 11.7f}, {30.8f, 11.7f}, {6.6f, 29.9f}}, {16.5f, 16.5f}, true},
        // Two loops with opposite turns: where they overlap the windings cancel.
        {"cancelling loops",
         {{2.2f, 2.2f}, {20.2f, 2.2f}, {20.2f, 20.2f}, {2.2f, 20.2f}, {2.2f, 2.2f}, {10.2f, 10.2f}, {10.2f, 28.2f},
          {28.2f, 28.2f}, {28.2f, 10.2f}, {10.2f, 10.2f}},
         {15.5f, 15.5f}, false},
    };
    for (const Case& c : cases) {
        Image img(32, 32, kBlack);
        Raster r(img);
        r.FillPolygon(c.points, Color::White());
        ExpectCoverage(img, [&](double x, double y) { return Winding(c.points, x, y) != 0; }, kWhite, kBlack,
                       c.label);
        // Casting 16.5 to int gives pixel 16, whose centre is 16.5 again. The fixed answer backs
        // up the comparison above, which would pass if Winding and the fill shared the same
        // mistake.
        EXPECT_EQ(img.GetPixel(static_cast<int>(c.probe.x), static_cast<int>(c.probe.y)), c.probeIn ? kWhite : kBlack)
            << c.label;
    }
}

TEST(RasterTest, SourceOverBlendsStraightColours) {
    struct Case {
        const char* label;
        Color32 dst;
        Color src;
        Color32 want;
    };
    // Colours are stored straight, not multiplied by alpha, so the result is divided by its own
    // alpha. Half over half: each alpha is 128 / 255 = 0.502, the joint alpha is 0.502 + 0.502 *
    // 0.498 = 0.752, or 192. Red is 0.502 / 0.752 of 255, or 170, and blue gets the remaining 85.
    const Case cases[] = {
        {"half red over blue", kBlue, Color(1, 0, 0, 0.5f), {128, 0, 127, 255}},
        {"quarter green over white", kWhite, Color(0, 1, 0, 0.25f), {191, 255, 191, 255}},
        {"opaque replaces", {10, 20, 30, 40}, Color(0.2f, 0.4f, 0.6f, 1), {51, 102, 153, 255}},
        {"invisible leaves alone", {10, 20, 30, 40}, Color(1, 1, 1, 0), {10, 20, 30, 40}},
        {"onto transparent keeps the colour", {0, 0, 0, 0}, Color(1, 0.5f, 0, 0.5f), {255, 128, 0, 128}},
        {"half over half", {0, 0, 255, 128}, Color(1, 0, 0, 0.5f), {170, 0, 85, 192}},
    };
    for (const Case& c : cases) {
        Image img(4, 4, c.dst);
        Raster r(img);
        r.FillRect(Rect(1, 1, 2, 2), c.src);
        EXPECT_EQ(img.GetPixel(1, 1), c.want) << c.label << " got " << Str(img.GetPixel(1, 1));
        EXPECT_EQ(img.GetPixel(0, 0), c.dst) << c.label;
    }
}

/// A row-varied picture: opaque, translucent and transparent pixels side by side.
Image MixedBackdrop(int w, int h) {
    Image img(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            // Different steps for x and y make neighbouring pixels differ. The red and green
            // products are meant to run past 255 and wrap in the casts.
            int k = x * 7 + y * 3;
            // Transparent pixels still carry a colour in their bytes. That shows up a blend which
            // lets the hidden colour leak in, and it also means comparisons look at those bytes as
            // well as alpha.
            uint8_t a = (x + y) % 5 == 0 ? 0 : (x % 6 == 1 ? 90 : 255);
            img.SetPixel(x, y, {static_cast<uint8_t>(k * 13), static_cast<uint8_t>(k * 29), static_cast<uint8_t>(255 - k), a});
        }
    return img;
}

TEST(RasterTest, SolidFillsGiveTheSameBytesAsBlendingPixelByPixel) {
    // Spans without a mask take four pixels at a time; with a mask layer that hides nothing they go
    // pixel by pixel. Both must give the same bytes, over opaque and see-through pixels alike.
    struct Case {
        const char* label;
        Color32 colour;
        Rect rect;
        bool opaqueBackdrop;
    };
    // Alphas 1 and 254 sit next to the two special ends, where a shortcut for invisible or opaque
    // colours could be taken one step too early. The one-pixel and five-pixel widths leave pixels
    // over after groups of four.
    const Case cases[] = {
        {"translucent over opaque", {200, 40, 90, 230}, Rect(0.2f, 0.5f, 23.4f, 5.0f), true},
        {"translucent over mixed", {200, 40, 90, 230}, Rect(0.2f, 0.5f, 23.4f, 5.0f), false},
        {"faint, odd widths", {10, 250, 130, 1}, Rect(3.0f, 0.0f, 5.0f, 7.0f), false},
        {"nearly opaque, one pixel", {90, 90, 255, 254}, Rect(6.0f, 2.0f, 1.0f, 1.0f), false},
        {"half, clipped on the right", {255, 255, 255, 128}, Rect(18.6f, 1.0f, 40.0f, 4.0f), true},
        {"opaque over mixed", {1, 2, 3, 255}, Rect(-4.0f, 2.5f, 17.0f, 3.0f), false},
    };
    for (const Case& c : cases) {
        Image fast = c.opaqueBackdrop ? Image(26, 7, {30, 60, 90, 255}) : MixedBackdrop(26, 7);
        // Copied before anything is drawn, so both routes start from identical bytes.
        Image slow = fast;
        Raster rf(fast), rs(slow);
        // Emptying the layer leaves no pixel marked, so VisibleOutside then lets all of them
        // through. VisibleInside on the same empty layer would hide the whole drawing.
        rs.ClearMask();
        rs.SetMaskMode(MaskMode::VisibleOutside);
        rf.FillRect(c.rect, c.colour.ToColor());
        rs.FillRect(c.rect, c.colour.ToColor());
        for (int y = 0; y < 7; ++y) {
            // The start column and the span's width both change with y, so the groups of four
            // begin at different columns and leave different remainders. These spans also go over
            // what FillRect has just drawn, so a second blend is compared too.
            rf.FillSpan(y, y, 26 - y, c.colour);
            rs.FillSpan(y, y, 26 - y, c.colour);
        }
        ExpectPixels(fast, [&](int x, int y) { return slow.GetPixel(x, y); }, c.label);
    }
}

TEST(RasterTest, UprightRectanglesCoverWhatTheEdgeScanCovers) {
    // Four corners of an upright rectangle give their rows at once; the same outline with a fifth
    // point on an edge goes through the general scan.
    struct Case {
        const char* label;
        Rect rect;
        Affine2 xf;
    };
    // The negative size covers x 3.6 to 9.7 and y 4.9 to 8.2, so the corners must be put in order
    // first. The mirrored case maps x from -1..1 to 11.4..4.8 and y to 3.5..7.25, which covers
    // rows 3 to 6. The zero height lies exactly on the centres of row 4 and must still cover
    // nothing.
    const Case cases[] = {
        {"fractional", Rect(1.3f, 2.5f, 7.2f, 4.49f), Affine2::Identity()},
        {"negative size", Rect(9.7f, 8.2f, -6.1f, -3.3f), Affine2::Identity()},
        {"past the left and top", Rect(-5.0f, -3.6f, 9.0f, 6.0f), Affine2::Identity()},
        {"past the right and bottom", Rect(10.4f, 9.5f, 30.0f, 30.0f), Affine2::Identity()},
        {"scaled, mirrored, moved", Rect(-1.0f, -1.0f, 2.0f, 1.5f), Affine2{-3.3f, 0, 0, 2.5f, 8.1f, 6.0f}},
        {"a quarter turn", Rect(0.5f, 0.25f, 3.0f, 5.5f), Affine2::Translate({7.5f, 1.5f}) * Affine2::Rotate(90)},
        {"zero height", Rect(1.0f, 4.5f, 6.0f, 0.0f), Affine2::Identity()},
    };
    for (const Case& c : cases) {
        Image fast(16, 14, kBlack), scan(16, 14, kBlack);
        Raster rf(fast), rs(scan);
        // The clip leaves a border one pixel wide inside the picture, so the quick route has to
        // respect the clip and not just the picture's size.
        rf.SetClip({1, 1, 14, 12});
        rs.SetClip({1, 1, 14, 12});
        rf.FillRect(c.rect, Color::White(), c.xf);
        const Rect& q = c.rect;
        // The fifth point is halfway up the left edge, so it changes the number of points but not
        // the area covered.
        Vec2 outline[5] = {{q.x, q.y}, {q.xMax(), q.y}, {q.xMax(), q.yMax()}, {q.x, q.yMax()},
                           {q.x, q.y + q.height * 0.5f}};
        rs.FillPolygon(outline, Color::White(), c.xf);
        ExpectPixels(fast, [&](int x, int y) { return scan.GetPixel(x, y); }, c.label);
    }
}

TEST(RasterTest, ClipLimitsDrawsAndClear) {
    Image img(20, 20, kBlack);
    Raster r(img);
    r.SetClip({5, 6, 4, 3});
    EXPECT_EQ(r.Clip(), (PixelRect{5, 6, 4, 3}));
    r.FillRect(Rect(0, 0, 20, 20), Color::White());
    ExpectCoverage(img, [](double x, double y) { return x >= 5 && x < 9 && y >= 6 && y < 9; }, kWhite, kBlack,
                   "clipped fill");
    // A clip is cut down to the picture: 100 by 100 from (15, 15) in a 20 by 20 image leaves 5 by
    // 5. Clip returns the reduced rectangle, not the one that was passed in.
    r.SetClip({15, 15, 100, 100});
    EXPECT_EQ(r.Clip(), (PixelRect{15, 15, 5, 5}));
    // Clear replaces pixels rather than blending, so the faint alpha of 4 arrives unchanged; it
    // stays within the clip all the same.
    r.Clear(Color32{1, 2, 3, 4});
    EXPECT_EQ(img.GetPixel(19, 19), (Color32{1, 2, 3, 4}));
    EXPECT_EQ(img.GetPixel(14, 19), kBlack);
    // Without this the next Clear would reach only the 5 by 5 corner and pixel (0, 0) would keep
    // its old colour.
    r.ResetClip();
    r.Clear(Color(0, 0, 1, 1));
    EXPECT_EQ(img.GetPixel(0, 0), kBlue);
    EXPECT_EQ(img.GetPixel(19, 19), kBlue);
}

TEST(RasterTest, StrokesCoverTheLineOnceAndBlendColoursAlongIt) {
    Image img(40, 40, kBlack);
    Raster r(img);
    Vec2 line[] = {{2, 10}, {30, 10}};
    // A width of 4 means 2 to each side of the line at y = 10, so rows 8 to 11. The ends stop
    // level with the end points instead of reaching past them.
    r.StrokePolyline(line, 4, Color::White());
    ExpectCoverage(img, [](double x, double y) { return x >= 2 && x < 30 && y >= 8 && y < 12; }, kWhite, kBlack,
                   "flat-ended line");

    // A closed half-transparent square: corners where segments and joins overlap get the same single blend.
    img.Fill(kBlack);
    Vec2 square[] = {{10, 10}, {30, 10}, {30, 30}, {10, 30}};
    // The final argument joins the last point back to the first, giving the square its left side.
    r.StrokePolyline(square, 4, Color(1, 1, 1, 0.5f), true);
    // One blend of half white over black gives 128. A second blend on the same pixel would give
    // about 192, so overlapping pieces painted separately would show up at the corners.
    const Color32 half{128, 128, 128, 255};
    for (auto [x, y] : {std::pair{10, 10}, {29, 10}, {30, 30}, {9, 29}, {20, 11}, {31, 20}})
        EXPECT_EQ(img.GetPixel(x, y), half) << x << "," << y;
    // The middle stays black because a closed stroke is not filled; row 13 lies just past the top
    // band, which ends at y = 12.
    EXPECT_EQ(img.GetPixel(20, 20), kBlack);
    EXPECT_EQ(img.GetPixel(20, 13), kBlack);

    // One colour per point: red at the start, blue at the end, a mix in the middle.
    img.Fill(kBlack);
    Vec2 grad[] = {{0, 5}, {40, 5}};
    Color colors[] = {Color(1, 0, 0), Color(0, 0, 1)};
    r.StrokePolyline(grad, colors, 2);
    // Colour follows the distance along the line, measured at pixel centres. Pixel 0 sits at 0.5 /
    // 40, so it is a little short of pure red, and pixel 19 sits at 19.5 / 40 = 0.49, which gives
    // a red near 131. Hence ranges rather than exact values.
    Color32 start = img.GetPixel(0, 5), mid = img.GetPixel(19, 5), end = img.GetPixel(39, 5);
    EXPECT_GE(start.r, 250);
    EXPECT_LE(start.b, 5);
    EXPECT_LE(end.r, 5);
    EXPECT_GE(end.b, 250);
    EXPECT_NEAR(mid.r, 128, 8);
    EXPECT_NEAR(mid.b, 128, 8);
    // One channel falls as the other rises, so they add up to 255 apart from a step of rounding.
    EXPECT_NEAR(mid.r + mid.b, 255, 1);
    EXPECT_EQ(img.GetPixel(19, 7), kBlack);
}

TEST(RasterTest, DegenerateInputDrawsNothing) {
    const float nan = std::numeric_limits<float>::quiet_NaN(), inf = std::numeric_limits<float>::infinity();
    Image img(16, 16, kBlack);
    Image sprite(4, 4, kWhite);
    Raster r(img);
    Vec2 two[] = {{1, 1}, {10, 10}};
    // The top edge passes through y = 5.5 near the picture. Rows 6 and below are therefore inside
    // and row 4 is outside, while row 5 has its centres on the edge and is left unchecked.
    Vec2 wild[] = {{-1e30f, 5}, {1e30f, 6}, {3, 1e30f}};
    Vec2 poisoned[] = {{1, 1}, {nan, 9}, {9, 9}};
    // The draws share one image that is never wiped between them, so a draw that leaves a mark
    // also fails the checks after it; the lowest number reported is the one to look at. The
    // lambdas hold references to the locals above.
    const std::function<void()> draws[] = {
        [&] { r.FillRect(Rect(0, 0, 16, 16), Color::White(), Affine2::Scale({0, 1})); },
        [&] { r.FillRect(Rect(0, 0, 16, 16), Color::White(), Affine2::Translate({nan, 0})); },
        [&] { r.FillRect(Rect(0, 0, 16, 16), Color(1, 1, 1, 0)); },
        [&] { r.FillPolygon(two, Color::White()); },
        [&] { r.FillPolygon(poisoned, Color::White()); },
        [&] { r.FillEllipse({8, 8}, {inf, 3}, Color::White()); },
        [&] { r.StrokePolyline(two, 0, Color::White()); },
        [&] { r.StrokePolyline(std::span<const Vec2>(two, 1), 3, Color::White()); },
        [&] { r.DrawImage(Image(), ImageDraw{}); },
        [&] {
            ImageDraw d;
            d.source = {10, 10, 4, 4};  // outside the picture
            r.DrawImage(sprite, d);
        },
        [&] {
            ImageDraw d;
            d.dest = Rect(0, 0, 0, 5);
            r.DrawImage(sprite, d);
        },
        [&] { r.DrawImage(sprite, ImageDraw{}, Affine2::Scale({inf, 1})); },
    };
    for (size_t i = 0; i < std::size(draws); ++i) {
        draws[i]();
        // The predicate is false everywhere, so the whole picture has to be black still.
        ExpectCoverage(img, [](double, double) { return false; }, kWhite, kBlack, "draw " + std::to_string(i));
    }
    // Far-away coordinates are clipped to the picture, not wrapped around.
    r.FillPolygon(wild, Color::White());
    EXPECT_EQ(img.GetPixel(8, 6), kWhite);
    EXPECT_EQ(img.GetPixel(15, 15), kWhite);
    EXPECT_EQ(img.GetPixel(8, 4), kBlack);
}

// ---------------------------------------------------------------------------------------------
// Images

/// A 2x2 picture: red top-left, green top-right, blue bottom-left, yellow bottom-right.
Image Quadrants() {
    Image img(2, 2);
    img.SetPixel(0, 0, kRed);
    img.SetPixel(1, 0, kGreen);
    img.SetPixel(0, 1, kBlue);
    img.SetPixel(1, 1, kYellow);
    return img;
}

TEST(RasterTest, ImagesDrawScaledFlippedAndTinted) {
    struct Case {
        const char* label;
        bool flipX, flipY;
        Color tint;
        Color32 topLeft, topRight, bottomLeft, bottomRight;
    };
    // The corner colours are given as they appear on screen after flipping. Tint multiplies
    // channel by channel: red 255 * 0.5 gives 128, blue 255 * 0.2 gives 51, and yellow becomes
    // (128, 255, 0).
    const Case cases[] = {
        {"as is", false, false, Color::White(), kRed, kGreen, kBlue, kYellow},
        {"flip x", true, false, Color::White(), kGreen, kRed, kYellow, kBlue},
        {"flip y", false, true, Color::White(), kBlue, kYellow, kRed, kGreen},
        {"flip both", true, true, Color::White(), kYellow, kBlue, kGreen, kRed},
        {"tinted", false, false, Color(0.5f, 1, 0.2f, 1), {128, 0, 0, 255}, {0, 255, 0, 255}, {0, 0, 51, 255},
         {128, 255, 0, 255}},
    };
    Image src = Quadrants();
    for (const Case& c : cases) {
        Image img(12, 12, kBlack);
        Raster r(img);
        ImageDraw d;
        d.dest = Rect(2, 3, 8, 6);  // each texel becomes 4 x 3 pixels
        d.flipX = c.flipX;
        d.flipY = c.flipY;
        d.tint = c.tint;
        r.DrawImage(src, d);
        ExpectPixels(
            img,
            [&](int x, int y) {
                // The picture fills x 2 to 10 and y 3 to 9. The texel borders fall at x = 2 + 4 =
                // 6 and y = 3 + 3 = 6.
                if (x < 2 || x >= 10 || y < 3 || y >= 9) return kBlack;
                if (y < 6) return x < 6 ? c.topLeft : c.topRight;
                return x < 6 ? c.bottomLeft : c.bottomRight;
            },
            c.label);
        EXPECT_EQ(img.GetPixel(10, 5), kBlack) << c.label;
    }
}

TEST(RasterTest, ImageDrawsTakeASourceRectATurnAndTintAlpha) {
    Image src = Quadrants();
    Image img(8, 8, kBlack);
    Raster r(img);

    ImageDraw part;
    part.source = {1, 0, 1, 2};  // the right column: green over yellow
    part.dest = Rect(0, 0, 1, 2);
    r.DrawImage(src, part);
    EXPECT_EQ(img.GetPixel(0, 0), kGreen);
    EXPECT_EQ(img.GetPixel(0, 1), kYellow);
    EXPECT_EQ(img.GetPixel(1, 0), kBlack);

    ImageDraw whole;  // no dest: the picture's own size
    // The middle of texel (0, 0) at (0.5, 0.5) turns to (-0.5, 0.5) and moves to (5.5, 6.5), which
    // is the centre of pixel (5, 6).
    r.DrawImage(src, whole, Affine2::Translate({6, 6}) * Affine2::Rotate(90));
    // A quarter turn is clockwise on screen (y down): the top row becomes the right column, running down.
    EXPECT_EQ(img.GetPixel(5, 6), kRed);
    EXPECT_EQ(img.GetPixel(5, 7), kGreen);
    EXPECT_EQ(img.GetPixel(4, 6), kBlue);
    EXPECT_EQ(img.GetPixel(4, 7), kYellow);

    ImageDraw faded;
    faded.dest = Rect(2, 0, 2, 2);
    faded.tint = Color(1, 1, 1, 0.5f);
    r.DrawImage(src, faded);
    // The tint's alpha scales the picture's own: opaque red at 0.5 over black leaves 128, and the
    // backdrop keeps the result opaque.
    EXPECT_EQ(img.GetPixel(2, 0), (Color32{128, 0, 0, 255}));
    EXPECT_EQ(img.GetPixel(3, 1), (Color32{128, 128, 0, 255}));
}

TEST(RasterTest, BilinearSamplingBlendsNeighboursAndKeepsFlatAreasExact) {
    Image src(2, 1);
    src.SetPixel(0, 0, kBlack);
    src.SetPixel(1, 0, kWhite);
    Image img(4, 1, kRed);
    Raster r(img);
    ImageDraw d;
    d.dest = Rect(0, 0, 4, 1);
    d.sampling = Sampling::Bilinear;
    r.DrawImage(src, d);
    EXPECT_EQ(img.GetPixel(0, 0), kBlack);  // edge texels clamp
    // Pixel 1 has its centre at 1.5 of 4, which is 0.75 in texels, or 0.25 past the middle of
    // texel 0. A quarter of white is 63.75, so 64; pixel 2 mirrors it at three quarters, 191.
    EXPECT_EQ(img.GetPixel(1, 0), (Color32{64, 64, 64, 255}));
    EXPECT_EQ(img.GetPixel(2, 0), (Color32{191, 191, 191, 255}));
    EXPECT_EQ(img.GetPixel(3, 0), kWhite);

    // A transparent neighbour must not darken an opaque texel's colour.
    Image edge(2, 1);
    edge.SetPixel(0, 0, {255, 255, 255, 255});
    edge.SetPixel(1, 0, {0, 0, 0, 0});
    Image out(4, 1, {0, 0, 0, 0});
    Raster r2(out);
    r2.DrawImage(edge, d);
    // Colours are weighted by alpha before mixing, so the clear texel adds no black: the colour
    // stays 255 and only alpha drops, to 0.75 * 255 = 191. Mixing the raw channels would give a
    // grey of 191 as well. The transparent target lets the source's own colour show.
    EXPECT_EQ(out.GetPixel(1, 0), (Color32{255, 255, 255, 191}));
}

TEST(RasterTest, BilinearDrawsFollowThePremultipliedBlendOfTheFourNearestTexels) {
    // A picture whose every texel differs, with see-through texels and a flat patch; each drawn
    // pixel is checked against the blend worked out here, within a step of rounding.
    Image src(7, 5);
    for (int y = 0; y < 5; ++y)
        for (int x = 0; x < 7; ++x) {
            // The patch with constant colour has to come through without ripples, while elsewhere
            // alphas of 0 and 60 to 220 make the weighting by alpha count.
            bool flat = x >= 4 && y >= 2;
            uint8_t a = flat ? 255 : static_cast<uint8_t>((x + 2 * y) % 4 == 0 ? 0 : 60 + 40 * ((x + y) % 5));
            src.SetPixel(x, y, flat ? Color32{40, 200, 120, 255}
                                    : Color32{static_cast<uint8_t>(30 * x + 20), static_cast<uint8_t>(45 * y + 10),
                                              static_cast<uint8_t>(250 - 30 * x), a});
        }
    struct Case {
        const char* label;
        Rect dest;
        Affine2 xf;
        bool flipX, flipY;
        Color tint;
    };
    // The shrunk case follows the same four-texel rule as the enlarged ones; sampling does not
    // widen to average more texels when a picture gets smaller. The two cases that run over the
    // border check that the source position still matches after clipping.
    const Case cases[] = {
        {"enlarged", Rect(2, 3, 27, 19), Affine2::Identity(), false, false, Color::White()},
        {"shrunk", Rect(3.5f, 4.25f, 5.5f, 3.5f), Affine2::Identity(), false, false, Color::White()},
        {"flipped across", Rect(2, 3, 27, 19), Affine2::Identity(), true, false, Color::White()},
        {"flipped upright", Rect(2, 3, 27, 19), Affine2::Identity(), false, true, Color::White()},
        {"past the left and top", Rect(-9, -6, 25, 18), Affine2::Identity(), false, false, Color::White()},
        {"past the right and bottom", Rect(12, 10, 25, 18), Affine2::Identity(), false, false, Color::White()},
        {"tinted", Rect(2, 3, 27, 19), Affine2::Identity(), false, false, Color(0.9f, 0.5f, 1.0f, 0.6f)},
        {"a quarter turn", Rect(0, 0, 20, 14), Affine2::Translate({24, 3}) * Affine2::Rotate(90), false, false,
         Color::White()},
        {"turned 30 degrees", Rect(-10, -7, 20, 14), Affine2::Translate({16, 13}) * Affine2::Rotate(30), true,
         false, Color::White()},
    };
    const Color32 backdrop{20, 30, 40, 255};
    for (const Case& c : cases) {
        Image img(32, 26, backdrop);
        Raster r(img);
        ImageDraw d;
        d.dest = c.dest;
        d.flipX = c.flipX;
        d.flipY = c.flipY;
        d.tint = c.tint;
        d.sampling = Sampling::Bilinear;
        r.DrawImage(src, d, c.xf);
        const Affine2 inv = *c.xf.Inverse();
        const Color32 tint = Color32::From(c.tint);
        int wrong = 0;
        for (int y = 0; y < img.Height(); ++y)
            for (int x = 0; x < img.Width(); ++x) {
                Vec2 p = inv.Apply({x + 0.5f, y + 0.5f});
                // u and v run from 0 to 1 across the drawn rectangle, measured in its own space
                // before the turn.
                double u = (p.x - c.dest.x) / c.dest.width, v = (p.y - c.dest.y) / c.dest.height;
                Color32 got = img.GetPixel(x, y);
                // Rounding may put a pixel on the border either in or out, so a thin band is left
                // undecided. Pixels clearly beyond it must still hold the backdrop.
                if (u < 0.001 || u > 0.999 || v < 0.001 || v > 0.999) {
                    // The increment comes last in the && chain, so it runs only for a real
                    // mismatch. Messages stop after five while the count goes on, and the check
                    // after the loops fails on any count above zero.
                    if ((u < -0.001 || u > 1.001 || v < -0.001 || v > 1.001) && got != backdrop && wrong++ < 5)
                        ADD_FAILURE() << c.label << ": outside pixel (" << x << "," << y << ") is " << Str(got);
                    continue;  // too near the edge to say
                }
                // Flipping is applied to the lookup position, not to the drawn rectangle, which
                // stays where it is.
                if (c.flipX) u = 1 - u;
                if (c.flipY) v = 1 - v;
                // Texel colours belong to texel middles, hence the 0.5. In the enlarged case pixel
                // 2 has u = 0.5 / 27 = 0.0185, which gives gx = -0.37.
                double gx = u * src.Width() - 0.5, gy = v * src.Height() - 0.5;
                // floor is needed for positions below zero: -0.37 has to give -1 with a weight of
                // 0.63. A plain cast would give 0 and a negative weight.
                int bx = static_cast<int>(std::floor(gx)), by = static_cast<int>(std::floor(gy));
                double wx = gx - bx, wy = gy - by, sum[4] = {0, 0, 0, 0};
                for (int k = 0; k < 4; ++k) {
                    // Bit 0 of k picks the column and k / 2 the row, so k = 0 to 3 visits the 2 by
                    // 2 block. Clamping repeats the border texel where the block hangs over the
                    // edge.
                    int tx = std::clamp(bx + (k & 1), 0, src.Width() - 1), ty = std::clamp(by + k / 2, 0, src.Height() - 1);
                    Color32 t = src.GetPixel(tx, ty);
                    double w = ((k & 1) ? wx : 1 - wx) * (k / 2 ? wy : 1 - wy) * t.a;
                    sum[0] += t.r * w, sum[1] += t.g * w, sum[2] += t.b * w, sum[3] += w;
                }
                double want[3] = {static_cast<double>(backdrop.r), static_cast<double>(backdrop.g), static_cast<double>(backdrop.b)};
                // When all the texels that count are clear there is no colour to divide out, so
                // the expected pixel stays at the backdrop and a division by zero is avoided.
                if (sum[3] > 0) {
                    // The four position weights add up to 1, so sum[3] is the blended alpha on a 0
                    // to 255 scale. A tint alpha of 0.6 becomes 153 and scales it once more.
                    double a = sum[3] / 255.0 * tint.a / 255.0;
                    const uint8_t tints[3] = {tint.r, tint.g, tint.b};
                    for (int ch = 0; ch < 3; ++ch)
                        want[ch] = sum[ch] / sum[3] * tints[ch] / 255.0 * a + want[ch] * (1 - a);
                }
                const uint8_t have[3] = {got.r, got.g, got.b};
                for (int ch = 0; ch < 3; ++ch)
                    if (std::fabs(have[ch] - want[ch]) > 2.0 && wrong++ < 5)
                        ADD_FAILURE() << c.label << ": pixel (" << x << "," << y << ") is " << Str(got) << ", want about ("
                                      << want[0] << "," << want[1] << "," << want[2] << ")";
            }
        EXPECT_EQ(wrong, 0) << c.label;
    }
}

TEST(RasterTest, FilledImagesShowTheirShare) {
    struct Case {
        const char* label;
        ImageFill fill;
        float amount;
        bool clockwise;
        bool topLeft, topRight, bottomLeft, bottomRight;  // quarter visible?
    };
    // Radial filling starts at 12 o'clock, so a quarter clockwise shows the top right and a
    // quarter the other way shows the top left. Horizontal filling starts from the left. An amount
    // of 3 behaves like 1.
    const Case cases[] = {
        {"radial 25% clockwise", ImageFill::Radial, 0.25f, true, false, true, false, false},
        {"radial 50% clockwise", ImageFill::Radial, 0.5f, true, false, true, false, true},
        {"radial 75% clockwise", ImageFill::Radial, 0.75f, true, false, true, true, true},
        {"radial 25% counter-clockwise", ImageFill::Radial, 0.25f, false, true, false, false, false},
        {"radial 50% counter-clockwise", ImageFill::Radial, 0.5f, false, true, false, true, false},
        {"radial full", ImageFill::Radial, 1.0f, true, true, true, true, true},
        {"radial empty", ImageFill::Radial, 0.0f, true, false, false, false, false},
        {"horizontal 50%", ImageFill::Horizontal, 0.5f, true, true, false, true, false},
        {"horizontal over 1 is whole", ImageFill::Horizontal, 3.0f, true, true, true, true, true},
    };
    Image white(10, 10, kWhite);
    for (const Case& c : cases) {
        Image img(10, 10, kBlack);
        Raster r(img);
        ImageDraw d;
        d.fill = c.fill;
        d.fillAmount = c.amount;
        d.fillClockwise = c.clockwise;
        r.DrawImage(white, d);
        // Rows come first, then columns, so the comparisons y >= 5 and x >= 5 can serve as the
        // indexes.
        bool want[2][2] = {{c.topLeft, c.topRight}, {c.bottomLeft, c.bottomRight}};
        ExpectCoverage(img, [&](double x, double y) { return want[y >= 5][x >= 5]; }, kWhite, kBlack, c.label);
    }
    // A third of a turn clockwise ends at 4 o'clock: the pixel just right of the centre row is in,
    // the ones further round are out.
    Image img(10, 10, kBlack);
    Raster r(img);
    // fillClockwise is not set here, so the checks below also depend on its default being
    // clockwise.
    ImageDraw d;
    d.fill = ImageFill::Radial;
    d.fillAmount = 1.0f / 3.0f;
    r.DrawImage(white, d);
    // Seen from the middle (5, 5), this pixel's centre is at (4.5, 0.5), about 96 degrees past 12
    // o'clock and within the 120 shown. Pixel (9, 8) comes out at about 128 degrees and (5, 9) at
    // about 174.
    EXPECT_EQ(img.GetPixel(9, 5), kWhite);
    EXPECT_EQ(img.GetPixel(9, 8), kBlack);
    EXPECT_EQ(img.GetPixel(5, 9), kBlack);
}

// ---------------------------------------------------------------------------------------------
// Masks

TEST(RasterTest, MasksShowDrawsInsideOrOutsideTheMarkedArea) {
    struct Case {
        const char* label;
        MaskMode mode;
        Color32 inside, outside;
    };
    const Case cases[] = {
        {"visible inside", MaskMode::VisibleInside, kRed, kBlack},
        {"visible outside", MaskMode::VisibleOutside, kBlack, kRed},
        {"ignored", MaskMode::None, kRed, kRed},
    };
    for (const Case& c : cases) {
        Image img(24, 24, kBlack);
        Raster r(img);
        // Between BeginMask and EndMask draws mark the mask layer instead of changing the picture.
        // The marks outlast EndMask and take effect through the mode set afterwards.
        r.BeginMask();
        r.FillCircle({12.2f, 11.9f}, 7.3f, Color::White());
        r.EndMask();
        EXPECT_EQ(img.GetPixel(12, 12), kBlack) << c.label << ": drawing the mask paints nothing";
        r.SetMaskMode(c.mode);
        r.FillRect(Rect(0, 0, 24, 24), Color(1, 0, 0));
        ExpectCoverage(
            img,
            [](double x, double y) { return (x - 12.2) * (x - 12.2) + (y - 11.9) * (y - 11.9) < 7.3 * 7.3; },
            c.inside, c.outside, c.label);
    }
}

TEST(RasterTest, ImageMasksMarkTexelsAboveTheAlphaCutoff) {
    Image stencil(4, 1);
    stencil.SetPixel(0, 0, {255, 255, 255, 255});
    stencil.SetPixel(1, 0, {255, 255, 255, 52});  // just above 0.2
    stencil.SetPixel(2, 0, {255, 255, 255, 51});  // at the cutoff: not marked
    stencil.SetPixel(3, 0, {255, 255, 255, 0});
    Image img(4, 2, kBlack);
    Raster r(img);
    // The cutoff 0.2 equals 51 in bytes, and a texel must be strictly above it to be marked, so 52
    // counts and 51 does not.
    r.BeginMask(0.2f);
    r.DrawImage(stencil, ImageDraw{});
    r.EndMask();
    EXPECT_TRUE(r.MaskAt(0, 0));
    EXPECT_TRUE(r.MaskAt(1, 0));
    EXPECT_FALSE(r.MaskAt(2, 0));
    EXPECT_FALSE(r.MaskAt(3, 0));
    // The stencil is one row high, so row 1 was never touched and counts as unmarked.
    EXPECT_FALSE(r.MaskAt(0, 1));

    // A sprite drawn through it shows only on the marked texels; clearing the mask hides it everywhere.
    r.SetMaskMode(MaskMode::VisibleInside);
    Image sprite(4, 2, kGreen);
    r.DrawImage(sprite, ImageDraw{});
    EXPECT_EQ(img.GetPixel(1, 0), kGreen);
    EXPECT_EQ(img.GetPixel(2, 0), kBlack);
    r.ClearMask();
    // Fill works on the image itself and ignores the raster's mask. It has to reset the picture
    // here because pixel (0, 0) is still green from the previous draw.
    img.Fill(kBlack);
    r.DrawImage(sprite, ImageDraw{});
    EXPECT_EQ(img.GetPixel(0, 0), kBlack);
}

// ---------------------------------------------------------------------------------------------
// Text

struct Ink {
    // full counts pixels of pure red, where a glyph covers the whole pixel; wrongHue counts pixels
    // that hold anything other than some red on an opaque background.
    int count = 0, full = 0, wrongHue = 0;
    // The bounds start inside out, so the first inked pixel sets both ends. With no ink maxX stays
    // at -1, below minX, so look at count before relying on them.
    int minX = 1 << 30, maxX = -1, minY = 1 << 30, maxY = -1;
};

/// Pixels that differ from the black background; text drawn in red must only add red.
Ink ScanRedInk(const Image& img) {
    Ink ink;
    for (int y = 0; y < img.Height(); ++y)
        for (int x = 0; x < img.Width(); ++x) {
            Color32 p = img.GetPixel(x, y);
            if (p == kBlack) continue;
            ++ink.count;
            if (p == kRed) ++ink.full;
            // Red blended over black changes only the red channel, partly covered edge pixels
            // included. Any green, blue or lost alpha therefore points to a wrong colour or blend.
            if (p.g != 0 || p.b != 0 || p.a != 255) ++ink.wrongHue;
            ink.minX = std::min(ink.minX, x);
            ink.maxX = std::max(ink.maxX, x);
            ink.minY = std::min(ink.minY, y);
            ink.maxY = std::max(ink.maxY, y);
        }
    return ink;
}

TEST(FontTest, DrawsTextInItsColourAroundTheAnchor) {
    Font& font = Font::Default();
    ASSERT_TRUE(font.Available()) << "DejaVu Sans is part of the build machine";
    struct Case {
        const char* label;
        TextAlign align;
        Vec2 origin;
        std::function<void(const Ink&)> check;
    };
    // The bounds leave some slack because glyphs do not fill their box to the edge: ink may begin
    // a few pixels in from the anchor but must not cross it.
    const Case cases[] = {
        {"top-left", TextAlign::TopLeft, {10, 10},
         [](const Ink& ink) {
             EXPECT_GE(ink.minX, 10);
             EXPECT_GE(ink.minY, 10);
             EXPECT_LT(ink.minX, 16);
         }},
        {"centre", TextAlign::Center, {100, 50},
         [](const Ink& ink) {
             EXPECT_NEAR((ink.minX + ink.maxX) / 2.0, 100, 4);
             EXPECT_NEAR((ink.minY + ink.maxY) / 2.0, 50, 6);
         }},
        {"bottom-right", TextAlign::BottomRight, {190, 90},
         [](const Ink& ink) {
             EXPECT_LE(ink.maxX, 190);
             EXPECT_LE(ink.maxY, 90);
             EXPECT_GT(ink.maxX, 184);
         }},
    };
    for (const Case& c : cases) {
        Image img(200, 100, kBlack);
        Raster r(img);
        font.DrawText(r, "Hello, World", 24, Color(1, 0, 0), Affine2::Translate(c.origin), c.align);
        Ink ink = ScanRedInk(img);
        EXPECT_GT(ink.count, 100) << c.label;
        EXPECT_GT(ink.full, 20) << c.label << ": glyph stems are fully covered";
        EXPECT_EQ(ink.wrongHue, 0) << c.label;
        c.check(ink);
    }
}

TEST(FontTest, MeasuresGrowWithTextAndLines) {
    Font& font = Font::Default();
    Vec2 a = font.MeasureText("Hi", 20);
    Vec2 b = font.MeasureText("Hi there", 20);
    Vec2 big = font.MeasureText("Hi", 40);
    Vec2 two = font.MeasureText("Hi there\nHi", 20);
    EXPECT_GT(a.x, 0);
    EXPECT_GT(b.x, a.x);
    EXPECT_GT(big.x, a.x);
    // Height comes from the line height and not from the letters in the text, so it can be
    // compared exactly.
    EXPECT_EQ(a.y, static_cast<float>(font.LineHeight(20)));
    // The width is that of the widest line, here the first, and the height adds up line by line.
    EXPECT_EQ(two.x, b.x);
    EXPECT_EQ(two.y, 2 * a.y);
    // Empty text has no height either; it does not count as one blank line.
    EXPECT_EQ(font.MeasureText("", 20), Vec2());
    EXPECT_GT(Font::DefaultBold().MeasureText("Hi there", 20).x, b.x);

    // The second line is drawn below the first.
    Image img(200, 80, kBlack);
    Raster r(img);
    font.DrawText(r, "I\nI", 20, Color(1, 0, 0), Affine2::Translate({20, 0}));
    Ink ink = ScanRedInk(img);
    // A single letter is shorter than a line, so ink that spans more than one line height can only
    // come from both lines being drawn at different heights.
    EXPECT_GT(ink.maxY - ink.minY, font.LineHeight(20));
}

TEST(FontTest, AMissingFontLogsOnceAndDrawsNothing) {
    LogCapture log;
    // Constructing with a bad path neither throws nor stops the program; the failure shows in the
    // log and in Available.
    Font font("/nonexistent/NoSuchFont.ttf");
    Image img(50, 20, kBlack);
    Raster r(img);
    font.DrawText(r, "abc", 12, Color::White(), Affine2::Identity());
    // A different size from the first draw, so the failed opening has to be remembered for the
    // font as a whole. Remembering it per size would log a second line and break the count of 1
    // below.
    font.DrawText(r, "abc", 14, Color::White(), Affine2::Identity());
    EXPECT_EQ(font.MeasureText("abc", 12), Vec2());
    EXPECT_FALSE(font.Available());
    EXPECT_EQ(log.Count("FONT: cannot open /nonexistent/NoSuchFont.ttf"), 1);
    EXPECT_EQ(ScanRedInk(img).count, 0);
}

}  // namespace
}  // namespace tp
