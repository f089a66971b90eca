// Small operations that many screens share, and the controls of the streamed battle music. Main thread only.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace qen::Utility {

/// Milliseconds since the epoch.
std::int64_t getUnixTime();

/// `text` with every `pattern` replaced; what was put in is not searched again.
std::string replaceSubString(std::string text, std::string_view pattern, std::string_view substitute);
/// A player's name as it is to be shown.
std::string replaceName(std::string name);

/// Whether the file opens as a song.
bool canPlayBackgroundMusic(const std::string& path);
/// Replaces the current song and starts the music clock from 0.
void playBackgroundMusic(const std::string& path);
void stopBackgroundMusic();
void pauseBackgroundMusic();
void resumeBackgroundMusic();
/// Stays true through a pause. False once the song has run out, was stopped or would not open: the music clock will
/// not move again.
bool isBackgroundMusicPlaying();
/// The music clock: seconds into the song. Read it once a frame, since every reading smooths it further.
double getCurrentMusicTime();
void setMusicVolume(float volume);

} // namespace qen::Utility
