// Reads layout files and the styles they draw on (docs/layouts.md). Each file is read and expanded once; what comes
// out is plain descriptions in which styles, parts, parameters, repeats and colour names are already spelled out.
#pragma once

#include "engine/io/Json.h"
#include "engine/io/Singleton.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace qen {

/// One widget of an expanded layout. It shares ownership of the whole file's description.
using WidgetSpec = std::shared_ptr<const Json::Value>;

class LayoutLibrary : public Singleton<LayoutLibrary> {
public:
    using Translator = std::function<std::string(const std::string& key)>;

    /// Where the texts that layouts name by key come from. Without one a key stands for itself.
    void setTranslator(Translator translator) { m_translator = std::move(translator); }
    std::string translate(const std::string& key) const { return m_translator ? m_translator(key) : key; }

    /// The root widget of a packaged layout file; an empty panel when the file is absent or damaged.
    WidgetSpec file(const std::string& name);
    /// Expands a description that does not come from a file.
    WidgetSpec describe(JsonView widget);

private:
    Json::Value expand(JsonView widget, int depth);
    Json::Value flatten(JsonView widget, int depth);
    Json::Value baseOf(const std::string& name, int depth);
    void spellOutColors(Json::Value& widget);
    JsonView styleSheet();

    Translator m_translator;
    std::optional<Json::Value> m_styleSheet;
    std::map<std::string, WidgetSpec> m_files;
};

} // namespace qen
