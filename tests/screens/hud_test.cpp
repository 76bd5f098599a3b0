#include "engine/ui/image.h"
#include "framework/text/text_field_new.h"
#include "framework/widgets/theme.h"
#include "support/game_fixture.h"

namespace vorl {
namespace {

using HudTest = GameTest;

TEST_F(HudTest, TheShieldCountIsAnAlertOnlyWhileAShieldIsLeft) {
    ReachTitle();
    dm().setPwShieldsCount(1);
    Play("arcade");
    const auto& count = Find("BtnShield")->FindChild("Count")->Get<TextFieldNew>();
    const auto& disc = count.object().parent()->Get<Image>();
    EXPECT_EQ(count.text(), "1");
    EXPECT_EQ(disc.color, theme::kRed);
    EXPECT_EQ(count.color(), theme::kText);

    Play("double-tap\nwait 0.5");
    ASSERT_EQ(dm().pwShieldsCount(), 0);
    EXPECT_EQ(count.text(), "0");
    EXPECT_NE(disc.color, theme::kRed);
    EXPECT_EQ(count.color(), theme::kDimText);
}

}  // namespace
}  // namespace vorl
