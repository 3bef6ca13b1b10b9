# Writes a program's man page from its --help and --version with help2man, each
# subcommand's own help in a section of its own, then gzips it as Debian keeps man pages.
# The program is run with --lang, so the page is in that language whatever the builder's.
# -DHELP2MAN= -DPROGRAM= -DNAME= -DLANGUAGE=fr|en -DSECTIONS=file.h2m -DCOMMANDS="a;b" -DOUTPUT=file.1.gz
get_filename_component(work "${OUTPUT}" DIRECTORY)
set(page "${work}/${NAME}.1")
set(include "${work}/${NAME}.h2m")

# roff takes a backslash as an escape and a line starting with a dot as a request.
function(roff_text text result)
  string(REPLACE "\\" "\\e" text "${text}")
  string(REGEX REPLACE "(^|\n)([.'])" "\\1\\\\&\\2" text "${text}")
  set(${result} "${text}" PARENT_SCOPE)
endfunction()

# Sections written by hand (the name line, given there for help2man mangles accents in
# --name; the synopsis: CLI11's "Usage :", with French spacing, is not help2man's
# "Usage:"), then each subcommand's help.
if(LANGUAGE STREQUAL "en")
  set(commands_title "COMMANDS")
  set(see_also_title "SEE ALSO")
  set(manual "User Commands")
else()
  set(commands_title "COMMANDES")
  set(see_also_title "VOIR AUSSI")
  set(manual "Commandes utilisateur")
endif()
file(READ "${SECTIONS}" sections)
if(COMMANDS)
  string(APPEND sections "[${commands_title}]\n")
  foreach(command IN LISTS COMMANDS)
    execute_process(COMMAND "${PROGRAM}" --lang ${LANGUAGE} ${command} --help OUTPUT_VARIABLE help RESULT_VARIABLE status)
    if(NOT status EQUAL 0)
      message(FATAL_ERROR "${PROGRAM} ${command} --help: ${status}")
    endif()
    roff_text("${help}" help)
    string(APPEND sections ".SS ${command}\n.nf\n${help}.fi\n")
  endforeach()
endif()
string(APPEND sections "[${see_also_title}]\n.BR talvero (1),\n.BR talvero\\-cli (1),\n.BR talvero\\-sim (1)\n")
file(WRITE "${include}" "${sections}")

# help2man reads the texts in its locale's encoding: UTF-8, whatever the build's locale.
execute_process(
  COMMAND "${HELP2MAN}" --locale=C.UTF-8 --no-info --no-discard-stderr --section=1
          "--manual=${manual}" "--help-option=--lang ${LANGUAGE} --help"
          "--version-option=--lang ${LANGUAGE} --version"
          "--include=${include}" "--output=${page}" "${PROGRAM}"
  RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "help2man ${PROGRAM}: ${status}")
endif()
file(ARCHIVE_CREATE OUTPUT "${OUTPUT}" PATHS "${page}" FORMAT raw COMPRESSION GZip)
