/*
 * Carries calls from C++ into Java through JNI. A Calls object fetches the environment of its
 * thread and opens a frame for local references; each call then looks the method up, turns its
 * arguments into jvalues and picks the JNI function by the return type in the signature.
 * Exceptions are cleared after the lookup and after the call, and a failure is logged and gives
 * zero. setVm() must run before the first Calls is made.
 */
#include "jni/Java.h"

#include "engine/io/Log.h"

#include <algorithm>
#include <string_view>
#include <vector>

namespace qen::Java {
namespace {

// The room asked for in each frame. A text argument takes four references: the byte array, the
// String class, the charset's name and the string itself.
constexpr int ReferencesPerRun = 64;

JavaVM* javaVm = nullptr;

// Clears as well as asks, because most JNI functions must not be called while an exception is
// pending.
bool threw(JNIEnv* env)
{
    const bool pending = env->ExceptionCheck();
    env->ExceptionClear();
    return pending;
}

// Builds the string from bytes because NewStringUTF expects JNI's modified UTF-8, where an emoji
// takes six bytes instead of the standard four. On failure the argument becomes null and the call
// still goes ahead.
jobject toString(JNIEnv* env, const std::string& text)
{
    const auto length = static_cast<jsize>(text.size());
    jbyteArray bytes = env->NewByteArray(length);
    env->SetByteArrayRegion(bytes, 0, length, reinterpret_cast<const jbyte*>(text.data()));
    jclass type = env->FindClass("java/lang/String");
    jobject string = env->NewObject(type, env->GetMethodID(type, "<init>", "([BLjava/lang/String;)V"), bytes,
                                    env->NewStringUTF("UTF-8"));
    return threw(env) ? nullptr : string;
}

// Sets the member of the union that the signature's letter makes JNI read: I, F, Z or an object.
// The types of the arguments must therefore match the signature, which nothing checks here.
struct ToJava {
    JNIEnv* env;

    jvalue operator()(int value) const { return {.i = value}; }
    jvalue operator()(float value) const { return {.f = value}; }
    jvalue operator()(bool value) const { return {.z = value}; }
    jvalue operator()(const std::string& value) const { return {.l = toString(env, value)}; }
};

std::vector<jvalue> convert(JNIEnv* env, std::span<const Argument> arguments)
{
    std::vector<jvalue> values;
    for (const Argument& argument : arguments)
        values.push_back(std::visit(ToJava{env}, argument));
    return values;
}

// The letter after the closing bracket: "(I)V" gives V, and "()Ljava/lang/String;" gives L.
char returnType(Method method)
{
    const std::string_view signature = method.signature;
    return signature[signature.find(')') + 1];
}

struct StaticMethod {
    jclass type = nullptr;
    jmethodID id = nullptr;
};

StaticMethod findStatic(JNIEnv* env, std::string classPath, Method method)
{
    // Android takes dots in a class path; other virtual machines do not.
    std::ranges::replace(classPath, '.', '/');
    jclass type = env->FindClass(classPath.c_str());
    jmethodID id = type ? env->GetStaticMethodID(type, method.name, method.signature) : nullptr;
    return threw(env) ? StaticMethod{} : StaticMethod{type, id};
}

// Clearing the 64-bit member clears the whole union, so the caller reads 0, false or null from
// whichever member it takes.
jvalue failed(Method method)
{
    Log::warning("the host's {} {} failed", method.name, method.signature);
    return {.j = 0};
}

} // namespace

void setVm(JavaVM* vm)
{
    javaVm = vm;
}

std::string toText(JNIEnv* env, jobject string)
{
    if (!string)
        return {};
    jmethodID getBytes = env->GetMethodID(env->GetObjectClass(string), "getBytes", "(Ljava/lang/String;)[B");
    const auto bytes = static_cast<jbyteArray>(env->CallObjectMethod(string, getBytes, env->NewStringUTF("UTF-8")));
    if (threw(env))
        return {};
    std::string text(env->GetArrayLength(bytes), '\0');
    env->GetByteArrayRegion(bytes, 0, static_cast<jsize>(text.size()), reinterpret_cast<jbyte*>(text.data()));
    return text;
}

Calls::Calls()
{
    // GetEnv finds the environment of a thread that is attached to the virtual machine; it
    // attaches none itself.
    javaVm->GetEnv(reinterpret_cast<void**>(&m_env), JNI_VERSION_1_4);
    m_env->PushLocalFrame(ReferencesPerRun);
}

Calls::~Calls()
{
    // Frees the references made since the constructor. Null means that no object is carried over
    // to the outer frame.
    m_env->PopLocalFrame(nullptr);
}

// Logs nothing when the method is absent, unlike onClass(), so it suits methods that a host may
// leave out.
bool Calls::hasStatic(const std::string& classPath, Method method)
{
    return findStatic(m_env, classPath, method).id != nullptr;
}

jvalue Calls::onClass(const std::string& classPath, Method method, std::span<const Argument> arguments)
{
    const auto [type, id] = findStatic(m_env, classPath, method);
    if (!id)
        return failed(method);

    const std::vector<jvalue> values = convert(m_env, arguments);
    jvalue result{.j = 0};
    switch (returnType(method)) {
    case 'V': m_env->CallStaticVoidMethodA(type, id, values.data()); break;
    case 'Z': result.z = m_env->CallStaticBooleanMethodA(type, id, values.data()); break;
    case 'I': result.i = m_env->CallStaticIntMethodA(type, id, values.data()); break;
    // Objects and arrays. A method that returns another primitive, such as a float, needs a case
    // of its own.
    default: result.l = m_env->CallStaticObjectMethodA(type, id, values.data());
    }
    return threw(m_env) ? failed(method) : result;
}

jvalue Calls::onObject(jobject object, Method method, std::initializer_list<Argument> arguments)
{
    // A null object is not looked up but fails like an absent method, so the result of a failed
    // call can be passed straight in.
    jmethodID id = object ? m_env->GetMethodID(m_env->GetObjectClass(object), method.name, method.signature) : nullptr;
    if (threw(m_env) || !id)
        return failed(method);

    const std::vector<jvalue> values = convert(m_env, arguments);
    jvalue result{.j = 0};
    switch (returnType(method)) {
    case 'V': m_env->CallVoidMethodA(object, id, values.data()); break;
    case 'Z': result.z = m_env->CallBooleanMethodA(object, id, values.data()); break;
    case 'I': result.i = m_env->CallIntMethodA(object, id, values.data()); break;
    default: result.l = m_env->CallObjectMethodA(object, id, values.data());
    }
    return threw(m_env) ? failed(method) : result;
}

} // namespace qen::Java
