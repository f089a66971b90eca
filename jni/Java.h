// Calling Java from the game: finds the method, converts texts, and leaves no reference or exception behind.
#pragma once

#include <jni.h>

#include <initializer_list>
#include <span>
#include <string>
#include <variant>

namespace qen::Java {

using Argument = std::variant<int, float, bool, std::string>;

struct Method {
    const char* name;
    const char* signature;
};

void setVm(JavaVM* vm);
/// The text in standard UTF-8, which JNI's own conversion does not give for emoji. Null reads as empty.
std::string toText(JNIEnv* env, jobject string);

/// A run of calls on the current Java thread. The objects it returns are valid until it ends. A call whose class,
/// object or method is absent, or that throws, is logged and returns 0, false or null.
class Calls {
public:
    Calls();
    Calls(const Calls&) = delete;
    ~Calls();

    bool hasStatic(const std::string& classPath, Method method);
    jvalue onClass(const std::string& classPath, Method method, std::initializer_list<Argument> arguments = {})
    {
        return onClass(classPath, method, std::span(arguments));
    }
    jvalue onClass(const std::string& classPath, Method method, std::span<const Argument> arguments);
    jvalue onObject(jobject object, Method method, std::initializer_list<Argument> arguments = {});
    std::string text(jvalue result) const { return toText(m_env, result.l); }

private:
    JNIEnv* m_env = nullptr;
};

} // namespace qen::Java
