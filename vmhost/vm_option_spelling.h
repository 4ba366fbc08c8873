// The option strings as the VM reads them: in the process's ANSI code page,
// which the VM decodes them with.
#pragma once

#include <string>
#include <string_view>

#include "base/string_list.h"

// How a text is written in the ANSI code page, which short form a path
// has, and whether a path names anything: the system's, or a test's.
struct CodePageSpelling {
    bool (*codePageText)(std::string_view utf8, std::string& out);
    bool (*shortPath)(const std::string& path, std::string& out);
    bool (*exists)(const std::string& path);
};

const CodePageSpelling& systemSpelling();

// `option` (UTF-8) in the code page. Where it cannot be written as it
// stands, each path that it names (the entries of a class path or library
// path, a class-data archive, an agent, the value of any other -D property)
// goes in its short form, or in its folder's short form with its own name
// when the file does not exist yet. An entry of a path list that names
// nothing and that the code page cannot write is left out: it holds no
// class or library, and an inherited search path often has such an entry.
// False, `out` untouched, when a
// character is still left that the code page lacks: the option is never
// handed over with a substitute in its place.
bool vmOptionInCodePage(const std::string& option, std::string& out,
                        const CodePageSpelling& spelling = systemSpelling());

// Every option of `options` in the code page, in order. False when one
// cannot be written, which is then in `faulty`; `out` is then untouched.
// The launcher's own -Dsun.java.command, which only tools such as jps
// show, is left out then rather than stop the start.
bool vmOptionsInCodePage(const StringList& options, StringList& out, std::string& faulty,
                         const CodePageSpelling& spelling = systemSpelling());
