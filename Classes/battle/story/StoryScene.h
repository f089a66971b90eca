// The opening story: four animated scenes, which the player may skip, and a dialogue that leads into the tutorial
// battle. It is registered only for a new hero, and dropped again once that battle is over.
#pragma once

#include "core/screen/GameLayer.h"

namespace qen {

class Armature;
class Layout;

class StoryScene : public GameLayer {
public:
    void onPopBack(const Value& result) override;

protected:
    void onEnter() override;

private:
    void onStoryEvent(Armature& story, const std::string& event);
    void skip();
    void endStory();
    void startTutorial();

    std::shared_ptr<Layout> m_ui;
};

} // namespace qen
