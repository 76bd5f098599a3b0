/*
 * Builds two popups from one template, each a question with a single yes button, and acts on the
 * answer. The template binds BtnConfirmPressed and BtnClosePressed, so a further question type
 * needs both. Each answer that has something to record does so before the popup starts to close.
 */
#include "meta/prompts/question_popups.h"

#include "framework/core/log.h"
#include "meta/prompts/prompt_frame.h"
#include "services/native/review_client.h"

namespace vorl {
namespace {

/// A prompt whose one button says yes. `topic` begins the keys of its three texts.
template <class Question>
void BuildQuestion(SceneObject& root, const std::string& topic, const char* picture, Color color) {
    auto& popup = root.Add<Question>();
    // The topic "str.rateUs", for example, gives the keys "str.rateUs.header",
    // "str.rateUs.description" and "str.rateUs.confirm".
    const PromptFrame frame =
        AddPromptFrame(popup, {.titleKey = topic + ".header",
                               .picture = picture,
                               .pictureColor = color,
                               .descriptionKey = topic + ".description",
                               .onClose = Bind(popup, &Question::BtnClosePressed)});
    AddButton(frame.right, "BtnConfirm",
              {.position = {0, kPromptButtonsY},
               .key = topic + ".confirm",
               .color = theme::kGreen,
               .onClick = Bind(popup, &Question::BtnConfirmPressed)});
}

}  // namespace

void AskNotifController::BtnConfirmPressed() {
    // Where notifications are enabled already, the setting only has to be switched on; otherwise
    // the answer leads to registration, and the setting is not touched here.
    if (dm().notificationsEnabled()) {
        dm().setNotificationsOn(true);
    } else {
        dm().RegisterForNotifications();
    }
    dm().setDoAskNotification(false);
    HideContentAndClose();
}

void AskNotifController::BtnClosePressed() {
    // The back button ends here too, so leaving the question counts as a refusal and switches
    // reminders off. Unlike a yes, which clears the flag for asking, a refusal sets it.
    dm().setNotificationsOn(false);
    dm().setDoAskNotification(true);
    HideContentAndClose();
}

void RateUsController::BtnConfirmPressed() {
    Log::Error("xxx Rate us press");
    ReviewClient::Instance()->StartRequestReview();
    // Set without waiting for the review's outcome. Closing the popup or going back leaves it
    // unset.
    dm().setRateUsDone(true);
    HideContentAndClose();
}

Template AskNotifTemplate() {
    return {"AskNotifController", [](SceneObject& root) {
                BuildQuestion<AskNotifController>(root, "str.askNotif",
                                                  "ui/icon_notification_large", theme::kGold);
            }};
}

Template RateUsTemplate() {
    return {"RateUsController", [](SceneObject& root) {
                BuildQuestion<RateUsController>(root, "str.rateUs", "ui/icon_heart_large",
                                                theme::kRed);
            }};
}

}  // namespace vorl
