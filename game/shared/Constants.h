#pragma once

namespace Korvane {

// Names and keys every part of the game takes from one place.
struct Constants {
    static constexpr const char* LEVEL_SAVE_FILE = "/levelData.dat";
    static constexpr const char* LayerCubesMergerName = "CubesMerger";
    static constexpr const char* IdleAnimName = "Idle";
    static constexpr const char* ShowAnimName = "Show";
    static constexpr const char* HideAnimName = "Hide";
    static constexpr const char* AddItemAnimName = "AddItem";
    static constexpr const char* IsOpenAnimName = "IsOpen";
    static constexpr const char* KeyMusic = "Music";
    static constexpr const char* KeySounds = "Sounds";
    static constexpr const char* KeyVibra = "Vibra";
    static constexpr const char* KeyTutorial = "Tutorial";
    static constexpr const char* KeyTutorialStep = "TutorialStep";
    static constexpr const char* KeyTutorialMessages = "TutorialMessages";
    static constexpr const char* KeyUseCustomQueue = "UseCustomQueue";
    static constexpr const char* KeyRateUsWasMade = "RateUsWasMade";
    static constexpr const char* KeyReduceMotion = "ReduceMotion";
    static constexpr const char* KeyTierMarks = "TierMarks";
    static constexpr const char* KeyEnergy = "Energy";
    static constexpr const char* KeyCrystals = "Crystals";
    static constexpr const char* KeyCoins = "Coins";
    static constexpr const char* KeyBoxCoins = "BoxCoins";
    static constexpr const char* KeyFireNumber = "FireNumber";
    static constexpr const char* KeyCurrentIndexQueue = "CurrentIndexQueue";
    static constexpr const char* KeyMergesMade = "MergesMade";
    static constexpr const char* KeyTimeLongestSession = "TimeLongestSession";
    static constexpr const char* KeyCountSessions = "CountSessions";
    static constexpr const char* KeyCountPandorasBox = "CountPandorasBox";
    static constexpr const char* KeyRecordBreakingCube = "RecordBreakingCube";
    // Mosaic progress; the pictures' key ends in the picture's index.
    static constexpr const char* KeyMosaicCollectedPieces = "MosaicCollectedPieces";
    static constexpr const char* KeyMosaicCounter = "MosaicCounter";
    static constexpr const char* KeySliceCounter = "SliceCounter";
    // The reward cubes of finished pictures not yet kept by a board save: a count, then each number.
    static constexpr const char* KeyPictureRewardCount = "PictureRewardCount";
    static constexpr const char* KeyPictureRewardCube = "PictureRewardCube";
    // Coins offered by an open record window, kept until the player answers it.
    static constexpr const char* KeyPendingReward = "PendingReward";
};

}  // namespace Korvane
