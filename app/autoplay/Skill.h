#pragma once

#include <memory>
#include <vector>

class Bot;

// One thing the autoplay bot knows how to do in the game (follow the hand, tap the wanted button, stir a
// bowl...). Each frame the bot asks its skills in order; the first that acts wins the frame.
class Skill {
public:
    virtual ~Skill() = default;
    // Does one action and answers true, or answers false when the scene shows nothing for this skill.
    virtual bool Act(Bot& bot) = 0;
    // Nothing acted for a while: a skill may try again what it did last (a drop that missed).
    virtual bool Retry(Bot&) { return false; }
    // A new scene started.
    virtual void NewScene() {}
};

// Every skill, most urgent first (Skills.cpp). A new skill is a file of its own in this folder with its
// factory declared here and placed in the list.
std::vector<std::unique_ptr<Skill>> AllSkills();

std::unique_ptr<Skill> MakeFollowHand();
std::unique_ptr<Skill> MakeTapButton();
std::unique_ptr<Skill> MakeDecorate();
std::unique_ptr<Skill> MakeSwipeVegetable();
std::unique_ptr<Skill> MakeStir();
std::unique_ptr<Skill> MakeTurnPage();
std::unique_ptr<Skill> MakeOven();
std::unique_ptr<Skill> MakeMixerMachine();
std::unique_ptr<Skill> MakeRub();
std::unique_ptr<Skill> MakeUnlockReward();
std::unique_ptr<Skill> MakeCleanPrawn();
std::unique_ptr<Skill> MakeServeSalmon();
