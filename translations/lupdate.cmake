# Brings catalogues up to date with every text marked in the sources: translate() in the
# core and the command lines, tr() and QT_TR_NOOP in the Qt code. Texts no longer in the
# sources leave the catalogues; no line numbers are kept, so that moving code changes
# nothing in them.
# -DLUPDATE= -DSOURCE_DIR= "-DTS_FILES=a.ts;b.ts"
set(source_dirs core sim cli cmdline simtool port gui)
execute_process(
  COMMAND "${LUPDATE}" -silent -source-language fr -locations none -no-obsolete -extensions cpp,h
          -I "${SOURCE_DIR}" ${source_dirs} -ts ${TS_FILES}
  WORKING_DIRECTORY "${SOURCE_DIR}"
  RESULT_VARIABLE status
  # With the include path it sees each class a definition names, and so gives tr() the
  # class's full name as its context, as Qt's meta-object does.
  ERROR_VARIABLE complaints)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "lupdate: ${status}\n${complaints}")
endif()
