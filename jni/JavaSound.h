// Background music and effects, played by the Java host's SoundEngine class.
#pragma once

#include "engine/io/Sound.h"
#include "jni/Java.h"

#include <string>

namespace qen {

// The methods called are static ones of a single class, so sound needs neither the activity nor
// its class name.
class JavaSound final : public SoundBackend {
public:
    void playMusic(const std::string& path, bool loop) override
    {
        call({"playMusic", "(Ljava/lang/String;Z)V"}, {path, loop});
    }
    void stopMusic() override { call({"stopMusic", "()V"}); }
    // Also false when the call fails.
    bool isMusicPlaying() override { return call({"isMusicPlaying", "()Z"}).z; }
    void setMusicPaused(bool paused) override { call({"setMusicPaused", "(Z)V"}, {paused}); }
    // Goes to SoundEngine, whereas JavaHost::setMusicVolume() goes to AudioSupport.
    void setMusicVolume(float volume) override { call({"setMusicVolume", "(F)V"}, {volume}); }

    void playEffect(const std::string& path) override { call({"playEffect", "(Ljava/lang/String;)V"}, {path}); }
    void setEffectsPaused(bool paused) override { call({"setEffectsPaused", "(Z)V"}, {paused}); }
    void setEffectsVolume(float volume) override { call({"setEffectsVolume", "(F)V"}, {volume}); }

private:
    // The Calls ends before the caller sees the result, so only numbers and booleans may be read
    // from it, not an object.
    static jvalue call(Java::Method method, std::initializer_list<Java::Argument> arguments = {})
    {
        return Java::Calls().onClass("com/tavex/qen/SoundEngine", method, arguments);
    }
};

} // namespace qen
