// The steps of a script. Each is one function in steps/ and one line of the table in Steps.cpp.
#pragma once

#include "tools/drive/Script.h"

namespace qen::drive {

class Driver;

/// Fails for a step that is not in the table, or that has too few or too many arguments.
void validate(const Step& step);
void perform(Driver& driver, const Step& step);
/// Whether the steps between an `if` and its `end` are to run.
bool holds(Driver& driver, const Step& step);

namespace steps {

// steps/Touches.cpp
void tap(Driver&, const Step&);
void poke(Driver&, const Step&);
void untouchable(Driver&, const Step&);
void drag(Driver&, const Step&);
void down(Driver&, const Step&);
void move(Driver&, const Step&);
void up(Driver&, const Step&);
void type(Driver&, const Step&);
void erase(Driver&, const Step&);

// steps/Looking.cpp
void until(Driver&, const Step&);
void absent(Driver&, const Step&);
void expect(Driver&, const Step&);
void logged(Driver&, const Step&);
void counted(Driver&, const Step&);
void tree(Driver&, const Step&);
void shot(Driver&, const Step&);
/// NAME is shown, or comes within SECONDS (none by default).
bool shows(Driver&, const Step&);

// steps/World.cpp
void wait(Driver&, const Step&);
void clock(Driver&, const Step&);
void server(Driver&, const Step&);
void expire(Driver&, const Step&);
void host(Driver&, const Step&);
void background(Driver&, const Step&);
void foreground(Driver&, const Step&);

// steps/PlayerState.cpp
void state(Driver&, const Step&);
void insync(Driver&, const Step&);

// steps/Guide.cpp
void follow(Driver&, const Step&);

// steps/Lint.cpp
void lint(Driver&, const Step&);

// steps/Tour.cpp
void view(Driver&, const Step&);
void unviewed(Driver&, const Step&);

// steps/Login.cpp
void login(Driver&, const Step&);

// steps/Play.cpp
void play(Driver&, const Step&);

// steps/Abuse.cpp
void monkey(Driver&, const Step&);
void fault(Driver&, const Step&);

} // namespace steps
} // namespace qen::drive
