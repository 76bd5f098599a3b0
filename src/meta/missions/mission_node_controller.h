#pragma once

#include <string>

#include "screens/screen.h"

namespace vorl {

class MissionsController;

/// One row of the missions popup: what to do, how far it has come, and the button that pays for it.
class MissionNodeController : public Screen {
public:
    Handle<Image> imgIcon;
    Handle<Image> imgProgress;
    Handle<TextFieldNew> lblDescription, lblProgress, lblBtnClaimHeader, lblBtnClaimValue;
    Handle<PushButton> btnClaimReward;
    Handle<MissionsController> mController;
    /// The slot among the active missions.
    int missionIndex = 0;

    const MissionInfo& missionInfo() const { return missionInfo_; }
    void UpdateContentWithMissionInfo(const MissionInfo& mission);

    void BtnClaimRewardPressed();

private:
    MissionInfo missionInfo_;
};

/// The key of a mission's description, in the plural form that the current language gives its
/// target.
std::string MissionDescriptionKey(const MissionInfo& mission);

Template MissionNodeTemplate();

}  // namespace vorl
