// The box in which the story's characters and the guide speak, with a portrait on either side above it.
#pragma once

#include "engine/ui/Layout.h"

namespace qen {

class MultiColoredTTF;

class DialogueBox : public Layout {
public:
    enum class Side { Left, Right };

    DialogueBox() : Layout("ui_layout_dialoglayer.json") {}
    void init() override;

    /// Shows the marked-up line, and of the portraits only the speaker's. Without a portrait nobody is shown.
    void say(std::string line, Side side, std::string_view portrait);

private:
    std::shared_ptr<MultiColoredTTF> m_line;
};

} // namespace qen
