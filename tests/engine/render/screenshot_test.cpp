/*
 * Holds the quick rasteriser to a slow painter that follows the rules directly. RandomList builds
 * a draw list over textures it owns, Screenshot or Rasterise and PlainPainter paint that same
 * list, and the first pixel that differs fails the test. As the comparison is exact, the order of
 * float operations in PlainPainter is part of the rule. Further tests check which thread paints
 * which band, how a throw in a band comes back, and when two draw lists count as the same.
 */
#include <functional>
#include <map>
#include <random>
#include <set>
#include <thread>

#include <gtest/gtest.h>

#include "engine/render/screenshot.h"
#include "engine/render/software/rasterise.h"

namespace vorl {
namespace {

using Vec4 = glm::vec4;

/// The painter's rules, one pixel at a time and in floating point, as plainly as they can be put.
/// Every quicker way must come out the same, byte for byte.
class PlainPainter {
public:
    // Paints everything during construction, batch after batch in list order, since shapes blend
    // with what lies under them. texture_, blend_ and clip_ carry the current batch's state to the
    // methods below.
    explicit PlainPainter(const DrawList& list)
        : list_(list), picture_(list.screenSize().x, list.screenSize().y) {
        std::ranges::fill(picture_.EditPixels(), Opaque(Channels(list.background())));
        const Rect screen = Rect::FromCorners({0, 0}, list.screenSize());
        for (const DrawList::Batch& batch : list.batches()) {
            if (!batch.visible()) continue;
            texture_ = batch.texture;
            blend_ = batch.blend;
            // Without a clip the screen is the bound. PixelFrom holds rows and columns to clip_,
            // so such a batch writes nothing outside the picture even where its quads reach off
            // the screen.
            clip_ = batch.clip.value_or(screen);
            for (std::size_t i = batch.firstIndex; i < batch.firstIndex + batch.indexCount;
                 i += 3) {
                Fill({Corner(i), Corner(i + 1), Corner(i + 2)});
            }
        }
    }

    const Texture& picture() const { return picture_; }

private:
    static Vec4 Channels(Color color) {
        return glm::clamp(Vec4(color.r, color.g, color.b, color.a), 0.0f, 1.0f);
    }
    static Vec4 Channels(Pixel pixel) {
        return Vec4(pixel.r, pixel.g, pixel.b, pixel.a) * (1.0f / 255);
    }
    static Pixel Opaque(Vec4 channels) {
        // Adding a half before the cut to whole numbers rounds halves upward: 0.5 gives 127.5 +
        // 0.5 = 128. The cap at 1 is needed for Additive, whose sums can grow beyond a byte.
        const glm::vec<4, std::uint8_t> bytes(glm::min(channels, 1.0f) * 255.0f + 0.5f);
        return {bytes.r, bytes.g, bytes.b, 255};
    }
    // Divides by the edge's height, so the edge must not be level. Fill sees to that by asking
    // only for a y from the lower end up to, but not including, the upper one.
    static Vertex Crossing(const Vertex& low, const Vertex& high, float y) {
        const float t = (y - low.position.y) / (high.position.y - low.position.y);
        return {low.position + (high.position - low.position) * t, low.uv + (high.uv - low.uv) * t,
                Lerp(low.color, high.color, t)};
    }
    // The first pixel whose centre lies at or beyond the coordinate: 2.5 gives 2, and 2.6 gives 3.
    // Serving as both start and exclusive end, it lets shapes that share an edge neither paint a
    // pixel there twice nor leave one out.
    static int PixelFrom(float coordinate, float least, float most) {
        return static_cast<int>(std::ceil(std::clamp(coordinate, least, most) - 0.5f));
    }

    Vertex Corner(std::size_t i) const { return list_.vertices()[list_.indices()[i]]; }

    // Opaque overwrites the alpha of the result, so under Multiply the upper colour's alpha has no
    // visible effect.
    Vec4 Blend(Vec4 under, Vec4 over) const {
        switch (blend_) {
            case BlendMode::Additive: return under + over * over.a;
            case BlendMode::Multiply: return under * over;
            default: return under + (over - under) * over.a;
        }
    }

    Pixel Sample(Vec2 uv) const {
        const Vec2 size(texture_->width(), texture_->height());
        // v grows upward and texel rows downward, hence 1 - v. The 1/256 lifts a coordinate that
        // rounding left just short of an edge: 2.999 becomes 3.003 and gives column 3. The clamp
        // repeats the border texels for a uv outside 0 to 1.
        const glm::ivec2 at =
            glm::clamp(Vec2(uv.x, 1 - uv.y) * size + 1.0f / 256, Vec2(0), size - 1.0f);
        return texture_->Straight(texture_->pixel(at.x, at.y));
    }

    // The edge from low to high spans every row; the other side follows low to middle, then middle
    // to high. Sorting makes the winding irrelevant, so mirrored quads are filled too. A triangle
    // without height has no rows.
    void Fill(std::array<Vertex, 3> triangle) {
        std::ranges::sort(triangle, {}, [](const Vertex& vertex) { return vertex.position.y; });
        const auto& [low, middle, high] = triangle;
        const int end = PixelFrom(high.position.y, clip_.y, clip_.max().y);
        for (int row = PixelFrom(low.position.y, clip_.y, clip_.max().y); row < end; ++row) {
            const float y = static_cast<float>(row) + 0.5f;
            Vertex left = Crossing(low, high, y);
            Vertex right =
                y < middle.position.y ? Crossing(low, middle, y) : Crossing(middle, high, y);
            if (left.position.x > right.position.x) std::swap(left, right);
            FillRow(row, left, right);
        }
    }

    void FillRow(int row, const Vertex& left, const Vertex& right) {
        const auto pixels = picture_.EditPixels().subspan(
            (picture_.height() - 1UL - row) * picture_.width(), picture_.width());
        const Vec4 from = Channels(left.color);
        const Vec4 change = Channels(right.color) - from;
        const float width = right.position.x - left.position.x;
        const int end = PixelFrom(right.position.x, clip_.x, clip_.max().x);
        // From 2 to 6 this paints pixels 2 to 5, and t at pixel 2 is (2.5 - 2) / 4 = 0.125. t
        // starts at the true left end even where the clip cuts it off, so clipping does not shift
        // the texture. A row without width never reaches the division.
        for (int x = PixelFrom(left.position.x, clip_.x, clip_.max().x); x < end; ++x) {
            const float t = (static_cast<float>(x) + 0.5f - left.position.x) / width;
            Vec4 color = from + change * t;
            if (texture_) color *= Channels(Sample(left.uv + (right.uv - left.uv) * t));
            // What lies under is read back as bytes, so the rounding after one shape carries into
            // the next.
            pixels[x] = Opaque(Blend(Channels(pixels[x]), color));
        }
    }

    const DrawList& list_;
    Texture picture_;
    const Texture* texture_ = nullptr;
    BlendMode blend_ = BlendMode::Alpha;
    Rect clip_;
};

/// Quads and triangles of every kind that the game draws, and some that it does not.
class RandomList {
public:
    RandomList(std::uint32_t seed, Vec2 screen) : random_(seed) {
        // Half the texels are their left neighbour's, as in a stretch of one colour.
        for (Texture* texture : {&straight_, &premultiplied_, &wide_}) {
            Pixel last;
            for (Pixel& pixel : texture->EditPixels()) {
                const std::array<int, 4> alphas{0, 255, 255, Byte()};
                pixel = {Byte(), Byte(), Byte(), static_cast<std::uint8_t>(Pick(alphas))};
                if (random_() % 2 == 0) pixel = last;
                last = pixel;
            }
        }
        premultiplied_.Premultiply();

        list_.Clear(screen, {Channel(), Channel(), Channel(), 1});
        for (int shape = 0; shape < kShapes; ++shape) Add(screen);
        // A few texels stretched far, as a panel's middle or a button's, upright or mirrored.
        list_.setBlend(BlendMode::Alpha);
        for (const float mirror : {1.0f, -1.0f}) {
            const Pose panel{.position = Vec2(Number(0, 1), Number(0, 1)) * screen,
                             .scale = {mirror * Number(100, 500), Number(20, 60)}};
            // In a texture of 7 by 5 texels this is at most three and a half columns and half a
            // row.
            list_.AddQuad(&straight_, panel, {-0.5f, -0.5f, 1, 1},
                          {Number(0, 0.5f), Number(0, 0.5f), Number(0.1f, 0.5f), 0.1f}, Tint());
        }
        // Upright quads on whole pixels whose pixels' centres fall on the edges between texels,
        // turned, mirrored and reaching off the screen, as stretched pixel art and panels are. In
        // a texture as wide as an atlas, where rounding comes close to the edges.
        list_.setClip(std::nullopt);
        for (int quad = 0; quad < kEdgeQuads; ++quad) AddOnEdges(screen, quad % 2 == 0);
        // Turned quads over the same texture, in pixels as wide as texels or a few times wider,
        // whose pixels' centres fall on the edges between texels for many a pixel, mirrored and
        // reaching off the screen. Their corners' texels are set so that only the rounding of
        // the triangles' steps tells on which side of an edge such a centre lies.
        for (int quad = 0; quad < kTurnedQuads; ++quad) AddTurned(screen);
        // A veil over the whole screen from one texel, as behind popups.
        list_.setBlend(seed % 2 == 0 ? BlendMode::Alpha : BlendMode::Additive);
        list_.setClip(std::nullopt);
        const Pose pose{.position = screen / 2.0f, .scale = screen * Number(1, 1.5f)};
        // From 0.45 to 0.47 is columns 3.15 to 3.29 and rows 2.65 to 2.75, so the whole veil takes
        // the texel (3, 2).
        list_.AddQuad(&straight_, pose, {-0.5f, -0.5f, 1, 1}, {0.45f, 0.45f, 0.02f, 0.02f},
                      {Channel(), Channel(), Channel(), Number(0, 1)});
    }

    // The list points to the textures inside this object, so it must not outlive it, and a copy's
    // list would still point into the original.
    const DrawList& list() const { return list_; }

private:
    static constexpr int kShapes = 300;
    static constexpr int kEdgeQuads = 40;
    static constexpr int kTurnedQuads = 40;

    /// An upright quad whose pixels' centres fall on the edges between texels; a nudged one puts
    /// them where only the rounding of their coordinates tells the texels apart.
    void AddOnEdges(Vec2 screen, bool nudged) {
        const std::array angles{0.0f, 90.0f, 180.0f, 270.0f};
        const std::array signs{1.0f, -1.0f};
        const Vec2 texels(2 * (1 + random_() % 3), 2 * (1 + random_() % 2));
        // An odd number of half pixels to the texel, times an even number of texels, makes a whole
        // size: 2 texels of 2.5 pixels are 5. The third pixel's centre, at 2.5, is then exactly on
        // the edge between the two.
        const Vec2 perTexel(Vec2(random_() % 6, random_() % 40) + 0.5f);
        const Vec2 size = texels * perTexel;
        const float angle = Pick(angles);
        const Vec2 across = angle == 90 || angle == 270 ? Vec2(size.y, size.x) : size;
        // Corners on whole pixels.
        const Vec2 half = glm::fract(across / 2.0f);
        const Pose pose{
            .position = glm::floor(Vec2(Number(-0.2f, 1.2f), Number(-0.2f, 1.2f)) * screen) + half,
            .angle = angle,
            .scale = size * Vec2(Pick(signs), Pick(signs))};
        const Vec2 wide(wide_.width(), wide_.height());
        // Half a pixel back puts pixel n at n / perTexel texels, and along the columns the 1/256
        // cancels what Sample adds, so a centre meets an edge with nothing to spare.
        const Vec2 tipped = Vec2(1.0f / 256) + 0.5f / perTexel;
        const Vec2 from =
            Vec2(1 + random_() % (wide_.width() - 8), random_() % 2) - (nudged ? tipped : Vec2(0));
        const Vec2 uv = from / wide;
        const Vec2 uvSize = texels / wide;
        list_.AddQuad(&wide_, pose, {-0.5f, -0.5f, 1, 1}, {uv.x, uv.y, uvSize.x, uvSize.y}, Tint());
    }

    void AddTurned(Vec2 screen) {
        // Pixels along the texture's columns and rows: the columns of each turn, whose
        // determinant divides every texel coordinate of a pixel's centre.
        const std::array<glm::mat2, 4> turns{glm::mat2(2, 1, -1, 2), glm::mat2(1, 1, -1, 1),
                                             glm::mat2(3, -1, 1, 3), glm::mat2(1, -2, 2, 1)};
        glm::mat2 turn = Pick(turns);
        if (random_() % 2 == 0) turn[0] = -turn[0];
        const Vec2 texels(4 + random_() % 9, 1 + random_() % 5);
        // Keeps the quad inside the texture: up to 12 columns fit after the last start, and
        // first.y + texels.y is at most 6, the texture's height.
        const Vec2 first(random_() % (wide_.width() - 16),
                         random_() % (7 - static_cast<int>(texels.y)));
        // A corner on a pixel's centre.
        const Vec2 corner =
            glm::floor(Vec2(Number(-0.1f, 1.1f), Number(-0.1f, 1.1f)) * screen) + 0.5f;
        const Vec2 wide(wide_.width(), wide_.height());
        const std::array<Vec2, 4> steps{Vec2(0, 0), Vec2(texels.x, 0), texels, Vec2(0, texels.y)};
        std::array<Vertex, 4> vertices{};
        const Color tint = Tint();
        for (std::size_t i = 0; i < steps.size(); ++i) {
            // Sample adds the 1/256 again, so coordinates meant to be whole come out whole but for
            // rounding.
            const Vec2 texel = first + steps.at(i) - 1.0f / 256;
            vertices.at(i) = {
                corner + turn * steps.at(i), {texel.x / wide.x, 1 - texel.y / wide.y}, tint};
        }
        list_.setBlend(random_() % 2 == 0 ? BlendMode::Alpha : BlendMode::Additive);
        const std::array indices{0, 1, 2, 0, 2, 3};
        list_.AddTriangles(&wide_, {}, vertices, indices);
    }

    void Add(Vec2 screen) {
        // Pick weighs places equally, so an entry that stands twice is twice as likely: half of
        // the shapes use Alpha.
        const std::array blends{BlendMode::Alpha, BlendMode::Alpha, BlendMode::Additive,
                                BlendMode::Multiply};
        list_.setBlend(Pick(blends));
        const Vec2 corner = Vec2(Number(-0.1f, 1), Number(-0.1f, 1)) * screen;
        list_.setClip(Number(0, 1) < 0.3f
                          ? std::optional(Rect{corner.x, corner.y, Number(0, 400), Number(0, 400)})
                          : std::nullopt);
        const std::array<const Texture*, 4> textures{&straight_, &premultiplied_, &straight_,
                                                     nullptr};
        const Texture* texture = Pick(textures);
        const std::array angles{0.0f, 0.0f, 90.0f, 180.0f, 270.0f, Number(0, 360)};
        const Pose pose{.position = Vec2(Number(0, 1), Number(0, 1)) * screen,
                        .angle = Pick(angles),
                        .scale = {Number(-60, 60), Number(-60, 60)}};
        if (Number(0, 1) < 0.8f) {
            // Reaches from -0.2 to as far as 2.2, so sampling beyond the texture's border is tried
            // too.
            const Rect uv{Number(-0.2f, 0.9f), Number(-0.2f, 0.9f), Number(0, 1.3f),
                          Number(0, 1.3f)};
            const std::array uvs{Rect{0, 0, 1, 1}, uv};
            list_.AddQuad(texture, pose, {-0.5f, -0.5f, 1, 1}, Pick(uvs), Tint());
            return;
        }
        // Corners have places, uvs and tints of their own, so the two triangles may fold over each
        // other and colours change along their edges.
        std::array<Vertex, 4> vertices{};
        for (Vertex& vertex : vertices) {
            vertex = {
                {Number(-1, 1), Number(-1, 1)}, {Number(-0.5f, 1.5f), Number(-0.5f, 1.5f)}, Tint()};
        }
        const std::array indices{0, 1, 2, 0, 2, 3};
        list_.AddTriangles(texture, pose, vertices, indices);
    }

    /// Often white or opaque, and often a channel that lies halfway between two bytes.
    Color Tint() {
        if (Number(0, 1) < 0.3f) return kWhite;
        const std::array alphas{1.0f, 1.0f, 0.5f, Number(0, 1)};
        return {Channel(), Channel(), Channel(), Pick(alphas)};
    }
    float Channel() {
        const std::array channels{0.0f, 1.0f, 0.5f, 1.0f / 3, Number(0, 1)};
        return Pick(channels);
    }

    float Number(float least, float most) {
        return std::uniform_real_distribution(least, most)(random_);
    }
    std::uint8_t Byte() { return static_cast<std::uint8_t>(random_() % 256); }
    template <class T, std::size_t N>
    T Pick(const std::array<T, N>& choices) {
        return choices.at(random_() % N);
    }

    std::mt19937 random_;
    Texture straight_{7, 5};
    Texture premultiplied_{5, 7};
    // As 1021 is no power of two, most edges between its columns have no exact float.
    Texture wide_{1021, 6};
    DrawList list_;
};

TEST(ScreenshotTest, PaintsWhatThePlainRulesPaintByteForByte) {
    // The larger screen is painted in bands, on several threads.
    for (const Vec2 screen : {Vec2(270, 480), Vec2(1080, 960)}) {
        for (std::uint32_t seed = 1; seed <= 8; ++seed) {
            SCOPED_TRACE(testing::Message() << screen.x << "x" << screen.y << ", seed " << seed);
            const RandomList random(seed, screen);
            const auto quick = Screenshot(random.list());
            const PlainPainter plain(random.list());
            const auto pixels = plain.picture().pixels();
            // Pixels count along the lines from the top: on the screen 270 wide, number 541 is the
            // second pixel of the third line.
            const auto [differs, _] = std::ranges::mismatch(quick->pixels(), pixels);
            ASSERT_EQ(differs, quick->pixels().end())
                << "the first pixel that differs is number " << differs - quick->pixels().begin();
        }
    }
}

TEST(ScreenshotTest, PaintsBlueFirstAsTheSamePictureWithRedAndBlueSwapped) {
    const Vec2 screen(1080, 960);
    PaintingThreads threads(3);
    for (std::uint32_t seed = 1; seed <= 3; ++seed) {
        SCOPED_TRACE(testing::Message() << "seed " << seed);
        const RandomList random(seed, screen);
        std::vector<Pixel> picture(static_cast<std::size_t>(screen.x * screen.y));
        Rasterise(random.list(), picture, threads, ChannelOrder::Bgra);
        const PlainPainter plain(random.list());
        std::vector<Pixel> swapped(plain.picture().pixels().begin(),
                                   plain.picture().pixels().end());
        // PlainPainter writes red first. Swapping its finished bytes leaves the rounding as it
        // was, so the match must still be exact.
        for (Pixel& pixel : swapped) std::swap(pixel.r, pixel.b);
        const auto [differs, _] = std::ranges::mismatch(picture, swapped);
        ASSERT_EQ(differs, picture.end())
            << "the first pixel that differs is number " << differs - picture.begin();
    }
}

TEST(PaintingThreadsTest, PaintsEachBandOnceOnThreadsThatLast) {
    PaintingThreads threads(4);
    std::map<int, std::set<std::thread::id>> painters;
    // Nine bands are more than the threads and must be cut to 4, as a band beyond 3 would throw
    // from at(). Two and one leave threads idle, which must not move a band to another thread.
    for (const int bands : {4, 4, 2, 9, 1}) {
        std::vector<int> painted(4);
        std::mutex mutex;
        threads.Run(bands, [&](int band) {
            // Bands run at the same time and insert into one map. The counts are read without the
            // lock later, so Run must not return before its bands are done.
            const std::scoped_lock lock(mutex);
            ++painted.at(band);
            painters[band].insert(std::this_thread::get_id());
        });
        const int expected = std::min(bands, 4);
        for (int band = 0; band < 4; ++band) {
            EXPECT_EQ(painted[band], band < expected ? 1 : 0) << bands << " bands, band " << band;
        }
    }
    std::set<std::thread::id> all;
    for (const auto& [band, ids] : painters) {
        EXPECT_EQ(ids.size(), 1) << "band " << band << " moved between threads";
        all.insert(ids.begin(), ids.end());
    }
    EXPECT_EQ(all.size(), 4);
    // The caller is one of the four threads and paints band 0 itself.
    EXPECT_TRUE(painters[0].contains(std::this_thread::get_id()));
}

TEST(PaintingThreadsTest, AFaultInAnyBandReachesTheCallerAndLeavesTheThreadsAtWork) {
    PaintingThreads threads(3);
    // Band 0 throws on the calling thread, band 2 on another, so the fault is brought back both
    // ways.
    for (const int failing : {0, 2}) {
        EXPECT_THROW(threads.Run(3,
                                 [&](int band) {
                                     if (band == failing) throw std::runtime_error("no memory");
                                 }),
                     std::runtime_error);
    }
    std::atomic<int> painted = 0;
    threads.Run(3, [&](int /*band*/) { ++painted; });
    EXPECT_EQ(painted, 3);
}

TEST(ScreenshotTest, ListsShowTheSameOnlyWhenNothingInThemDiffers) {
    Texture texture(2, 2);
    Texture other(2, 2);
    // Each case below departs from the usual list in one field, which SameAs has to notice by
    // itself.
    struct Case {
        Color background = kBlack;
        const Texture* texture;
        Color color = kWhite;
        BlendMode blend = BlendMode::Alpha;
        std::optional<Rect> clip;
        int quads = 1;
    };
    const auto made = [](const Case& c) {
        DrawList list;
        list.Clear({100, 200}, c.background);
        list.setBlend(c.blend);
        list.setClip(c.clip);
        for (int quad = 0; quad < c.quads; ++quad) {
            list.AddQuad(c.texture, {.position = {50, 50}, .scale = {10, 10}}, {0, 0, 1, 1},
                         {0, 0, 1, 1}, c.color);
        }
        return list;
    };
    const DrawList usual = made({.texture = &texture});
    EXPECT_TRUE(usual.SameAs(made({.texture = &texture})));
    // A blue of 0.001 is 0.255 of a byte and would be painted as 0, yet it counts as a difference.
    for (const Case& c : std::initializer_list<Case>{
             {.background = {0, 0, 0.001f, 1}, .texture = &texture},
             {.texture = &other},
             {.texture = nullptr},
             // Too small a change for the colour's own comparison, but a byte may tell.
             {.texture = &texture, .color = {1, 1, 1, 0.99999f}},
             {.texture = &texture, .blend = BlendMode::Additive},
             {.texture = &texture, .clip = Rect{0, 0, 50, 50}},
             {.texture = &texture, .quads = 2},
         }) {
        EXPECT_FALSE(usual.SameAs(made(c)));
    }
}

}  // namespace
}  // namespace vorl
