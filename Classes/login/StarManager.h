// The stars that fall across the login screen.
#pragma once

#include "engine/scene/Sprite.h"

namespace qen {

/// Falls from where it is put down to the bottom of the screen, and is gone.
class Star : public Sprite {
public:
    enum class Star_type { Head, Middle };

    explicit Star(Star_type type);

    /// At so many points a second.
    void fall(float speed);
};

class StarManager : public Node {
public:
    void init() override;

private:
    void dropStar();
};

} // namespace qen
