/*
 * Plans the baking of songs and describes single ones. planSongs walks the manifests and queues,
 * for each entry, a job that records the song and a job for each of its charts; scores are read
 * while planning, but arranging and encoding wait until a job's make function runs. describeSong
 * takes a separate path: it arranges one song at once and returns its notes as JSON, without
 * performing it.
 */
#include "tools/bake/Recipes.h"
#include "tools/bake/Sources.h"
#include "tools/bake/Zip.h"
#include "tools/bake/sound/Charter.h"
#include "tools/bake/sound/Encoders.h"
#include "tools/bake/sound/Orchestra.h"

namespace qen::bake {
namespace {

constexpr double SongLoudness = -15; // LUFS

std::string recordSong(const std::string& score, JsonView entry)
{
    // The gain is the distance to the target: a performance measured at -21 is raised by 6 to
    // reach -15. Peaks are limited afterwards, because the gain may have raised them.
    Audio audio = perform(arrange(score, entry));
    amplify(audio, SongLoudness - loudnessOf(audio));
    limitPeaks(audio);
    return encodeOgg(audio);
}

/// Makes a job's one file a packaged resource, or the only file in a package of the same name.
void deliver(Job& job, bool isPackaged, const std::string& name, const std::string& extension,
             const std::function<std::string()>& makeFile)
{
    // Unpackaged, the name "final_encore_ogg" with ".ogg" gives served/songs/final_encore_ogg.zip,
    // which holds final_encore_ogg.ogg.
    job.outputs = {isPackaged ? "assets/" + name + extension : "served/songs/" + name + ".zip"};
    // Captured by value, since the function is stored in the job and called after these parameters
    // are gone.
    job.make = [=] { return Product{{isPackaged ? makeFile() : zip({{name + extension, makeFile()}})}}; };
}

// The entry is a copy of the caller's, because its charts are removed here.
void planSong(const fs::path& folder, const std::string& name, Json::Value entry, Jobs& jobs)
{
    const fs::path source = folder / (JsonView(entry)["score"].asString(name + ".abc"));
    const std::string score = readSource(source);
    const bool isPackaged = JsonView(entry)["packaged"].asBool();
    // Taken out, so that tuning a chart does not record the song again.
    Json::Value charts;
    entry.removeMember("charts", &charts);
    // Has to follow the removal. The recording and every chart share these inputs and each chart
    // adds only its own style, so a new style changes one job's inputs while a new score changes
    // them all.
    const std::string inputs = score + toJsonText(entry);

    deliver(jobs.emplace_back(Job{.source = source, .inputs = inputs, .cost = 6}), isPackaged,
            isPackaged ? name : name + "_ogg", ".ogg", [=] { return recordSong(score, entry); });
    // Each chart arranges the score again from its own copies, so it needs nothing from the
    // recording job or from other charts.
    for (const std::string& difficulty : JsonView(charts).keys()) {
        const Json::Value style = charts[difficulty];
        deliver(jobs.emplace_back(Job{.source = source, .inputs = inputs + toJsonText(style), .cost = 0.1}), isPackaged,
                name + "_" + difficulty, ".notes", [=] { return makeChart(arrange(score, entry), style); });
    }
}

/// A player's notes as they sound: in seconds, at the octave and with the gate and delay that the band gives them.
Json::Value soundingNotes(const Arrangement& piece, const Player& player)
{
    // Each note becomes [start, end, key, velocity]. A kit's notes end where they start, whatever
    // their length; for other players a gate of 0.5 halves the sounding time, and an octave of -1
    // turns key 60 into 48.
    Json::Value notes(Json::arrayValue);
    for (const Note& note : player.notes) {
        const double start = piece.secondsAt(note.start + player.delay);
        Json::Value heard(Json::arrayValue);
        heard.append(start);
        heard.append(start + piece.secondsAt(note.length) * (player.isKit ? 0 : player.gate));
        heard.append(note.key + player.octave * 12);
        heard.append(note.velocity);
        notes.append(heard);
    }
    return notes;
}

} // namespace

std::string describeSong(const fs::path& content, const std::string& name)
{
    const fs::path folder = content / "songs";
    // The first manifest that has the name wins; the exception below is reached only when none has
    // it.
    for (const fs::path& manifestFile : listSources(folder, ".json")) {
        const Json::Value manifest = readJsonSource(manifestFile);
        if (!manifest.isMember(name))
            continue;
        const JsonView entry(manifest[name]);
        const std::string score = readSource(folder / entry["score"].asString(name + ".abc"));
        const Arrangement piece = arrange(score, entry);
        Json::Value song;
        song["tempo"] = piece.tempo;
        song["bar"] = piece.secondsAt(piece.barLength);
        song["length"] = piece.secondsAt(piece.length);
        song["form"] = entry["form"].asString();
        song["score"] = score;
        song["charts"] = manifest[name]["charts"];
        for (const Player& player : piece.band) {
            Json::Value& heard = song["players"].append(Json::Value());
            heard["name"] = player.name;
            heard["program"] = player.program;
            heard["kit"] = player.isKit;
            heard["notes"] = soundingNotes(piece, player);
        }
        return toJsonText(song);
    }
    throw std::runtime_error(fmt::format("no manifest in {} has a song \"{}\"", folder.string(), name));
}

void planSongs(const fs::path& content, Jobs& jobs)
{
    const fs::path folder = content / "songs";
    for (const fs::path& manifestFile : listSources(folder, ".json")) {
        const Json::Value manifest = readJsonSource(manifestFile);
        for (const std::string& name : JsonView(manifest).keys())
            planSong(folder, name, manifest[name], jobs);
    }
}

} // namespace qen::bake
