/*
 * Builds the bot's skills through their factories, the order of the pushes being their priority.
 */
#include "app/autoplay/Skill.h"

std::vector<std::unique_ptr<Skill>> AllSkills() {
    std::vector<std::unique_ptr<Skill>> skills;
    skills.push_back(MakeFollowHand());
    skills.push_back(MakeOven());
    skills.push_back(MakeMixerMachine());
    skills.push_back(MakeRub());
    skills.push_back(MakeUnlockReward());
    skills.push_back(MakeServeSalmon());
    skills.push_back(MakeTapButton());
    skills.push_back(MakeDecorate());
    skills.push_back(MakeSwipeVegetable());
    skills.push_back(MakeStir());
    skills.push_back(MakeCleanPrawn());
    // Last, so a page turns only in a frame where no skill above acted.
    skills.push_back(MakeTurnPage());
    return skills;
}
