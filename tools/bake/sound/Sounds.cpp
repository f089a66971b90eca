/*
 * Plans and makes the game's effects and menu music. planSounds queues one job for each manifest
 * entry: an entry with a "score" string goes through makeMusic, any other through makeEffect,
 * which mixes synthesised tones and played phrases. Both bring the result to a target loudness
 * before limiting its peaks, and both are encoded as MP3 when the job runs.
 */
#include "tools/bake/Recipes.h"
#include "tools/bake/Sources.h"
#include "tools/bake/sound/Encoders.h"
#include "tools/bake/sound/Orchestra.h"
#include "tools/bake/sound/Tone.h"

namespace qen::bake {
namespace {

// In LUFS. The menus' music stays behind the effects; an entry's "level" is added.
constexpr double MusicLoudness = -20;
// An effect with a "level" of 3 is aimed at -11.
constexpr double EffectLoudness = -14;

Audio playPhrase(JsonView layer, double tempo)
{
    Player player("notes", layer);
    Phrase phrase = player.read({}, layer["notes"].asString());
    player.notes = std::move(phrase.notes);
    return perform({.tempo = tempo, .length = phrase.length, .band = {player}});
}

Audio makeEffect(JsonView entry)
{
    Audio mix;
    for (const JsonView layer : entry["layers"]) {
        Audio audio = layer.has("notes") ? playPhrase(layer, entry["tempo"].asDouble(120)) : synthesise(layer);
        // Every layer is first brought to its own level by its loudest moment. The mix is levelled
        // again below, so these levels matter only against each other.
        amplify(audio, layer["level"].asDouble() - loudestMomentOf(audio));
        mixIn(mix, audio, layer["at"].asDouble());
    }
    if (entry.has("length")) {
        // Cutting comes before the final levelling, so that sound beyond the length does not
        // influence the gain. The fade takes the second half.
        mix.resize(valuesIn(entry["length"].asDouble()));
        fadeOut(mix, entry["length"].asDouble() / 2);
    }
    amplify(mix, EffectLoudness + entry["level"].asDouble() - loudestMomentOf(mix));
    limitPeaks(mix);
    trimTail(mix);
    return mix;
}

Audio makeMusic(const std::string& score, JsonView entry)
{
    constexpr double SeamTime = 0.05;

    const Arrangement piece = arrange(score, entry);
    Audio audio = perform(piece);
    if (entry["loop"].asBool()) {
        // Cuts off what dies away after the last bar, so that the end meets the beginning in time;
        // the short fade then softens the cut. A piece that does not loop keeps its ending.
        audio.resize(valuesIn(piece.secondsAt(piece.length)));
        fadeOut(audio, SeamTime);
    }
    amplify(audio, MusicLoudness + entry["level"].asDouble() - loudnessOf(audio));
    limitPeaks(audio);
    return audio;
}

} // namespace

void planSounds(const fs::path& content, Jobs& jobs)
{
    const fs::path folder = content / "sounds";
    for (const fs::path& manifestFile : listSources(folder, ".json")) {
        const Json::Value manifest = readJsonSource(manifestFile);
        for (const std::string& name : JsonView(manifest).keys()) {
            const Json::Value entry = manifest[name];
            Job job{.source = manifestFile, .outputs = {"assets/" + name}, .inputs = toJsonText(entry), .cost = 0.3};
            if (const JsonView scoreName = JsonView(entry)["score"]; scoreName.isString()) {
                job.source = folder / scoreName.asString();
                const std::string score = readSource(job.source);
                // The score's text joins the inputs, so that editing the tune changes them even
                // when the manifest stays as it is.
                job.inputs += score;
                job.make = [score, entry] { return Product{{encodeMp3(makeMusic(score, entry))}}; };
                job.cost = 6;
            } else {
                job.make = [entry] { return Product{{encodeMp3(makeEffect(entry))}}; };
            }
            jobs.push_back(std::move(job));
        }
    }
}

} // namespace qen::bake
