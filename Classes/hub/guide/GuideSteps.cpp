/*
 * Reads a tutorial's table into steps, skipping row 0 and adjusting values that the guide could
 * not run with.
 */
#include "hub/guide/GuideSteps.h"

#include "data/csv/Cells.h"
#include "data/csv/Csv.h"
#include "engine/io/Files.h"

#include <algorithm>

namespace qen {
namespace {

// The values are cell indices, so their order must match the table's columns.
enum Column { Id, Left, Bottom, Right, Top, DialogueRow, Text, KindOfStep, DelayMs, SaveTo, ColumnCount };

constexpr float DialogueRowHeight = 260;

GuideSteps stepOf(const CsvRow& row)
{
    using Kind = GuideSteps::Kind;
    const auto length = [&](Column column) { return static_cast<float>(toInt(row[column])); };

    GuideSteps step{.id = toInt(row[Id])};
    // A short row with id 105 turns into step 199, which ends that chapter.
    if (row.size() < ColumnCount || GuideSteps::endsChapter(step.id))
        return {.id = GuideSteps::endOfChapter(step.id), .saveTo = toInt(row[SaveTo])};

    // The table gives edges: left 100 and right 300 make a width of 200.
    step.highlight = {length(Left), length(Bottom), length(Right) - length(Left), length(Top) - length(Bottom)};
    // Dialogue rows count from 1, so row 2 lies at 260.
    step.dialoguePosition = {0, DialogueRowHeight * (length(DialogueRow) - 1)};
    step.text = row[Text];
    // Clamped so that the cast yields a named kind: 7 becomes SpeakAndPoint.
    step.kind = static_cast<Kind>(std::clamp(toInt(row[KindOfStep]), 0, static_cast<int>(Kind::SpeakAndPoint)));
    // Milliseconds to seconds; 1500 gives 1.5.
    step.delay = length(DelayMs) / 1000;
    step.saveTo = toInt(row[SaveTo]);
    // A highlight that cannot be tapped would swallow every touch for good.
    if (step.kind == Kind::TapHighlight && step.highlight.intersection(DesignArea).empty())
        step.kind = Kind::Speak;
    return step;
}

} // namespace

std::vector<GuideSteps> GuideSteps::load(std::string_view file)
{
    std::vector<GuideSteps> steps;
    Utility::parseCSV(Files::writablePath(file), [&](const CsvRow& row) {
        if (row.number > 0)
            steps.push_back(stepOf(row));
    });
    return steps;
}

} // namespace qen
