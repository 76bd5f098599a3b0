#pragma once

namespace vorl {

class DataManager;

/// Books what any run leaves behind: scores, mission progress, masks earned by new levels, and the
/// energy of a stage that was left before its first dash.
void BookRun(DataManager& dm);

/// Books the active stage as won: its stars, its energy, its all-dots prize and its missions.
void BookStageWon(DataManager& dm, bool usedRevive);

}  // namespace vorl
