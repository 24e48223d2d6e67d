# At install time, when the prefix is known: the desktop entry, whose Exec names the installed program
# by its absolute path, so that menus start it whether or not its folder is on PATH.
# in: template, entry_file (the file to write), entry (its name), program (the program's path, below
# the prefix or absolute)

# Bytes by their value, for the patterns below: CMake strings have no escape for them.
foreach(hex IN ITEMS 01 1F 7F 80 8F 90 9F A0 BF C2 DF E0 E1 EC ED EE EF F0 F1 F3 F4 FF)
    math(EXPR code "0x${hex}")
    string(ASCII ${code} x${hex})
endforeach()
set(control_character "[${x01}-${x1F}${x7F}]")
# A character of UTF-8 beyond ASCII as the launchers validate it: no overlong form, no surrogate,
# nothing past U+10FFFF.
set(tail "[${x80}-${xBF}]")
string(CONCAT utf8_beyond_ascii "[${xC2}-${xDF}]${tail}|${xE0}[${xA0}-${xBF}]${tail}"
    "|[${xE1}-${xEC}${xEE}${xEF}]${tail}${tail}|${xED}[${x80}-${x9F}]${tail}"
    "|${xF0}[${x90}-${xBF}]${tail}${tail}|[${xF1}-${xF3}]${tail}${tail}${tail}|${xF4}[${x80}-${x8F}]${tail}${tail}")

# The character of PATH that the desktop's launchers cannot start a program from, named, or nothing.
function(unstartable_character path result)
    # Any byte above ASCII left once the characters of UTF-8 are taken out is not UTF-8.
    string(REGEX REPLACE "${utf8_beyond_ascii}" "" not_utf8 "${path}")
    set(name "")
    if(path MATCHES "[\\]")
        set(name "a backslash (\\)")
    elseif(path MATCHES "%")
        set(name "a percent sign (%)")
    elseif(path MATCHES "\"")
        set(name "a double quote (\")")
    elseif(path MATCHES "`")
        set(name "a backquote (`)")
    elseif(path MATCHES "[$]")
        set(name "a dollar sign ($)")
    elseif(path MATCHES "[\n\r]")
        set(name "a line break")
    elseif(path MATCHES "\t")
        set(name "a tab")
    elseif(path MATCHES "${control_character}")
        set(name "a control character")
    elseif(not_utf8 MATCHES "[${x80}-${xFF}]")
        set(name "bytes that are not UTF-8")
    endif()
    set(${result} "${name}" PARENT_SCOPE)
endfunction()

# An absolute bin folder stands as it is; below the prefix, a relative prefix counts from the folder
# cmake --install runs in, as it does for the files. DESTDIR, where packagers stage, is not named.
if(IS_ABSOLUTE "${program}")
    set(exec "${program}")
else()
    get_filename_component(exec "${CMAKE_INSTALL_PREFIX}/${program}" ABSOLUTE)
endif()
# The prefix and the program judged as given too: CMake turns a backslash into a slash in any path it
# works on, the files' destinations included. Refused before anything is made.
foreach(judged IN ITEMS CMAKE_INSTALL_PREFIX program exec)
    unstartable_character("${${judged}}" character)
    if(character)
        # Control characters shown as ? and the message indented, so that it stays on one line.
        string(REGEX REPLACE "${control_character}" "?" shown "${${judged}}")
        message(FATAL_ERROR " cannot install to ${shown}: the desktop's launchers cannot start a program from a path with ${character}")
    endif()
endforeach()
# A path with a space or a character the shell would read is quoted, as the entry's format asks.
if(exec MATCHES "[ '><~|&;*?#()]")
    set(exec "\"${exec}\"")
endif()
configure_file("${template}" "${entry_file}" @ONLY)
