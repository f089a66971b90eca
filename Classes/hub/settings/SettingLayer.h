// The switches for music and sound effects, and the way to the help, the song downloads and the user centre.
#pragma once

#include "core/Roles.h"
#include "hub/main/MainSceneLayer.h"

namespace qen {

class SettingLayer : public MainSceneLayer, public ShareListener {
public:
    void shareWXSuccess() override;

private:
    void onEnter() override;
    void onExit() override;
};

} // namespace qen
