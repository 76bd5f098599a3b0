/*
 * Builds cards and ad views from code, each on a canvas of its own. For a card, a public function
 * describes the look and passes a `fill` step; `ShowCard` adds the veil, panel, title and icon,
 * then runs that step for the rest. Buttons, the back key and the countdown all end in
 * `Card::Close`, which reports to the caller. The building steps capture locals by reference, so
 * they must run before `ShowCanvas` returns.
 */
#include "services/local/cards.h"

#include <utility>

#include "engine/core/timer.h"
#include "engine/input/input.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas.h"
#include "framework/widgets/push_button.h"

namespace vorl {
namespace {

/// Above every canvas of the game.
constexpr int kViewLayer = 900;
// Over `kViewLayer`, so that a card covers a banner as well.
constexpr int kCardLayer = 1000;

constexpr float kAdSeconds = 3;
constexpr float kPanelWidth = 148;
constexpr float kTextWidth = 128;
/// The least share of the screen's height that the game clears for a banner.
constexpr float kBannerShare = 90.0f / 728;
constexpr Vec2 kMRecSize{150, 125};

/// Closes once: by a button, by the back key, or when its time is up.
class Card : public Component {
public:
    std::function<void(bool accepted)> onClosed;
    /// Running out counts as accepted.
    Countdown countdown;
    // Null on a card without a bar; `OnFrame` checks for that.
    Handle<Image> progress;

    // The `doomed` test keeps a second close in the same frame, say by a button and the timer,
    // from calling back twice. The callback is a member read after `Destroy`, so the object has to
    // outlive that call.
    void Close(bool accepted) {
        if (object().doomed()) return;
        object().Destroy();
        onClosed(accepted);
    }

private:
    void OnWake() override { World::current().SuspendFor(object()); }

    void OnFrame() override {
        // Unscaled time keeps the countdown independent of the game's time scale. The timer goes
        // before the back key, so if both fall in one frame the card counts as accepted.
        if (countdown.Tick(Time::unscaledDelta())) Close(true);
        // With 0.75 of the 3 seconds left, the bar is 1 - 0.25 = 0.75 full.
        if (progress) progress->fillAmount = 1 - countdown.left / kAdSeconds;
        if (Input::cardBackPressed()) Close(false);
    }
};

struct CardLook {
    const char* name;
    const char* titleKey;
    const char* icon;
    Color color;
    float height;
};

SceneObject& ShowCanvas(const char* name, int layer,
                        const std::function<void(SceneObject& root)>& fill) {
    SceneObject& shown = Instantiate({name, [&](SceneObject& root) {
                                          root.rect().setSizeDelta(Canvas::viewSize());
                                          root.Add<Canvas>().sortingLayer = layer;
                                          fill(root);
                                      }});
    shown.KeepAcrossScenes();
    return shown;
}

/// `fill` adds what goes below the title and the icon, which take the panel's top 64 units.
void ShowCard(const CardLook& look, std::function<void(bool)> onClosed,
              const std::function<void(Card& card, SceneObject& panel)>& fill) {
    ShowCanvas(look.name, kCardLayer, [&](SceneObject& root) {
        auto& card = root.Add<Card>();
        card.onClosed = std::move(onClosed);
        AddVeil(root, "Veil", kBlack);
        SceneObject& panel =
            AddPanel(root, "Panel", "ui/panel", {0, 0}, {kPanelWidth, look.height}, look.color)
                .object();
        // Positions count upwards from the panel's centre. A height of 164 gives a top of 82, the
        // title at 62, the icon at 34, and 18 as the highest point for `fill`.
        const float top = look.height / 2;
        AddLabel(panel, "Title",
                 {.key = look.titleKey,
                  .position = {0, top - 20},
                  .size = TextFontSize::Medium,
                  .color = look.color,
                  .maxWidth = kTextWidth});
        AddImage(panel, "Icon", look.icon, {0, top - 48}, look.color);
        fill(card, panel);
    });
}

void AddNote(SceneObject& panel, const char* key, float y) {
    AddLabel(panel, "Note",
             {.key = key,
              .position = {0, y},
              .size = TextFontSize::SuperSmall,
              .color = theme::kDimText,
              .maxWidth = kTextWidth,
              .wrap = true});
}

void AddFigure(SceneObject& panel, const char* name, std::string text, float y) {
    AddLabel(panel, name,
             {.text = std::move(text),
              .position = {0, y},
              .size = TextFontSize::Big,
              .maxWidth = kTextWidth});
}

// The click handler keeps a reference to `card`, so the button must not outlive it; both belong to
// the tree of one canvas object.
void AddAnswer(Card& card, SceneObject& panel, const char* name, const char* key, float y,
               bool accepts = false) {
    AddButton(panel, name,
              {.position = {0, y},
               .key = key,
               .color = accepts ? theme::kGreen : theme::kStone,
               .onClick = [&card, accepts] { card.Close(accepts); }});
}

}  // namespace

void ShowAdCard(bool rewarded, std::function<void(bool watched)> onClosed) {
    const CardLook look{"AdCard", rewarded ? "str.card.video.title" : "str.card.ad.title",
                        "ui/icon_video_large", theme::kTeal, 164};
    ShowCard(look, std::move(onClosed), [rewarded](Card& card, SceneObject& panel) {
        card.countdown.left = kAdSeconds;
        card.progress = AddBar(panel, "Progress", {0, 4}, {kTextWidth, 8}, theme::kTeal);
        // Starts the bar empty, before the first `OnFrame` sets it.
        card.progress->fillAmount = 0;
        AddNote(panel, rewarded ? "str.card.video.note" : "str.card.ad.note", -22);
        // Closing early passes false, so a rewarded ad left this way gives no reward.
        AddAnswer(card, panel, "BtnClose", "str.card.close", -57);
    });
}

void ShowStoreCard(const Product& product, const std::string& price,
                   std::function<void(bool confirmed)> onClosed) {
    const CardLook look{"StoreCard", "str.card.store.title", "ui/icon_shop_large", theme::kGold,
                        212};
    ShowCard(look, std::move(onClosed), [&](Card& card, SceneObject& panel) {
        AddLabel(
            panel, "Product",
            {.key = std::string(product.nameKey), .position = {0, 30}, .maxWidth = kTextWidth});
        AddFigure(panel, "Price", price, 10);
        AddNote(panel, "str.card.store.note", -21);
        AddAnswer(card, panel, "BtnConfirm", "str.card.confirm", -54, true);
        AddAnswer(card, panel, "BtnCancel", "str.card.cancel", -81);
    });
}

void ShowLeaderboardCard(std::optional<std::int64_t> bestScore, std::function<void()> onClosed) {
    const CardLook look{"LeaderboardCard", "str.card.leaderboard.title", "ui/icon_trophy_large",
                        theme::kGold, 164};
    // Drops the flag: for the leaderboard it makes no difference how the card was closed.
    const auto close = [onClosed = std::move(onClosed)](bool /*accepted*/) { onClosed(); };
    ShowCard(look, close, [bestScore](Card& card, SceneObject& panel) {
        AddNote(panel, "str.card.leaderboard.note", 2);
        // A missing score shows as a dash, which tells it from a score of 0.
        AddFigure(panel, "Score", bestScore ? std::to_string(*bestScore) : "-", -20);
        AddAnswer(card, panel, "BtnClose", "str.card.close", -57);
    });
}

SceneObject& ShowAdView(AdFormat format, AdPosition position, Color background) {
    const bool banner = format == AdFormat::Banner;
    return ShowCanvas(banner ? "AdBanner" : "AdMRec", kViewLayer, [=](SceneObject& root) {
        // A view 728 units high gets a banner 90 high, across the full width.
        const Vec2 size = banner ? Canvas::viewSize() * Vec2{1, kBannerShare} : kMRecSize;
        const Vec2 edge = position == AdPosition::TopCenter ? anchor::kTop : anchor::kBottom;
        SceneObject& view = AddBox(root, "View", {0, 0}, size, edge);
        // Pivot and anchor on the same edge, with no offset, put the view flush against it.
        view.rect().setPivot(edge).setAnchoredPosition({0, 0});
        view.Add<Image>(nullptr, background).touchTarget = true;
        // The frame lies 2 units in from each side: 146 by 121 for an MREC.
        AddPanel(view, "Frame", "ui/outline", {0, 0}, size - Vec2{4, 4}, theme::kDisabled);
        AddNote(view, "str.card.ad.note", 0);
    });
}

}  // namespace vorl
