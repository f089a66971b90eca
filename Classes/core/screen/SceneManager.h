// Owns every screen by name and is the only way to show one: a full scene replaces the running one, a pop-up opens
// over the topmost pop-up, and an overlay stands at a fixed level above them all.
#pragma once

#include "core/screen/GameLayer.h"
#include "engine/io/Singleton.h"

#include <map>

namespace qen {

/// The tags of a wrapper scene's children, which are also their z-orders.
enum LayerLevel {
    kTagBorder = 10,
    kTagSceneLayer = 20,
    kTagPopup = 30,
    LayerLevelConnecting = 42,
    kTagAnimNode = 50,
    LayerLevelSystemDialog = 60,
};

enum SceneTransition { TransitionNone, TransitionFade, TransitionScalePop };

/// The tag of every pop-up's hint of how to close it (the layouts' style "close_hint").
constexpr int CloseHintTag = 7007;

class SceneManager : public Singleton<SceneManager> {
public:
    void configScene(std::string borderLayout) { m_borderLayout = std::move(borderLayout); }
    /// Also gives the layer its name. Replaces an older screen of that name.
    void registerScene(const std::string& name, const std::shared_ptr<GameLayer>& layer, bool isPopup);
    void removeScene(const std::string& name) { m_registry.erase(name); }
    /// Null when no screen has that name, or when it is no `Screen`.
    template <typename Screen = GameLayer>
    std::shared_ptr<Screen> getRegisterScene(std::string_view name) const
    {
        return std::dynamic_pointer_cast<Screen>(screenOf(wrapperNamed(name)));
    }
    std::vector<std::string> registeredNames() const;

    // A name that is not registered is logged and nothing happens.

    /// The old scene keeps its pop-ups for when it runs again; the overlays move along to the new one.
    void replaceScene(std::string_view name, const Value& enterArg = {}, SceneTransition transition = TransitionNone,
                      float duration = 0);
    /// A pop-up that is open already stays as it is, with its old argument.
    void pushScene(std::string_view name, const Value& enterArg = {}, SceneTransition transition = TransitionNone,
                   float duration = 0);
    /// Closes the topmost pop-up.
    void popScene(const Value& result = {});
    /// Closes this pop-up, even if another has opened over it since.
    void popScene(const GameLayer& popup, const Value& result);
    /// A level holds one overlay at a time.
    void pushSceneEx(std::string_view name, const Value& enterArg, LayerLevel level);
    void popSceneEx(const Value& result, int level);
    void popAllScene();

    std::shared_ptr<GameLayer> getCurScene() const { return screenOf(m_running); }
    const std::shared_ptr<Scene>& getCurSceneMgr() const { return m_running; }
    const std::string& getCurSceneName() const { return m_runningName; }
    /// Where floating effects go, above every pop-up. Null while no scene runs.
    NodePtr getCurAnimNode();
    bool hasPopup() const { return !openPopups().empty(); }
    bool hasOverlay(LayerLevel level) const { return m_running && m_running->childByTag(level); }

    void pauseCurScene() const;
    void resumeCurScene() const;

private:
    static std::shared_ptr<GameLayer> screenOf(const NodePtr& wrapper);
    std::shared_ptr<Scene> wrapperNamed(std::string_view name) const;
    std::shared_ptr<Scene> wrapperToShow(std::string_view name) const;
    /// The wrappers of the running scene's pop-ups, from the bottom up.
    std::vector<NodePtr> openPopups() const;

    /// Only the frontmost pop-up says how to close it: the hints that a pop-up hid below it, to be shown again.
    void hideCloseHints(const NodePtr& below, const NodePtr& popup);
    void showCloseHints(const Node* popup);

    std::map<std::string, std::shared_ptr<Scene>, std::less<>> m_registry;
    std::map<const Node*, std::vector<std::weak_ptr<Node>>> m_hiddenHints;
    std::shared_ptr<Scene> m_running;
    std::string m_runningName;
    std::string m_borderLayout;
};

inline SceneManager& scenes()
{
    return SceneManager::getInstance();
}

} // namespace qen
