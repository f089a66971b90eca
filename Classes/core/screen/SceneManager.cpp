/*
 * Shows a screen by hanging its wrapper scene into the tree: pop-ups and overlays are children of
 * the running scene and are told apart by tag. Which of them are open is read from those children
 * each time and not stored, so the child order is the stack of pop-ups. Only the hidden close
 * hints are recorded separately, under the pop-up that hid them. On a push or pop, the screen that
 * is told about it hears last, when the tree has already changed.
 */
#include "core/screen/SceneManager.h"

#include "core/screen/BoderLayer.h"
#include "engine/io/Log.h"
#include "engine/scene/Director.h"

#include <algorithm>

namespace qen {
namespace {

void applyTransition(Node& wrapper, SceneTransition transition, float duration)
{
    constexpr float SettleTime = 0.05F;
    // Wrappers are used again for later showings, so an action or a scale left from the last one
    // must not carry over. A scale pop of 0.3 seconds grows from 0.2 to 1.1 in 0.25 seconds and
    // settles at 1 in the last 0.05.
    wrapper.stopAllActions();
    wrapper.setScale(transition == TransitionScalePop ? 0.2F : 1);
    if (transition == TransitionScalePop)
        wrapper.runAction(sequence(scaleTo(duration - SettleTime, 1.1F), scaleTo(SettleTime, 1)));
}

} // namespace

void SceneManager::registerScene(const std::string& name, const std::shared_ptr<GameLayer>& layer, bool isPopup)
{
    const auto wrapper = make<Scene>();
    // A pop-up is shown inside a full scene, so the border is left to that scene.
    if (!isPopup && !m_borderLayout.empty())
        wrapper->addChild(make<BoderLayer>(m_borderLayout), kTagBorder, kTagBorder);
    layer->setName(name);
    wrapper->addChild(layer, kTagSceneLayer, kTagSceneLayer);
    m_registry[name] = wrapper;
}

std::vector<std::string> SceneManager::registeredNames() const
{
    std::vector<std::string> names;
    for (const auto& [name, wrapper] : m_registry)
        names.push_back(name);
    return names;
}

void SceneManager::replaceScene(std::string_view name, const Value& enterArg, SceneTransition transition,
                                float duration)
{
    const auto wrapper = wrapperToShow(name);
    if (!wrapper)
        return;
    // The pop-ups that are left behind come back as they were.
    while (!m_hiddenHints.empty())
        showCloseHints(m_hiddenHints.begin()->first);
    if (m_running) {
        if (const NodePtr effects = m_running->childByTag(kTagAnimNode))
            effects->removeAllChildren();
        // Left behind, an overlay could never be closed and would block its scene for good.
        for (const int level : {LayerLevelConnecting, LayerLevelSystemDialog})
            if (const NodePtr overlay = m_running->childByTag(level))
                wrapper->addChild(overlay);
    }

    // The argument goes in before the director gets the scene, so that enterArg() is already the
    // new one in onEnter().
    screenOf(wrapper)->setEnterArg(enterArg);
    applyTransition(*wrapper, transition, duration);
    // Only a fade is the director's work. A scale pop runs as an action on the wrapper, so the
    // director gets 0 for it.
    Director::getInstance().replaceScene(wrapper, transition == TransitionFade ? duration : 0);
    m_running = wrapper;
    m_runningName = name;
}

void SceneManager::pushScene(std::string_view name, const Value& enterArg, SceneTransition transition, float duration)
{
    const auto wrapper = wrapperToShow(name);
    if (!wrapper || !m_running || wrapper->parent() == m_running)
        return;
    // Taken before the new wrapper is attached. Afterwards the last entry would be the new pop-up,
    // and onPopUp() would go to it instead of the screen it covers.
    const std::vector<NodePtr> popups = openPopups();
    const auto below = screenOf(popups.empty() ? m_running : popups.back());

    wrapper->removeFromParent(Cleanup::No); // It may still hang in a scene that was left while it was open.
    screenOf(wrapper)->setEnterArg(enterArg);
    applyTransition(*wrapper, transition, duration);
    m_running->addChild(wrapper, kTagPopup, kTagPopup);
    if (!popups.empty())
        hideCloseHints(popups.back(), wrapper);
    below->onPopUp(std::string(name));
}

// Searches the whole tree below and records only hints that are visible now, so that one hidden
// for another reason is not shown later. With A, B and C opened in turn, A's hint is filed under B
// and B's under C; closing C brings back B's while A's stays hidden.
void SceneManager::hideCloseHints(const NodePtr& below, const NodePtr& popup)
{
    showCloseHints(popup.get());
    std::vector<std::weak_ptr<Node>>& hidden = m_hiddenHints[popup.get()];
    const std::function<void(const NodePtr&)> visit = [&](const NodePtr& node) {
        if (node->tag() == CloseHintTag && node->isVisible()) {
            node->setVisible(false);
            hidden.push_back(node);
        }
        for (const NodePtr& child : node->children())
            visit(child);
    };
    visit(below);
}

void SceneManager::showCloseHints(const Node* popup)
{
    const auto hidden = m_hiddenHints.find(popup);
    if (hidden == m_hiddenHints.end())
        return;
    // The list does not keep the hints alive. One whose node is gone by now, as when a layout was
    // rebuilt, is passed over.
    for (const std::weak_ptr<Node>& hint : hidden->second)
        if (const NodePtr node = hint.lock())
            node->setVisible(true);
    // Dropping the entry is also what lets the loop in replaceScene() come to an end.
    m_hiddenHints.erase(hidden);
}

void SceneManager::popScene(const Value& result)
{
    if (const std::vector<NodePtr> popups = openPopups(); !popups.empty())
        popScene(*screenOf(popups.back()), result);
}

// Does nothing unless the pop-up is open in the running scene, so a second close() sends no second
// result.
void SceneManager::popScene(const GameLayer& popup, const Value& result)
{
    const std::vector<NodePtr> popups = openPopups();
    const auto wrapper = std::ranges::find(popups, popup.parent());
    if (wrapper == popups.end())
        return;
    // The result goes to the direct neighbour below: with A, B and C open, closing B tells A
    // although C is still on top, and closing A tells the scene's own screen.
    const auto below = screenOf(wrapper == popups.begin() ? m_running : *std::prev(wrapper));

    const Value kept = result; // The pop-up may drop what `result` refers to as it leaves.
    showCloseHints(wrapper->get());
    (*wrapper)->removeFromParent(Cleanup::No);
    // Called last because the screen may open its next pop-up right here, and that push must find
    // this one gone and the hints visible again.
    below->onPopBack(kept);
}

void SceneManager::pushSceneEx(std::string_view name, const Value& enterArg, LayerLevel level)
{
    const auto wrapper = wrapperToShow(name);
    // Unlike pushScene(), this refuses a wrapper that hangs anywhere, even in another scene. A
    // second overlay on one level would share its tag, by which popSceneEx() looks it up.
    if (!wrapper || !m_running || wrapper->parent() || hasOverlay(level))
        return;
    screenOf(wrapper)->setEnterArg(enterArg);
    m_running->addChild(wrapper, level, level);
    // This is the full scene's screen even when pop-ups are open; they hear nothing of overlays.
    getCurScene()->onPopUp(std::string(name));
}

void SceneManager::popSceneEx(const Value& result, int level)
{
    if (const NodePtr overlay = m_running ? m_running->childByTag(level) : nullptr) {
        overlay->removeFromParent();
        getCurScene()->onPopBack(result);
    }
}

void SceneManager::popAllScene()
{
    if (!m_running)
        return;
    // The children are asked anew each round, so a pop-up that some onPopBack() opens meanwhile is
    // closed too.
    while (hasPopup())
        popScene();
    // Walks a copy, since popSceneEx() takes children out of the list.
    for (const NodePtr& child : std::vector(m_running->children()))
        if (child->tag() > kTagPopup)
            popSceneEx({}, child->tag());
}

NodePtr SceneManager::getCurAnimNode()
{
    if (!m_running)
        return nullptr;
    // Made on demand, one for each scene; replaceScene() empties the old scene's node but leaves
    // it in place.
    if (!m_running->childByTag(kTagAnimNode))
        m_running->addChild(make<Node>(), kTagAnimNode, kTagAnimNode);
    return m_running->childByTag(kTagAnimNode);
}

void SceneManager::pauseCurScene() const
{
    if (const auto screen = getCurScene())
        screen->onPause();
}

void SceneManager::resumeCurScene() const
{
    if (const auto screen = getCurScene())
        screen->onResume();
}

std::shared_ptr<GameLayer> SceneManager::screenOf(const NodePtr& wrapper)
{
    // The unchecked cast relies on registerScene(), which puts a GameLayer under this tag. A null
    // wrapper gives null, so getCurScene() may be called before any scene runs.
    return wrapper ? std::static_pointer_cast<GameLayer>(wrapper->childByTag(kTagSceneLayer)) : nullptr;
}

std::shared_ptr<Scene> SceneManager::wrapperNamed(std::string_view name) const
{
    const auto found = m_registry.find(name);
    return found == m_registry.end() ? nullptr : found->second;
}

std::shared_ptr<Scene> SceneManager::wrapperToShow(std::string_view name) const
{
    auto wrapper = wrapperNamed(name);
    if (!wrapper)
        Log::warning("no screen is registered as {}", name);
    return wrapper;
}

std::vector<NodePtr> SceneManager::openPopups() const
{
    std::vector<NodePtr> popups;
    if (m_running)
        std::ranges::copy_if(m_running->children(), std::back_inserter(popups),
                             [](const NodePtr& child) { return child->tag() == kTagPopup; });
    return popups;
}

} // namespace qen
