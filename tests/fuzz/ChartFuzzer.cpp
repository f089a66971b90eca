// Note charts: one that is accepted can be walked to its end, and has times that a battle can count with.
#include "battle/rules/Chart.h"
#include "tests/fuzz/Fuzzer.h"

namespace qen {

void fuzz(std::string_view input)
{
    const auto chart = Chart::parse(input);
    if (!chart)
        return;
    promise(chart->holdTick > 0 && chart->beatPeriod > 0 && chart->beatPeriod < 1);

    int marks = 0;
    for (ChartCursor cursor(*chart); !cursor.hasEnded(); cursor.updateFileData())
        marks += !cursor.current().isNoteRow() && cursor.current().type == RecordType::RoundEnd;
    promise(marks > 0 && marks == chart->rounds);
}

} // namespace qen
