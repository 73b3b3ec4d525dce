// The recipe book opens on its first page; the chosen dish is on page dish / 2 (two a page). By taps the
// page-turn buttons beside the book turn it.
#include "app/autoplay/Bot.h"
#include "app/autoplay/Skill.h"
#include "platform/book/Book.h"
#include "platform/engine/Engine.h"

using namespace platform;

namespace {

class TurnPage : public Skill {
public:
    bool Act(Bot& bot) override {
        const SceneObject* object = bot.engine.world.Find("Book");
        if (!object || !object->activeInHierarchy()) return false;
        const Book* book = object->GetComponent<Book>();
        if (!book || book->isTurning()) return false;
        const int wanted = bot.dish / 2;
        if (wanted == book->currentPage()) return false;
        const auto centre = bot.Screen(*object);
        if (!centre) return false;
        const float way = wanted > book->currentPage() ? -1.0f : 1.0f;
        if (bot.taps) {
            // The page-turn buttons beside the book.
            const SceneObject* button = bot.engine.world.Find(way < 0 ? "PageNext" : "PagePrev");
            const auto point = button && button->activeInHierarchy() ? bot.Screen(*button) : std::nullopt;
            if (!point) return false;
            bot.Acted("tap " + button->Path());
            bot.driver.Tap(*point);
            bot.AfterAction();
            return true;
        }
        bot.Acted(way < 0 ? "turn the page" : "turn the page back");
        bot.Swipe(*centre - Vector2{150 * way, 0}, {way, 0});
        bot.AfterAction();
        return true;
    }
};

}  // namespace

std::unique_ptr<Skill> MakeTurnPage() { return std::make_unique<TurnPage>(); }
