// Marked-up texts, wrapped by both kinds of label. The length of the input chooses the width.
#include "common_widget/MultiColoredTTF.h"
#include "tests/fuzz/Fuzzer.h"

namespace qen {

void fuzz(std::string_view input)
{
    constexpr float FontSize = 20;
    const Size box{static_cast<float>(input.size() % 8 * 45), 60};
    const auto align = static_cast<TextAlign>(input.size() % 3);

    const auto lines = make<MultiColoredTTF>(std::string(input), FontSize, box, align);
    promise(lines->shownText().size() <= input.size() && lines->children().size() <= input.size());

    const auto label = make<Label>();
    label->setBox(box);
    label->setAlign(align);
    showMarkup(*label, input);
    promise(label->children().size() == 1 && label->children().front()->shownText() == lines->shownText());
}

} // namespace qen
