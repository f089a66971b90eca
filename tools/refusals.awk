# The result codes with which the server's services may refuse, for tools/abuse. Reads the shared headers of the server
# (the first input) and then one source file of a feature, and prints "SERVICE CODE" for each code that the function
# of the service, or one that it calls in the same file, names; and "SERVICE" alone. With `route` set to "PATH
# FUNCTION", it does so for that function instead of the services that the file registers.
function definesCode(line, names) {
    if (match(line, /constexpr Rc [A-Za-z]+\{[0-9]+\}/)) {
        split(substr(line, RSTART + 13, RLENGTH - 14), names, "{")
        code[names[1]] = names[2]
    }
}
FNR == 1 { ++input }
{ definesCode($0) }
input == 1 { next }
/^}/ { current = "" }
current != "" { body[current] = body[current] " " $0 }
/^[A-Za-z]/ && /\(/ && !/;[[:space:]]*$/ && !/^(namespace|template)/ {
    header = substr($0, 1, index($0, "(") - 1)
    sub(/.*[^A-Za-z0-9_]/, "", header)
    current = header
}
{
    line = $0
    while (match(line, /\{"[a-z]+(\.[a-zA-Z]+)*", ([a-zA-Z]+\}|\[)/)) {
        split(substr(line, RSTART + 2, RLENGTH - 3), pair, /", /)
        line = substr(line, RSTART + RLENGTH)
        # A service written in place is its own function, to the end of the line.
        if (pair[2] == "") {
            pair[2] = "[" pair[1] "]"
            body[pair[2]] = line
        }
        service[pair[1]] = pair[2]
    }
}
END {
    if (route != "") {
        split(route, pair, " ")
        delete service
        service[pair[1]] = pair[2]
    }
    for (s in service) {
        delete reached
        reached[service[s]] = 1
        for (round = 0; round < 4; ++round)
            for (f in reached)
                for (g in body)
                    if (index(body[f], g "("))
                        reached[g] = 1
        for (f in reached) {
            n = split(body[f], words, /[^A-Za-z0-9_]+/)
            for (i = 1; i <= n; ++i)
                if (words[i] in code)
                    print s, code[words[i]]
        }
        print s
    }
}
