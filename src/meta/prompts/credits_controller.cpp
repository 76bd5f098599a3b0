/*
 * Shows the credits page between two black veils: screenMask below it covers the game, and
 * screenMaskOverlay above it covers the page. Opening darkens the lower veil, switches the page on
 * under the upper one, then fades that away; closing does the same backwards. The page thus
 * appears and vanishes only while the screen is black.
 */
#include "meta/prompts/credits_controller.h"

namespace vorl {
namespace {

// One of two equal halves: the opening and the closing take 0.6 s each.
constexpr float kFadeTime = 0.3f;
constexpr float kTextWidth = 152;

constexpr const char* kLibraries =
    "SDL2, SDL2_image, OpenAL Soft,\n"
    "Box2D, SQLite, Mbed TLS, GLM,\n"
    "pugixml, FreeType, utf8proc,\n"
    "fmt, CLI11, GoogleTest";

void AddPage(CreditsController& popup, SceneObject& page) {
    const auto addHeading = [&](const char* key, float y) {
        AddLabel(page, "Heading",
                 {.key = key, .position = {0, y}, .color = theme::kEmber, .maxWidth = kTextWidth});
    };
    AddImage(page, "Logo", "title/logo", {0, 80});
    addHeading("str.credits.madeBy", 44);
    AddLabel(page, "Team",
             {.key = "str.credits.team", .position = {0, 32}, .maxWidth = kTextWidth});
    addHeading("str.credits.libraries", 12);
    AddLabel(page, "Libraries",
             {.text = kLibraries,
              .position = {0, -16},
              .size = TextFontSize::SuperSmall,
              .maxWidth = kTextWidth});
    addHeading("str.credits.glyphs", -50);
    AddLabel(page, "Glyphs", {.text = "WenQuanYi, Baekmuk", .position = {0, -62}});
    AddButton(page, "BtnClose",
              {.position = {0, -92},
               .key = "str.card.close",
               .color = theme::kStone,
               .onClick = Bind(popup, &CreditsController::BtnClosePressed)});
}

void BuildCredits(SceneObject& root) {
    auto& popup = root.Add<CreditsController>();
    popup.screenMask = AddVeil(root, "ScreenMask", kBlack.WithAlpha(0));
    popup.content = AddLayer(root, "Content");
    AddPage(popup, *popup.content);
    popup.screenMaskOverlay = AddVeil(root, "Overlay", kBlack).object();
    popup.content->setActive(false);
    // The overlay is built opaque, so left active it would black out the screen at once instead of
    // letting the mask fade in.
    popup.screenMaskOverlay->setActive(false);
}

}  // namespace

Routine CreditsController::ShowContent() {
    Animate(*screenMask).FadeTo(1, kFadeTime);
    co_await Seconds(kFadeTime);
    ShowPage(true);
    Animate(*screenMaskOverlay).FadeTo(0, kFadeTime);
    co_await Seconds(kFadeTime);
    // Faded out it would still lie over the page, so it is switched off before touches are let in.
    screenMaskOverlay->setActive(false);
    screens().setTouchesEnabled(true);
}

Routine CreditsController::HideContent() {
    // The page is already on; this brings back the overlay, still transparent from the opening, so
    // that it can fade to black.
    ShowPage(true);
    Animate(*screenMaskOverlay).FadeTo(1, kFadeTime);
    co_await Seconds(kFadeTime);
    // The mask below is still black, so nothing jumps when the page and the overlay go together.
    ShowPage(false);
    Animate(*screenMask).FadeTo(0, kFadeTime);
    co_await Seconds(kFadeTime);
}

void CreditsController::ShowPage(bool shown) {
    content->setActive(shown);
    screenMaskOverlay->setActive(shown);
}

Template CreditsTemplate() {
    return {"CreditsController", BuildCredits};
}

}  // namespace vorl
